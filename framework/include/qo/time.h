// The platform's absolute time.
#pragma once

#include "qo/types.h"

namespace nQOMSEL200 {

// Four words, least significant first, of a two's-complement 128-bit integer counting units of
// 2^-64 s: words 0 and 1 are the binary fraction of a second, words 2 and 3 the signed whole
// seconds since 1904-01-01 00:00:00 UTC. Bit 127 is the sign.
struct tSSTimeAbsolute {
  uInt32 word[4];
};

}  // namespace nQOMSEL200
