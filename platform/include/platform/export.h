/* How a shared library marks what it exports, and its users what they import. */
#ifndef PLATFORM_EXPORT_H
#define PLATFORM_EXPORT_H

#ifdef _WIN32
#define PLATFORM_DLL_EXPORT __declspec(dllexport)
#define PLATFORM_DLL_IMPORT __declspec(dllimport)
#else
#define PLATFORM_DLL_EXPORT __attribute__((visibility("default")))
#define PLATFORM_DLL_IMPORT __attribute__((visibility("default")))
#endif

#endif
