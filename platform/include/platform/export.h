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

/* PLATFORM_SECOND_NAME(name, entry): `name` is the same entry point as the C function `entry`,
   of the same type. On Windows the DLL's export list maps the name onto the entry (see
   cmake/exports.py) and this only checks that the types agree; elsewhere it is an alias. */
#ifdef __cplusplus
#ifdef _WIN32
#define PLATFORM_SECOND_NAME(name, entry) extern "C" decltype(entry) name
#else
#define PLATFORM_SECOND_NAME(name, entry) \
  extern "C" decltype(entry) name __attribute__((alias(#entry)))
#endif
#endif

#endif
