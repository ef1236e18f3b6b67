// Helpers of the attribute accessors: which attributes are trigger attributes, the channel
// counts of a task's reader and writer, and the task's copy of its read-all-available flag.
#include "attributehelpers.h"

#include "genericAttributes.h"

namespace nQOZKA100 {
namespace {

struct tIDRange {
  int32 first, last;
};

// The attributes of the triggers and of the exported trigger signals, by ranges of IDs.
constexpr tIDRange triggerAttributes[] = {
    {0x584, 0x585},   {0x587, 0x587},   {0x590, 0x592},   {0x1350, 0x1350}, {0x1360, 0x1360},
    {0x1362, 0x1362}, {0x1365, 0x1366}, {0x1368, 0x1369}, {0x1370, 0x1371}, {0x1373, 0x1376},
    {0x1379, 0x1379}, {0x1380, 0x1381}, {0x1384, 0x1384}, {0x1386, 0x1386}, {0x1388, 0x1388},
    {0x1392, 0x1393}, {0x1395, 0x1398}, {0x1400, 0x1404}, {0x1407, 0x1407}, {0x1410, 0x1411},
    {0x1414, 0x1415}, {0x1417, 0x1417}, {0x1419, 0x1419}, {0x1421, 0x1424}, {0x1426, 0x1429},
    {0x1430, 0x1430}, {0x1434, 0x1434}, {0x1437, 0x1438}, {0x1445, 0x1445}, {0x1448, 0x1449},
    {0x1451, 0x1451}, {0x1483, 0x1484}, {0x1603, 0x1603}, {0x1615, 0x1616}, {0x1645, 0x1648},
    {0x174E, 0x174E}, {0x1855, 0x185B}, {0x18C8, 0x18C8}, {0x18FA, 0x18FA}, {0x18FC, 0x18FC},
    {0x1900, 0x1900}, {0x190F, 0x190F}, {0x1939, 0x193A}, {0x1957, 0x195A}, {0x1976, 0x197B},
    {0x216F, 0x2170}, {0x2186, 0x2188}, {0x21C2, 0x21C3}, {0x2223, 0x2231}, {0x2233, 0x2238},
    {0x227B, 0x228A}, {0x2292, 0x2292}, {0x22B7, 0x22B9}, {0x22DC, 0x22E1}, {0x22F4, 0x22F8},
    {0x2AA3, 0x2AAB}, {0x2EC1, 0x2EC2}, {0x2ED7, 0x2EDB}, {0x2EE1, 0x2EF9}, {0x2EFF, 0x2F03},
    {0x2F1E, 0x2F20}, {0x2F7F, 0x2F80}, {0x3036, 0x3036}, {0x311A, 0x312A}, {0x312D, 0x312E},
    {0x3130, 0x3130}, {0x3132, 0x3133}, {0x3135, 0x3135}, {0x314A, 0x314A},
};

// The same as one bit per ID below 0x10000, made at compile time: a look-up is one test.
struct tTriggerBits {
  uInt64 words[0x10000 / 64] = {};
  constexpr tTriggerBits() {
    for (const tIDRange& range : triggerAttributes)
      for (int32 id = range.first; id <= range.last; ++id) words[id / 64] |= uInt64{1} << (id % 64);
  }
};
constexpr tTriggerBits triggerBits;

// The channels of a stream, summed over data kinds; 0 for a term that was not asked.
uInt32 sumChannels(nQOMSRL100::iStream& stream, uInt32 lastKind, tStatus2& status) {
  uInt32 count = 0;
  for (uInt32 kind = 1; kind <= lastKind && !status.isError(); ++kind)
    count += stream.getNumChannels(kind, status);
  return count;
}

}  // namespace

bool isTriggerAttributeID(int32 attributeID) {
  if (attributeID < 0 || attributeID >= 0x10000) return false;
  return (triggerBits.words[attributeID / 64] >> (attributeID % 64)) & 1;
}

nQOMSRL100::iReader* readerOf(tTask& task, tStatus2& status) {
  nQOMSRL100::iReader* reader = task.reader();
  if (!reader) raiseIn(status, "tTask", kNoChannelOfDirection);
  return reader;
}

void countReaderChannels(tTask& task, uInt32& count, tStatus2& status) {
  if (status.isError()) return;
  nQOMSRL100::iReader* reader = readerOf(task, status);
  count = reader ? sumChannels(*reader, 4, status) : 0;
}

void countWriterChannels(tTask& task, uInt32& count, tStatus2& status) {
  nQOMSRL100::iWriter* writer = task.writer();
  if (!writer) {
    if (!status.isError()) raiseIn(status, "tTask", kNoChannelOfDirection);
    count = 0;
    return;
  }
  count = status.isError() ? 0 : sumChannels(*writer, 3, status);
}

namespace {

template <class Stream>
Stream* streamOrRaise(Stream* stream, tStatus2& status) {
  if (!stream && !status.isError()) raiseIn(status, "tTask", kNoChannelOfDirection);
  return status.isError() ? nullptr : stream;
}

constexpr uInt32 kBytesPerChanProperty = 17;

// The copy follows the attribute, whatever the change that came before did.
void copyReadAllAvailSamp(tTask& task) {
  tStatus2 local;
  nQOMEL200::iAttribute* object =
      nQOMSAI100::getReadAttributePtr(task, Ulvix_Attr_ReadReadAllAvailSamp, local);
  if (auto* attribute = castAttribute<nQOMEL200::tAttributeU32>(object, local))
    task.readAllAvailSampCache = attribute->coercedValue != 0;
}

}  // namespace

void readerRawDataWidth(tTask& task, uInt32& width, tStatus2& status) {
  if (auto* reader = streamOrRaise(task.reader(), status)) width = reader->getRawDataWidth(status);
}

void writerRawDataWidth(tTask& task, uInt32& width, tStatus2& status) {
  if (auto* writer = streamOrRaise(task.writer(), status)) width = writer->getRawDataWidth(status);
}

void readerDigitalLinesBytesPerChan(tTask& task, uInt32& bytes, tStatus2& status) {
  if (auto* reader = streamOrRaise(task.reader(), status))
    bytes = reader->getDataProperty(nQOMSRL100::kDataKindDigital, kBytesPerChanProperty, status);
}

void writerDigitalLinesBytesPerChan(tTask& task, uInt32& bytes, tStatus2& status) {
  if (auto* writer = streamOrRaise(task.writer(), status))
    bytes = writer->getDataProperty(nQOMSRL100::kDataKindDigital, kBytesPerChanProperty, status);
}

void setReadAllAvailSamp(tTask& task, uInt32 value, tStatus2& status) {
  if (status.isError()) return;
  setStreamAttribute<nQOMEL200::tAttributeU32, nQOMSAI100::getReadAttributePtr>(
      task, Ulvix_Attr_ReadReadAllAvailSamp, value, status);
  copyReadAllAvailSamp(task);
}

void syncReadAllAvailSampCache(tTask& task, tStatus2& status) {
  if (status.isError()) return;
  resetStreamAttribute<nQOMEL200::tAttributeU32, nQOMSAI100::getReadAttributePtr>(
      task, Ulvix_Attr_ReadReadAllAvailSamp, status);
  copyReadAllAvailSamp(task);
}

}  // namespace nQOZKA100
