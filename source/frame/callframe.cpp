#include "callframe.h"

namespace nQOZKA100 {

tCallFrame::~tCallFrame() {
  if (lockedTask_) {
    lockedTask_->mutex().release();
    nQOMSAI100::tTaskSyncManager::getInstance()->releaseTaskMutex(lockedTask_);
  }
  recordLastError(scope_);
  status_.release();
  trace_.close();
}

tTask* tCallFrame::lockTask(TaskHandle handle) {
  scope_.task = static_cast<tTask*>(handle);
  tTask* task = nQOMSAI100::tTaskSyncManager::getInstance()->referenceTask(scope_.task, status_);
  if (!task) return nullptr;
  task->mutex().acquire();
  lockedTask_ = task;
  return task;
}

}  // namespace nQOZKA100
