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
  auto* task = static_cast<tTask*>(handle);
  scope_.task = task;
  nQOMSAI100::tMutexWrapper* mutex =
      nQOMSAI100::tTaskSyncManager::getInstance()->getTaskMutex(task, status_);
  if (!mutex) return nullptr;
  mutex->acquire();
  lockedTask_ = task;
  return task;
}

}  // namespace nQOZKA100
