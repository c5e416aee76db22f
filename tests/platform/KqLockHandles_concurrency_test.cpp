/*
 * Drives the lock wrappers from several threads. The critical section can be entered again by its
 * holder, but another thread's non-waiting enter is refused until every enter has been matched by
 * a leave. The counting semaphore blocks wait until a release adds to its count, and release(n)
 * adds n at once. Counters raised under each lock show that no two threads held it together.
 */
#include "platform/KqLockHandles.h"

#include <gtest/gtest.h>

#include "support/LockChecks.h"

#include <thread>
#include <vector>

namespace {

TEST(KqCriticalSectionH, ExcludesASecondThreadUntilLeft) {
  KqCriticalSectionH section;
  ASSERT_TRUE(section.enter(true));
  EXPECT_TRUE(section.enter(false));  // the holder may enter again
  // There is one leave per enter, so after this leave the first enter is still held and the other
  // thread below must be refused.
  section.leave();

  bool enteredWhileHeld = true;
  // enter(false) returns at once instead of waiting, so the thread ends and join returns even
  // though the section is held.
  std::thread([&] { enteredWhileHeld = section.enter(false); }).join();
  EXPECT_FALSE(enteredWhileHeld);

  section.leave();
  bool enteredAfterLeave = false;
  std::thread([&] {
    enteredAfterLeave = section.enter(false);
    if (enteredAfterLeave) section.leave();
  }).join();
  EXPECT_TRUE(enteredAfterLeave);
}

TEST(KqCriticalSectionH, GuardsSharedDataAcrossThreads) {
  KqCriticalSectionH section;
  expectSectionGuardsACounter(section);
}

TEST(KqSemaphoreH, WaitReturnsOnlyAfterARelease) {
  KqSemaphoreH semaphore(0);
  int produced = 0;  // handed over through the semaphore alone
  std::thread producer([&] {
    produced = 17;
    semaphore.release(1);
  });
  semaphore.wait();
  EXPECT_EQ(17, produced);
  producer.join();
}

TEST(KqSemaphoreH, CountLimitsTheHoldersAndReleaseAddsN) {
  KqSemaphoreH semaphore(1);
  long counter = 0;  // guarded by the semaphore of count 1
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // Four threads times 5000 increments reach 20000 only if no increment was lost to two
      // threads holding the semaphore at once.
      for (int i = 0; i < 5000; ++i) {
        semaphore.wait();
        ++counter;
        semaphore.release(1);
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(20000, counter);

  KqSemaphoreH gate(0);
  std::vector<std::thread> waiters;
  for (int t = 0; t < 3; ++t) waiters.emplace_back([&] { gate.wait(); });
  // A single release of 3 must wake all three waiters, otherwise the joins below never return.
  gate.release(3);
  for (std::thread& waiter : waiters) waiter.join();
}

}  // namespace
