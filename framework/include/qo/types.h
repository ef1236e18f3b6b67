// The fixed-width types shared by the framework and the library. They are the public header's
// types, repeated here so that the framework needs nothing above it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/export.h"

#ifdef QO_BUILDING_FRAMEWORK
#define QO_API PLATFORM_DLL_EXPORT
#else
#define QO_API PLATFORM_DLL_IMPORT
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
