// A simulated task's state, behind its tTask slot.
#pragma once

#include "qo/tasks.h"

namespace nQOMSAI100 {

class tTaskBody {
 public:
  explicit tTaskBody(const tCaseInsensitiveBasicString& name) : name_(name) {}
  const tCaseInsensitiveBasicString& name() const { return name_; }
  bool allocationFailed() const { return name_.allocationFailed(); }

 private:
  tCaseInsensitiveBasicString name_;
};

// The slots behind task handles. Look-ups take no lock; creation and destruction take the
// free-list lock.
class tTaskTable {
 public:
  static tTaskTable& instance();
  // A slot for the body with the table's reference taken, or nullptr when none can be had.
  tTask* add(tTaskBody* body);
  // Takes a reference when the address is a live task.
  bool addReference(tTask* task);
  // Drops a reference; the last one frees the body and the slot.
  void dropReference(tTask* task);
  // Drops the table's reference, once; false when the task was already gone.
  bool remove(tTask* task);

 private:
  bool isSlot(const tTask* task) const;
  void freeSlot(tTask* task);
  tTask* takeFreeSlot();
};

}  // namespace nQOMSAI100
