// Where a task's attributes are found. The framework keeps one attribute object for each owner
// of a property: each device of the task for timing and trigger properties, each channel for
// channel properties, the task's reader or writer for read and write properties. These
// operations list the objects of one attribute ID; the library reads, sets and resets them.
#pragma once

#include "qo/attributes.h"
#include "qo/tasks.h"

namespace nQOMSAI100 {

// Most lists hold one object; a few, one per device or channel of a task.
using tAttributeList = nQOULVS100::tSmallVector<nQOMEL200::iAttribute*, 8>;

// A change that spans several attribute objects; the framework makes one per owner it touches.
class iAttributeTransaction {
 public:
  virtual void begin(int32 attributeID, tStatus2& status) = 0;
  virtual void end(int32 attributeID, tStatus2& status) = 0;

 protected:
  ~iAttributeTransaction() = default;
};
using tTransactionList = nQOULVS100::tVector<iAttributeTransaction*>;

// The empty device list: every device of the task.
QO_API const tNameVector& emptyDeviceList();

// Brings the task's attributes to a verified state before they are read.
QO_API void verifyAttributes(tTask& task, tStatus2& status);

// The timing or trigger attribute of each named device of the task (all devices for an empty
// list), for reading; the clock master's for a clock attribute, the trigger master's for a
// trigger attribute.
QO_API void getClockMasterTimingAttributePtrList(tTask& task, const tNameVector& devices,
                                                 int32 attributeID, tAttributeList& attributes,
                                                 tStatus2& status);
QO_API void getTriggerMasterTimingAttributePtrList(tTask& task, const tNameVector& devices,
                                                   int32 attributeID, tAttributeList& attributes,
                                                   tStatus2& status);
// The same for a change: every device's object.
QO_API void getTimingAttributePtrList(tTask& task, const tNameVector& devices, int32 attributeID,
                                      tAttributeList& attributes, tStatus2& status);

// The attribute of each named channel (all channels for an empty list), and, for a change, the
// transactions it needs.
QO_API void getChannelAttributeList(tTask& task, int32 attributeID, const tNameVector& channels,
                                    tAttributeList& attributes, tStatus2& status);
QO_API void getChannelAttributeList(tTask& task, int32 attributeID, const tNameVector& channels,
                                    tAttributeList& attributes, tTransactionList& transactions,
                                    tStatus2& status);
QO_API void beginAttributeTransaction(tTransactionList& transactions, int32 attributeID,
                                      tStatus2& status);
QO_API void endAttributeTransaction(tTransactionList& transactions, int32 attributeID,
                                    tStatus2& status);
// The name of the channel whose attribute is at `index` of the list of that ID and names.
QO_API void getChannelAttributeErrorContext(tTask& task, int32 attributeID,
                                            const tNameVector& channels, uInt32 index,
                                            tCaseInsensitiveBasicString& context, tStatus2& status);

// The attribute that each device of the task keeps of that ID, in the order of the devices; none
// for a task without devices.
QO_API void getDeviceAttributePtrVtr(tTask& task, int32 attributeID, tAttributeList& attributes,
                                     tStatus2& status);

// Properties of output lines, for the lines named. A Get reads the one object that stands for
// them all; a change lists each line's object; the error context is the name of the line at
// `index` of that list.
QO_API nQOMEL200::iAttribute* getDeviceMultiAttributePtr(tTask& task, const tNameVector& lines,
                                                         int32 attributeID, tStatus2& status);
QO_API void getDeviceMultiAttributeList(tTask& task, int32 attributeID, const tNameVector& lines,
                                        tAttributeList& attributes, tStatus2& status);
QO_API void getDeviceMultiAttributeErrorContext(tTask& task, int32 attributeID,
                                                const tNameVector& lines, uInt32 index,
                                                tCaseInsensitiveBasicString& context,
                                                tStatus2& status);

// The task's read or write attribute of that ID, or nullptr with an error.
QO_API nQOMEL200::iAttribute* getReadAttributePtr(tTask& task, int32 attributeID, tStatus2& status);
QO_API nQOMEL200::iAttribute* getWriteAttributePtr(tTask& task, int32 attributeID,
                                                   tStatus2& status);

}  // namespace nQOMSAI100
