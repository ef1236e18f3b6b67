// The texts that name connections and the things of a device, which the routes, the switch,
// the power-up states and the synchronisation connections read alike.
#include "services.h"

namespace nQOMSAI100 {

bool splitConnection(const tCaseInsensitiveBasicString& connection, tCaseInsensitiveBasicString& a,
                     tCaseInsensitiveBasicString& b) {
  const char16_t* begin = connection.begin();
  for (const char16_t* at = begin; at + 1 < connection.end(); ++at) {
    if (at[0] != u'-' || at[1] != u'>') continue;
    if (at == begin || at + 2 == connection.end()) return false;
    return a.assign(begin, at - begin) && b.assign(at + 2, connection.end() - at - 2);
  }
  return false;
}

const char16_t* afterDevice(const char16_t* begin, const char16_t* end, const char16_t* device) {
  size_t length = std::char_traits<char16_t>::length(device);
  if (static_cast<size_t>(end - begin) <= length + 1 || begin[length] != u'/' ||
      nQOULVS100::compareWideRangesNoCase(begin, begin + length, device, device + length) != 0)
    return nullptr;
  return begin + length + 1;
}

}  // namespace nQOMSAI100
