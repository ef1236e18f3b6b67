// A small fixture for tests through the shared library: tasks that are cleared at the end, and a
// way to read a status code's report items from the thread's last error.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "qo/seam.h"
#include "ulvix.h"

namespace testing_support {

// Starts the framework's journal of operations afresh.
inline void startJournal() {
  nQOSEAM100::reset();
  nQOSEAM100::keepJournal(true);
}

// Waits until the framework has entered the named operation since the journal was started.
inline void waitForOperation(const char* operation) {
  std::string journal;
  while (journal.find(operation) == std::string::npos) {
    std::this_thread::yield();
    journal.assign(nQOSEAM100::journal(nullptr, 0), '\0');
    nQOSEAM100::journal(journal.data(), journal.size());
  }
}

// A read of 1000 samples with a long timeout in another thread, holding the task's lock: once
// the constructor returns, it waits inside the framework for samples until something ends it.
class tBlockedRead {
 public:
  explicit tBlockedRead(TaskHandle task) {
    startJournal();
    thread_ = std::thread([this, task] {
      float64 data[1000];
      result_ = UlvixReadAnalogF64(task, 1000, 30.0, 0, data, 1000, nullptr, nullptr);
      ended_ = true;
    });
    waitForOperation("waitForSamples");
  }
  ~tBlockedRead() {
    if (thread_.joinable()) thread_.join();
  }
  bool ended() const { return ended_; }
  // Waits for the read to end and gives its result.
  int32 result() {
    thread_.join();
    nQOSEAM100::reset();
    return result_;
  }

 private:
  std::thread thread_;
  std::atomic<bool> ended_ = false;
  int32 result_ = 0;
};

// Spins for a delay spread evenly over its logarithm, from 0 to about `most` microseconds, so
// that a race is tried early and late.
inline void spinAtRandom(std::mt19937& random, float64 most) {
  std::uniform_real_distribution<float64> exponent(0, std::log10(most + 1));
  auto until = std::chrono::steady_clock::now() +
               std::chrono::duration<float64, std::micro>(std::pow(10.0, exponent(random)) - 1);
  while (std::chrono::steady_clock::now() < until) {
  }
}

// The thread's last error in full.
inline std::string lastErrorText() {
  int32 size = UlvixGetExtendedErrorInfo(nullptr, 0);
  std::string text(size > 0 ? size : 1, '\0');
  UlvixGetExtendedErrorInfo(text.data(), static_cast<uInt32>(text.size()));
  return text.c_str();
}

// A caller's array with guard bytes on both sides, which no read may touch.
template <class T>
class tGuarded {
 public:
  explicit tGuarded(size_t count) : bytes_(sizeof(T) * count + 2 * kGuard, kFill) {}
  T* data() { return reinterpret_cast<T*>(bytes_.data() + kGuard); }
  T at(size_t k) {
    T value;
    std::memcpy(&value, bytes_.data() + kGuard + k * sizeof(T), sizeof value);
    return value;
  }
  bool guardsIntact() const {
    for (size_t k = 0; k < kGuard; ++k)
      if (bytes_[k] != kFill || bytes_[bytes_.size() - 1 - k] != kFill) return false;
    return true;
  }

 private:
  static constexpr size_t kGuard = 64;
  static constexpr char kFill = static_cast<char>(0xEE);
  std::vector<char> bytes_;
};

// Makes tasks and clears them when the test ends.
class Tasks : public testing::Test {
 protected:
  void TearDown() override {
    for (TaskHandle task : tasks_) UlvixClearTask(task);
  }
  TaskHandle newTask(const char* name = "") {
    TaskHandle task = nullptr;
    EXPECT_EQ(UlvixCreateTask(name, &task), 0);
    tasks_.push_back(task);
    return task;
  }
  TaskHandle inputTask(const char* channels, float64 min = -10, float64 max = 10) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, channels, "", Ulvix_Val_Cfg_Default, min, max,
                                       Ulvix_Val_Volts, nullptr),
              0)
        << lastErrorText();
    return task;
  }
  TaskHandle outputTask(const char* channels) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAOVoltageChan(task, channels, "", -10, 10, Ulvix_Val_Volts, nullptr), 0)
        << lastErrorText();
    return task;
  }
  // A task made otherwise, which the fixture clears at the end.
  TaskHandle adopt(TaskHandle task) {
    tasks_.push_back(task);
    return task;
  }
  // Clears a task now; the fixture forgets it.
  int32 clear(TaskHandle task) {
    std::erase(tasks_, task);
    return UlvixClearTask(task);
  }

 private:
  std::vector<TaskHandle> tasks_;
};

}  // namespace testing_support
