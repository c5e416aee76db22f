#pragma once
// Recursive critical section that records the thread holding it.
#include <atomic>
#include <boost/interprocess/sync/interprocess_recursive_mutex.hpp>
#include <cstdint>

#include "runtime/KQExport.h"
#include "runtime/KQProcessInfo.h"

class KQ_EXPORT FXLockableResource {
 public:
  void SetLockOwner() { m_ownerThreadId.store(GetCurrentThreadId(), std::memory_order_relaxed); }
  void ClearLockOwner() { m_ownerThreadId.store(0, std::memory_order_relaxed); }
  uint32_t GetLockOwner() const { return m_ownerThreadId.load(std::memory_order_relaxed); }

 protected:
  // Atomic so that any thread may read who holds the lock.
  std::atomic<uint32_t> m_ownerThreadId{0};
};

class KQ_EXPORT FXCriticalSection {
 public:
  FXCriticalSection() = default;
  FXCriticalSection(const FXCriticalSection&) = delete;
  FXCriticalSection& operator=(const FXCriticalSection&) = delete;

  // A mutex that cannot be locked throws Boost's lock_exception: the caller must not go on
  // as if it held the section.
  void Lock() {
    m_mutex.lock();
    m_owner.SetLockOwner();
  }
  // The owner reads 0 after any Unlock, also a nested one while the outer hold continues.
  void Unlock() {
    m_owner.ClearLockOwner();
    m_mutex.unlock();
  }
  uint32_t GetLockOwner() const { return m_owner.GetLockOwner(); }

 private:
  FXLockableResource m_owner;
  boost::interprocess::interprocess_recursive_mutex m_mutex;
};
