#pragma once
// Counting semaphores of the row metadata, over the platform's semaphore handle.
#include <new>

#include "platform/KqLockHandles.h"
#include "runtime/KQExport.h"

class KQ_EXPORT KqSemaphore {
 public:
  explicit KqSemaphore(int count) {
    // A handle whose constructor throws is freed by the new-expression before the exception leaves.
    m_handle = new (std::nothrow) KqSemaphoreH(count);
    if (m_handle == nullptr) throw "Not enough memory to initialize KqSemaphore";
  }
  ~KqSemaphore() {
    delete m_handle;
    m_handle = nullptr;
  }
  KqSemaphore(const KqSemaphore&) = delete;
  KqSemaphore& operator=(const KqSemaphore&) = delete;

  void wait() { m_handle->wait(); }
  void release(int count) { m_handle->release(count); }

 private:
  KqSemaphoreH* m_handle = nullptr;
};

class KQ_EXPORT KQSimpleDBSem {
 public:
  explicit KQSimpleDBSem(int count) : m_sem(new KqSemaphore(count)) {}
  ~KQSimpleDBSem() { delete m_sem; }
  KQSimpleDBSem(const KQSimpleDBSem&) = delete;
  KQSimpleDBSem& operator=(const KQSimpleDBSem&) = delete;

  void wait() { m_sem->wait(); }
  // Releases one, whatever the argument: each wait is paired with one release.
  void release(int) { m_sem->release(1); }

 private:
  KqSemaphore* m_sem;
};
