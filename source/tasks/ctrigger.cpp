// The advance-trigger configuration: sequences of the exported advance-trigger setters, each of
// which runs its own frame and records its own error. The result is that of the last setter.
#include "callframe.h"

namespace nQOZKA100 {
namespace {

constexpr int32 advanceTriggerOff = 10230;
constexpr int32 digitalEdgeAdvanceTrigger = 10150;
constexpr int32 advanceTriggerEdgeNames = 0x1360;  // DigEdgeAdvTrigEdge

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixDisableAdvTrig(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  return call.finishWithNamed("error", UlvixSetAdvTrigType(taskHandle, advanceTriggerOff));
}

// A warning does not stop the sequence; the first error does, and what was set stays set.
int32 ULVIX_CALL UlvixCfgDigEdgeAdvTrig(TaskHandle taskHandle, const char triggerSource[],
                                        int32 triggerEdge) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerEdge", advanceTriggerEdgeNames, triggerEdge));
  int32 result = UlvixSetAdvTrigType(taskHandle, digitalEdgeAdvanceTrigger);
  if (result >= 0) result = UlvixSetDigEdgeAdvTrigSrc(taskHandle, triggerSource);
  if (result >= 0) result = UlvixSetDigEdgeAdvTrigEdge(taskHandle, triggerEdge);
  return call.finishWithNamed("error", result);
}
