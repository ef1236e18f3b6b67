// Every catalogued attribute through the generic functions of its group: the Get reaches its
// accessor, which leaves the only trace record, under its own name; the Set and Reset reach theirs
// or answer -200231 and -200236 without one; an ID that no group holds is refused by every group.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/win32.h"
#include "tracelog/recorder.h"
#include "ulvix.h"

namespace {

// The keys of a group: a task, a task and a name (channel or lines), a name, or none.
enum class tShape { task, taskAndName, name, none };

struct tGenericRow {
  const char* group;
  tShape shape;
  const char* accessor;  // without Ulvix and the operation
  const char* type;
  int32 id;
  bool set, reset;
};

const tGenericRow rows[] = {
#include "generic_rows.inc"
};
const int32 excluded[] = {
#include "excluded_rows.inc"
    0,  // not an attribute at all
    -1,
};

HMODULE library() {
  static HMODULE module = LoadLibraryA(QOZKA_LIBRARY);
  return module;
}

// The names of the traced calls since the last clear.
std::vector<std::string> tracedCalls() {
  std::string text(QoTraceRecorderRead(nullptr, 0), '\0');
  QoTraceRecorderRead(text.data(), text.size());
  std::vector<std::string> calls;
  std::istringstream in(text.c_str());
  for (std::string kind, cookie, name, rest; in >> kind >> cookie >> name;) {
    if (kind == "call") calls.push_back(name);
    std::getline(in, rest);
  }
  return calls;
}

// Calls one generic function of a group with keys that name nothing real, so that no attribute
// changes: a NULL task and a device that does not exist.
class tGroupCaller {
 public:
  tGroupCaller(const char* group, tShape shape) : group_(group), shape_(shape) {}

  int32 get(int32 id) { return call<void*, uInt32>("Get", id, static_cast<void*>(buffer_), 0u); }
  int32 set(int32 id, const std::string& type) {
    if (type == "float64") return call<float64>("Set", id, 0.0);
    if (type == "uInt64") return call<uInt64>("Set", id, uInt64{0});
    if (type == "string" || type == "stringList") return call<const char*>("Set", id, "");
    if (type == "absTime") return call<UlvixAbsoluteTime>("Set", id, UlvixAbsoluteTime{});
    if (type.ends_with("[]")) return call<const void*, uInt32>("Set", id, buffer_, 0u);
    return call<int32>("Set", id, 0);
  }
  int32 reset(int32 id) { return callFixed("Reset", id); }
  bool has(const char* operation) const { return address(operation) != nullptr; }

 private:
  void* address(const char* operation) const {
    std::string name = std::string("Ulvix") + operation + group_ + "Attribute";
    return reinterpret_cast<void*>(GetProcAddress(library(), name.c_str()));
  }
  template <class... A>
  int32 call(const char* operation, int32 id, A... values) {
    void* function = address(operation);
    switch (shape_) {
      case tShape::task:
        return reinterpret_cast<int32(ULVIX_CDECL*)(TaskHandle, int32, ...)>(function)(nullptr, id,
                                                                                       values...);
      case tShape::taskAndName:
        return reinterpret_cast<int32(ULVIX_CDECL*)(TaskHandle, const char*, int32, ...)>(function)(
            nullptr, "", id, values...);
      case tShape::name:
        return reinterpret_cast<int32(ULVIX_CDECL*)(const char*, int32, ...)>(function)(
            "NoSuchDevice", id, values...);
      case tShape::none:
        return reinterpret_cast<int32(ULVIX_CDECL*)(int32, ...)>(function)(id, values...);
    }
    return 0;
  }
  int32 callFixed(const char* operation, int32 id) {
    void* function = address(operation);
    if (shape_ == tShape::taskAndName)
      return reinterpret_cast<int32(ULVIX_CALL*)(TaskHandle, const char*, int32)>(function)(nullptr,
                                                                                            "", id);
    return reinterpret_cast<int32(ULVIX_CALL*)(TaskHandle, int32)>(function)(nullptr, id);
  }

  const char* group_;
  tShape shape_;
  alignas(8) char buffer_[64] = {};
};

class GenericTraced : public testing::Test {
 protected:
  void SetUp() override {
    QoTraceRecorderSetMode(1);
    QoTraceRecorderClear();
  }
  void TearDown() override { QoTraceRecorderSetMode(0); }

  // The calls that one generic call left in the trace.
  template <class F>
  std::vector<std::string> callsOf(F generic, int32& result) {
    QoTraceRecorderClear();
    result = generic();
    return tracedCalls();
  }
};

TEST_F(GenericTraced, EveryCataloguedIDReachesItsAccessorOrGetsItsGroupsAnswer) {
  ASSERT_NE(library(), nullptr);
  std::map<std::string, tShape> groups;
  std::set<int32> ids;
  for (const tGenericRow& row : rows) {
    SCOPED_TRACE(std::string(row.group) + " " + row.accessor);
    groups.emplace(row.group, row.shape);
    ids.insert(row.id);
    tGroupCaller group(row.group, row.shape);
    int32 result = 0;
    EXPECT_EQ(callsOf([&] { return group.get(row.id); }, result),
              std::vector<std::string>{std::string("UlvixGet") + row.accessor});
    if (group.has("Set")) {
      auto calls = callsOf([&] { return group.set(row.id, row.type); }, result);
      if (row.set) {
        EXPECT_EQ(calls, std::vector<std::string>{std::string("UlvixSet") + row.accessor});
      } else {
        EXPECT_EQ(result, -200231);
        EXPECT_TRUE(calls.empty());
      }
    }
    if (group.has("Reset")) {
      auto calls = callsOf([&] { return group.reset(row.id); }, result);
      if (row.reset) {
        EXPECT_EQ(calls, std::vector<std::string>{std::string("UlvixReset") + row.accessor});
      } else {
        EXPECT_EQ(result, -200236);
        EXPECT_TRUE(calls.empty());
      }
    }
  }
  for (int32 id : excluded) {
    ASSERT_EQ(ids.count(id), 0u);
    for (const auto& [name, shape] : groups) {
      SCOPED_TRACE(name + " " + std::to_string(id));
      tGroupCaller group(name.c_str(), shape);
      int32 result = 0;
      EXPECT_TRUE(callsOf([&] { return group.get(id); }, result).empty());
      EXPECT_EQ(result, -200233);
      if (group.has("Set")) {
        EXPECT_EQ(group.set(id, "int32"), -200233);
      }
      if (group.has("Reset")) {
        EXPECT_EQ(group.reset(id), -200233);
      }
    }
  }
}

}  // namespace
