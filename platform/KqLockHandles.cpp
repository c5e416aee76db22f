// The lock handles over the standard mutexes and a condition variable.
#include "platform/KqLockHandles.h"

bool KqCriticalSectionH::enter(bool wait) {
  if (wait) {
    mutex_.lock();
    return true;
  }
  // On the recursive mutex, try_lock also succeeds when the calling thread already holds it.
  return mutex_.try_lock();
}

void KqCriticalSectionH::leave() { mutex_.unlock(); }

KqSemaphoreH::KqSemaphoreH(int initialCount) : count_(initialCount) {}

void KqSemaphoreH::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate sends a spurious wakeup back to waiting.
  available_.wait(lock, [this] { return count_ > 0; });
  --count_;
}

void KqSemaphoreH::release(int n) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count_ += n;
  }
  // notify_all, since adding n may free several waiters.
  available_.notify_all();
}
