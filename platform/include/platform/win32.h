/*
 * The Win32 calls this product uses. The win32 build takes them from Windows itself; the host
 * build gets the same names, types and behaviour from the platform library, written over POSIX,
 * so that one source serves both. This header is C as well as C++: the C examples use it.
 *
 * Only what is in use is here. Where the host version differs from Windows it says so.
 */
#ifndef PLATFORM_WIN32_H
#define PLATFORM_WIN32_H

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#define PLATFORM_EXPORT __declspec(dllexport)
#define PLATFORM_IMPORT __declspec(dllimport)
#define PLATFORM_HOST_ONLY(...)

#else /* host */

#include <stddef.h>
#include <stdint.h>

#define PLATFORM_EXPORT __attribute__((visibility("default")))
#define PLATFORM_IMPORT __attribute__((visibility("default")))
#define PLATFORM_HOST_ONLY(...) __VA_ARGS__

#define WINAPI
#define CALLBACK
#define TRUE 1
#define FALSE 0
#define MAX_PATH 260

typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef long LONG;
#ifdef __cplusplus
typedef char16_t WCHAR;
#else
typedef uint16_t WCHAR;
#endif
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;
typedef void* HANDLE;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t LONG_PTR;
typedef struct platformModule* HMODULE;
typedef HMODULE HINSTANCE;
typedef struct platformWindow* HWND;
typedef struct platformMenu* HMENU;
typedef void* HICON;
typedef void* HCURSOR;
typedef void* HBRUSH;
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID);
typedef intptr_t (*FARPROC)(void);

#define TLS_OUT_OF_INDEXES ((DWORD)0xFFFFFFFF)
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_NO_UNICODE_TRANSLATION 1113
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CLASS_DOES_NOT_EXIST 1411
#define ERROR_CLASS_HAS_WINDOWS 1412
#define GWLP_WNDPROC (-4)
#define CP_ACP 0
#define CP_UTF8 65001
#define WM_DESTROY 0x0002
#define WM_QUIT 0x0012
#define WM_USER 0x0400
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define CW_USEDEFAULT ((int)0x80000000)
#define INFINITE 0xFFFFFFFF
#define STACK_SIZE_PARAM_IS_A_RESERVATION 0x00010000
#define WAIT_OBJECT_0 0
#define WAIT_TIMEOUT 258
#define WAIT_FAILED ((DWORD)0xFFFFFFFF)
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_NO_MORE_FILES 18
#define ERROR_FILE_EXISTS 80
#define ERROR_ALREADY_EXISTS 183
#define ERROR_ENVVAR_NOT_FOUND 203
#define ERROR_GEN_FAILURE 31
#define ERROR_INVALID_FUNCTION 1
#define ERROR_NOT_SUPPORTED 50
#define ERROR_SHARING_VIOLATION 32
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define DELETE 0x00010000u
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define FILE_ATTRIBUTE_NORMAL 0x80
#define FILE_ATTRIBUTE_DIRECTORY 0x10
#define INVALID_FILE_ATTRIBUTES ((DWORD)0xFFFFFFFF)
#define FILE_FLAG_DELETE_ON_CLOSE 0x04000000u
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000u
#define FILE_SHARE_READ 0x1
#define FILE_SHARE_WRITE 0x2
#define FILE_SHARE_DELETE 0x4
#define MOVEFILE_REPLACE_EXISTING 0x1
#define MOVEFILE_WRITE_THROUGH 0x8
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

typedef struct {
  void* opaque[6];
} CRITICAL_SECTION;

typedef struct {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASSA;

typedef struct {
  long x, y;
} POINT;

typedef struct {
  DWORD dwLowDateTime, dwHighDateTime;
} FILETIME;

/* Of a file's attributes, the host fills in the folder attribute and the time of the last write
   only. */
typedef enum { GetFileExInfoStandard } GET_FILEEX_INFO_LEVELS;
typedef struct {
  DWORD dwFileAttributes;
  FILETIME ftLastWriteTime;
} WIN32_FILE_ATTRIBUTE_DATA;

/* Of an open file's information, the host fills in its identity only: its volume and its index
   there. */
typedef struct {
  DWORD dwVolumeSerialNumber, nFileIndexHigh, nFileIndexLow;
} BY_HANDLE_FILE_INFORMATION;

/* Of a folder's entry, the host fills in the name only. */
typedef struct {
  DWORD dwFileAttributes;
  WCHAR cFileName[MAX_PATH];
} WIN32_FIND_DATAW;

typedef struct {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG;

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_IMPORT DWORD WINAPI GetLastError(void);
PLATFORM_IMPORT void WINAPI SetLastError(DWORD error);
PLATFORM_IMPORT DWORD WINAPI GetCurrentThreadId(void);

/* Thread-local slots. A thread that stores a value into any slot is sent DLL_THREAD_DETACH by
   every module entry (PLATFORM_MODULE_ENTRY) when it ends. */
PLATFORM_IMPORT DWORD WINAPI TlsAlloc(void);
PLATFORM_IMPORT BOOL WINAPI TlsFree(DWORD index);
PLATFORM_IMPORT LPVOID WINAPI TlsGetValue(DWORD index);
PLATFORM_IMPORT BOOL WINAPI TlsSetValue(DWORD index, LPVOID value);

PLATFORM_IMPORT void WINAPI InitializeCriticalSection(CRITICAL_SECTION* section);
PLATFORM_IMPORT void WINAPI EnterCriticalSection(CRITICAL_SECTION* section);
PLATFORM_IMPORT void WINAPI LeaveCriticalSection(CRITICAL_SECTION* section);
PLATFORM_IMPORT void WINAPI DeleteCriticalSection(CRITICAL_SECTION* section);

/* On the host the stack size and the flags are not used: a thread gets the system's default
   stack. */
PLATFORM_IMPORT HANDLE WINAPI CreateThread(void* attributes, size_t stackSize,
                                           LPTHREAD_START_ROUTINE start, LPVOID parameter,
                                           DWORD flags, DWORD* threadId);
/* On the host only thread handles can be waited on. */
PLATFORM_IMPORT DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds);
PLATFORM_IMPORT BOOL WINAPI CloseHandle(HANDLE handle);

/* Files and folders. Of the share modes the host keeps the one rule that tells a file in use
   from one left behind: a handle that shares nothing (share 0) is refused with
   ERROR_SHARING_VIOLATION while a handle that writes is open, and one that writes waits until a
   handle that shares nothing is closed; readers are not held back, and DeleteFileW deletes a
   file whatever is open on it. Of the flags it takes FILE_FLAG_DELETE_ON_CLOSE, and
   FILE_FLAG_BACKUP_SEMANTICS, which opens a folder (and nothing else); it ignores security
   attributes and templates. What reaches the disk when: FlushFileBuffers of a file puts its
   bytes on the disk, and of a folder (opened with FILE_FLAG_BACKUP_SEMANTICS) the names that
   moves and deletes in it gave or took, which a power loss otherwise may undo on either system.
   MoveFileExW's MOVEFILE_WRITE_THROUGH, which Windows keeps, the host ignores: a caller that
   needs a move or a delete to outlast a power loss flushes the folder after it, in both builds.
   FindFirstFileW takes only a pattern of a folder and "/"
   and "*", and lists every entry of the folder, "." and ".." among them. */
PLATFORM_IMPORT HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, void* security,
                                          DWORD disposition, DWORD flags, HANDLE templateFile);
PLATFORM_IMPORT BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD bytes, DWORD* read,
                                     void* overlapped);
PLATFORM_IMPORT BOOL WINAPI WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written,
                                      void* overlapped);
PLATFORM_IMPORT BOOL WINAPI FlushFileBuffers(HANDLE file);
PLATFORM_IMPORT BOOL WINAPI GetFileInformationByHandle(HANDLE file,
                                                       BY_HANDLE_FILE_INFORMATION* information);
PLATFORM_IMPORT BOOL WINAPI MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
PLATFORM_IMPORT BOOL WINAPI DeleteFileW(LPCWSTR name);
PLATFORM_IMPORT BOOL WINAPI CreateDirectoryW(LPCWSTR name, void* security);
/* The host gives FILE_ATTRIBUTE_DIRECTORY for a folder and FILE_ATTRIBUTE_NORMAL for anything
   else that exists. */
PLATFORM_IMPORT DWORD WINAPI GetFileAttributesW(LPCWSTR name);
PLATFORM_IMPORT BOOL WINAPI GetFileAttributesExW(LPCWSTR name, GET_FILEEX_INFO_LEVELS level,
                                                 void* data);
PLATFORM_IMPORT HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
PLATFORM_IMPORT BOOL WINAPI FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
PLATFORM_IMPORT BOOL WINAPI FindClose(HANDLE search);
PLATFORM_IMPORT DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
/* A NULL value removes the variable. */
PLATFORM_IMPORT BOOL WINAPI SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value);

/* Modules. A name without a folder is looked for beside the program first, then on the loader's
   path; the host appends ".so" to a name without extension. GetProcAddress also finds a
   __stdcall name given with its Windows decoration ("_Name@8") under its plain name. A module
   counts its references: each load and each GetModuleHandleEx gives the same handle and takes
   one, each FreeLibrary gives one back, and the handle is the module's until the last goes. On
   the host that handle is another than the one its entry is given and GetModuleHandleA finds. */
PLATFORM_IMPORT HMODULE WINAPI LoadLibraryA(LPCSTR name);
PLATFORM_IMPORT HMODULE WINAPI LoadLibraryExA(LPCSTR name, HANDLE reserved, DWORD flags);
PLATFORM_IMPORT FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
PLATFORM_IMPORT BOOL WINAPI FreeLibrary(HMODULE module);
PLATFORM_IMPORT HMODULE WINAPI GetModuleHandleA(LPCSTR name);
/* The host takes GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS alone: a reference to the module that
   holds the address, which FreeLibrary gives back. */
PLATFORM_IMPORT BOOL WINAPI GetModuleHandleExA(DWORD flags, LPCSTR name, HMODULE* module);
/* On the host, for a thread of CreateThread: its stack is unwound, and the module is freed once
   nothing of the thread runs in it. */
PLATFORM_IMPORT void WINAPI FreeLibraryAndExitThread(HMODULE module, DWORD exitCode);
PLATFORM_IMPORT DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

/* Code pages: CP_UTF8, and CP_ACP, which the host takes to be ISO 8859-1. Flags must be 0. */
PLATFORM_IMPORT int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes,
                                               LPWSTR wide, int units);
PLATFORM_IMPORT int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int units,
                                               LPSTR text, int bytes, LPCSTR defaultChar,
                                               BOOL* usedDefault);

/* Windows and their messages: each thread has its own queue; a window belongs to the thread
   that created it, and its messages are dispatched there. */
PLATFORM_IMPORT unsigned short WINAPI RegisterClassA(const WNDCLASSA* windowClass);
PLATFORM_IMPORT BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance);
PLATFORM_IMPORT HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title,
                                            DWORD style, int x, int y, int width, int height,
                                            HWND parent, HMENU menu, HINSTANCE instance,
                                            LPVOID parameter);
PLATFORM_IMPORT BOOL WINAPI DestroyWindow(HWND window);
PLATFORM_IMPORT LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);
/* Only GWLP_WNDPROC is kept on the host; it may be changed from any thread of the process. */
PLATFORM_IMPORT LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
PLATFORM_IMPORT BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PLATFORM_IMPORT BOOL WINAPI GetMessageA(MSG* message, HWND window, UINT first, UINT last);
PLATFORM_IMPORT BOOL WINAPI PeekMessageA(MSG* message, HWND window, UINT first, UINT last,
                                         UINT remove);
PLATFORM_IMPORT LRESULT WINAPI DispatchMessageA(const MSG* message);

/* Host only: the module entry protocol (see PLATFORM_MODULE_ENTRY). Entries are called one at a
   time, as under Windows' loader lock, and a module that has detached hears of no thread's end.
   A module detaches at the FreeLibrary whose dlclose unloads it, and its entry is then given a
   NULL reserved argument, or as the process ends, and then it is told so as Windows tells it, by
   a reserved argument that is not NULL. */
typedef BOOL(WINAPI* platformModuleEntry)(HINSTANCE, DWORD, LPVOID);
PLATFORM_IMPORT HMODULE platformAttachModule(platformModuleEntry entry, const void* anyAddress);
PLATFORM_IMPORT void platformDetachModule(HMODULE module);

#ifdef __cplusplus
}
#endif

#endif /* host */

#ifdef __cplusplus
/* Windows calls a DLL's DllMain itself. The host has no such loader step, so a module names its
   entry here and the platform calls it at load, at unload and when a thread ends. The object must
   be the last one linked into its module, so that it is constructed after every other static
   object of the module and destroyed before them, as on Windows. */
#ifdef _WIN32
#define PLATFORM_MODULE_ENTRY(entry) static_assert(true, "")
#else
namespace platform {
class tModuleEntry {
 public:
  explicit tModuleEntry(platformModuleEntry entry) : module_(platformAttachModule(entry, this)) {}
  ~tModuleEntry() { platformDetachModule(module_); }
  tModuleEntry(const tModuleEntry&) = delete;
  tModuleEntry& operator=(const tModuleEntry&) = delete;

 private:
  HMODULE module_;
};
}  // namespace platform
#define PLATFORM_MODULE_ENTRY(entry) static platform::tModuleEntry platformModuleEntry_(entry)
#endif

namespace platform {
/* WCHAR is wchar_t on Windows and char16_t on the host; the code holds UTF-16 as char16_t. */
inline WCHAR* asWCHAR(char16_t* text) {
  return reinterpret_cast<WCHAR*>(text);
}
inline const WCHAR* asWCHAR(const char16_t* text) {
  return reinterpret_cast<const WCHAR*>(text);
}
}  // namespace platform
#endif

#endif /* PLATFORM_WIN32_H */
