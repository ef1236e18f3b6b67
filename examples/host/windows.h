/* The Linux builds' stand-in for <windows.h>: the message loop of the examples, from the platform
   library. A program built against the installed package gets Windows' own header. */
#ifndef EXAMPLES_HOST_WINDOWS_H
#define EXAMPLES_HOST_WINDOWS_H

#include "platform/win32.h"

#endif
