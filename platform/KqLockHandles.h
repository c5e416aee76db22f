#pragma once
// The platform's lock handles, under the system's critical sections and the row metadata's
// semaphores.
#include <condition_variable>
#include <mutex>

// Critical-section handle: a recursive mutex, so the thread that holds it may enter again.
// enter(true) waits for the section; enter(false) only tries and returns false when another
// thread holds it.
class KqCriticalSectionH {
 public:
  KqCriticalSectionH() = default;
  ~KqCriticalSectionH() = default;
  KqCriticalSectionH(const KqCriticalSectionH&) = delete;
  KqCriticalSectionH& operator=(const KqCriticalSectionH&) = delete;

  bool enter(bool wait);
  void leave();

 private:
  std::recursive_mutex mutex_;
};

// Counting semaphore handle.
class KqSemaphoreH {
 public:
  explicit KqSemaphoreH(int initialCount);
  ~KqSemaphoreH() = default;
  KqSemaphoreH(const KqSemaphoreH&) = delete;
  KqSemaphoreH& operator=(const KqSemaphoreH&) = delete;

  // Waits until the count is positive, then takes one.
  void wait();
  // Adds n to the count and wakes the waiters.
  void release(int n);

 private:
  std::mutex mutex_;
  std::condition_variable available_;
  int count_;
};
