/*
 * ulvix.h: the C interface of the Ulvix data-acquisition driver, UTF-8 variant.
 *
 * Every function returns an int32 status: 0 for success, a negative error or a positive warning.
 * UlvixGetErrorString describes any code; UlvixGetExtendedErrorInfo reports the calling thread's
 * last error in full. Every text is NUL-terminated UTF-8, in and out. Malformed UTF-8 in a text
 * given to the driver is read with U+FFFD in place of each bad sequence.
 *
 * Text outputs follow one rule: pass NULL or a size of 0 to learn the size needed, the NUL
 * included; the function then returns that size (0 for an empty text) and writes nothing.
 *
 * The functions may be called from any thread. Calls on one task run one after another.
 */
#ifndef ULVIX_H
#define ULVIX_H

#ifdef _WIN32
#define ULVIX_CALL __stdcall
#define ULVIX_CDECL __cdecl
#else
#define ULVIX_CALL
#define ULVIX_CDECL
#endif

#if defined(QOZKA_BUILDING_LIBRARY) && !defined(_WIN32)
#define ULVIX_EXPORT __attribute__((visibility("default")))
#else
#define ULVIX_EXPORT
#endif

typedef signed char int8;
typedef unsigned char uInt8;
typedef signed short int16;
typedef unsigned short uInt16;
typedef signed int int32;
typedef unsigned int uInt32;
typedef float float32;
typedef double float64;
typedef signed long long int64;
typedef unsigned long long uInt64;
typedef uInt32 bool32;

/* A task: created by UlvixCreateTask or UlvixLoadTask, ended by UlvixClearTask. */
typedef void* TaskHandle;

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The description of a status code, of any origin.
 *   errorString, bufferSize: the caller's buffer and its size in bytes. A text longer than the
 *     buffer is cut to bufferSize - 1 bytes (possibly inside a multi-byte character) and ends
 *     with a NUL; the function then returns warning 200026.
 * A code that no part of the driver raises gets a text that says so.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetErrorString(int32 errorCode, char errorString[],
                                                  uInt32 bufferSize);

/*
 * The calling thread's last error in full: its description, then its report (the values the
 * failing call reported, the name of its task, and its code). Only errors are kept; a call that
 * succeeds or warns leaves the last error as it was. On a thread that has had no error the
 * function fails with -50352. Buffer rules as UlvixGetErrorString.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetExtendedErrorInfo(char errorString[], uInt32 bufferSize);

/*
 * UlvixGetErrorString in a chosen language: 0 to 5; any other value counts as 0. The driver's
 * texts are English in every language.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetLocalizedErrorString(int32 language, int32 errorCode,
                                                                   char errorString[],
                                                                   uInt32 bufferSize);

/*
 * The calling thread's last error as one JSON object: {"code", "component", "file", "line",
 * "items": [{"id", "label", "value"}]}. kind and language choose the text resource: language -1
 * translates nothing (labels come out as the numbers that name them); otherwise kind 1 and 2
 * and every language give English labels. Buffer rules as UlvixGetErrorString.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetLastErrorDescription(int32 kind, int32 language,
                                                                   char errorString[],
                                                                   uInt32 bufferSize);

#ifdef __cplusplus
}
#endif

#endif /* ULVIX_H */
