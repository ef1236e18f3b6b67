// The custom scales that channels use (scales.cpp), and how a voltage channel's units, scale
// and range come together.
#pragma once

#include "devices.h"
#include "qo/capabilities.h"
#include "qo/scales.h"
#include "scalers.h"
#include "textform.h"

namespace nQOMSAI100 {

// Copies the scale of that name into `scale`: one made by this process, else a saved one;
// kScaleNotFound when there is none.
void findScale(const tCaseInsensitiveBasicString& name, tScale& scale, tStatus2& status);

// Whether `attributeID` is an attribute of custom scales; and its value for the scale `name`,
// read into or set from the holder. kScaleNotFound for a name that names no scale,
// kScaleAttributeOfOtherType for an attribute of another type of scale.
bool isScaleAttribute(int32 attributeID);
void getScaleAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status);
void setScaleAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status);

// How many changes of their properties by name (setScaleAttribute) the scales have taken since
// the process started: a task whose channels name a scale takes the scales anew when the count
// has moved (takeScaleChanges).
uInt64 scaleChangeCount();
// A scale changed by name since the task last looked is, for a task with a channel that names a
// scale, a change of its settings; a running task takes it at its next start.
void takeScaleChanges(tTaskBody& body);

// How a voltage channel's values relate to volts: the scale in force and the range in volts.
struct tChannelScaling {
  tScale scale;  // none unless the units are Ulvix_Val_FromCustomScale
  float64 lowVolts = 0, highVolts = 0;
};

// Checks a voltage channel's units, scale and range, and gives its scaling. The range is in the
// channel's units: volts, or the scale's units, whose inverse must bring both ends inside the
// device's range. A scale name is used only with Ulvix_Val_FromCustomScale. Raises
// kValueNotAccepted naming the attribute and the value, or kScaleNotFound.
void channelScaling(tChannelKind kind, int32 units, const tCaseInsensitiveBasicString& scaleName,
                    float64 minimum, float64 maximum, tChannelScaling& scaling, tStatus2& status);
// One end of a voltage channel's range, `id` (AIMin, AIMax, AOMin or AOMax), in the channel's
// units: refused with kValueNotAccepted, and the volts it maps to when `scale` scales, unless the
// scale's inverse brings it inside the range of the device's channels. The one judgement of a
// range end, for the creators, verification and every set; called while `status` holds no error.
void judgeVoltageEnd(const tChannelGroup& device, int32 id, float64 value, const tScale& scale,
                     tStatus2& status);
// judgeVoltageEnd in the units of the scale named, as a set of one end meets them: a scale that
// cannot be found leaves the end to verification, which refuses it.
void judgeEndInScale(const tChannelGroup& device, int32 id, float64 value,
                     const tCaseInsensitiveBasicString& scaleName, tStatus2& status);
// The device's range through the scale, least first: what judgeVoltageEnd accepts of a linear,
// map or table scale.
void scaledDeviceRange(const tChannelGroup& device, const tScale& scale, float64& least,
                       float64& greatest);

// The [scale] section of the scale of this process named `name`, saved under `saveAs`.
void writeSavedScale(const tCaseInsensitiveBasicString& name,
                     const tCaseInsensitiveBasicString& saveAs, tFormWriter& out, tStatus2& status);

}  // namespace nQOMSAI100
