/* Lists the devices that the driver knows, with their channels and the ranges they accept. A
   device that lacks a kind of channel says so (-200197), and the example skips that kind. */
#include <string.h>

#include "check.h"

#define NOT_SUPPORTED (-200197)

typedef int32(ULVIX_CALL* tListGet)(const char device[], char data[], uInt32 bufferSize);
typedef int32(ULVIX_CALL* tRangeGet)(const char device[], float64 data[], uInt32 size);

/* A name list's count, first and last names: "32 channels, Sim1/in0 to Sim1/in31". */
static void printList(const char* what, const char* list) {
  const char* last = strrchr(list, ',');
  size_t count = 1;
  const char* at;
  for (at = list; *at; ++at) count += *at == ',';
  if (!last) {
    printf("  %-16s %s\n", what, list);
    return;
  }
  printf("  %-16s %u, %.*s to %s\n", what, (unsigned)count, (int)strcspn(list, ","), list,
         last + 2);
}

/* The ranges come as pairs of minimum and maximum. */
static void printRanges(tRangeGet get, const char* device) {
  float64 ranges[16];
  int32 count = get(device, NULL, 0), at;
  if (count == NOT_SUPPORTED || count == 0) return;
  CHECK(count);
  CHECK(get(device, ranges, sizeof ranges / sizeof ranges[0]));
  printf("  %-16s", "ranges");
  for (at = 0; at + 1 < count; at += 2) printf(" %g V to %g V", ranges[at], ranges[at + 1]);
  printf("\n");
}

static void printChannels(const char* what, tListGet get, tRangeGet ranges, const char* device) {
  char list[4096];
  int32 status = get(device, list, sizeof list);
  if (status == NOT_SUPPORTED || (status == 0 && list[0] == 0)) return;
  CHECK(status);
  printList(what, list);
  if (ranges) printRanges(ranges, device);
}

int main(void) {
  char devices[1024], type[64];
  char* device;
  CHECK(UlvixGetSysDevNames(devices, sizeof devices));
  for (device = strtok(devices, ", "); device; device = strtok(NULL, ", ")) {
    float64 rate = 0;
    CHECK(UlvixGetDevProductType(device, type, sizeof type));
    printf("%s (%s)\n", device, type);
    printChannels("analog inputs", UlvixGetDevAIPhysicalChans, UlvixGetDevAIVoltageRngs, device);
    if (UlvixGetDevAIMaxSingleChanRate(device, &rate) == 0 && rate > 0)
      printf("  %-16s %g samples per second\n", "fastest clock", rate);
    printChannels("analog outputs", UlvixGetDevAOPhysicalChans, UlvixGetDevAOVoltageRngs, device);
    printChannels("digital lines", UlvixGetDevDILines, NULL, device);
    printChannels("counters", UlvixGetDevCIPhysicalChans, NULL, device);
  }
  return 0;
}
