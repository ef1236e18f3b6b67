// The test controls of the recording tracing library.
#pragma once

#include <cstddef>

#include "ulvix.h"

extern "C" {
void QoTraceRecorderSetMode(uInt32 mode);
size_t QoTraceRecorderRead(char* buffer, size_t size);
void QoTraceRecorderClear();
uInt32 QoTraceRecorderCookieRequests();
}
