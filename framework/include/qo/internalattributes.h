// The attribute IDs that the catalogue does not list: attributes that the simulator keeps and
// that the library reads or writes through the typed calls alone, never by a public ID. Every
// other ID is the catalogue's Ulvix_Attr_<Name>.
#pragma once

#include "qo/types.h"

namespace nQOMSAI100 {

enum : int32 {
  kAttrReadTimeout = 0x1224,       // a read's timeout, kept for the task's waits
  kAttrWriteTimeout = 0x1461,      // a write's timeout, kept for the task's waits
  kAttrAIChanCalCalDate = 0x229A,  // the date of a channel's last calibration
  kAttrAIChanCalExpDate = 0x229B,  // the date on which a channel's calibration expires
  kAttrKondiCalEnable = 0x22EA,    // a channel's switch, stored only and kept out of the trace
  // The framework's own IDs lie above the catalogue's 16-bit ones.
  kAttrAutoStart = 0x10000,  // a write's autoStart: whether it starts a stopped task
};

}  // namespace nQOMSAI100
