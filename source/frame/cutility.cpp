/*
 * Converts one caller text into a wide name and refuses it when it expands to more than one.
 */
#include "cutility.h"

#include "qo/names.h"

namespace nQOZKA100 {

void checkSingleName(int32 attributeID, const char* text, tCaseInsensitiveBasicString& name,
                     tStatus2& status) {
  if (status.isError()) return;
  utf8ToWideString(text, name, status);
  nQOMSAI100::filterWhiteSpaceW(name, status);
  tNameVector names;
  nQOMSAI100::cpStringWcToVector(name, names, status);
  // Zero names pass as well as one, so an empty text raises nothing here.
  if (names.size() < 2) return;
  name.clear();
  tGenericStatusDescription description;
  description.addAttributeID(kReportProperty, attributeID);
  description.addUnsigned(kReportNamesGiven, static_cast<uInt32>(names.size()));
  raiseWithDescription(status, kMoreThanOneTerminal, description);
}

}  // namespace nQOZKA100
