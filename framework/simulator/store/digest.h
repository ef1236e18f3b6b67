// SHA-256 (FIPS 180-4), for file names that must differ whenever the names they stand for do.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nQOMSAI100 {

struct tDigest {
  uint8_t bytes[32];
};

tDigest sha256(const uint8_t* data, size_t size);

}  // namespace nQOMSAI100
