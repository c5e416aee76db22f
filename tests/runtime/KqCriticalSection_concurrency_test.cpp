/*
 * Checks across threads that KqCriticalSection keeps others out. A non-waiting enter fails while
 * another thread holds the section, and a waiting enter returns only after the holder leaves. It
 * also runs the shared counter check from LockChecks.
 */
#include <gtest/gtest.h>

#include "support/LockChecks.h"

#include <atomic>
#include <thread>
#include <vector>

#include "runtime/KqCriticalSection.h"

namespace {

TEST(KqCriticalSection, ExcludesASecondThreadUntilLeft) {
  KqCriticalSection section;
  ASSERT_TRUE(section.enter(true));

  bool enteredWhileHeld = true;
  std::thread([&] { enteredWhileHeld = section.enter(false); }).join();
  EXPECT_FALSE(enteredWhileHeld);

  // A waiting entry gets in only once the holder has left.
  std::atomic<bool> held{true};
  std::atomic<bool> waiting{false};
  bool sawItHeld = true;
  // The waiter reads held as soon as its enter returns; true would mean it got in before the main
  // thread left.
  std::thread waiter([&] {
    waiting = true;
    section.enter(true);
    sawItHeld = held.load();
    section.leave();
  });
  while (!waiting) std::this_thread::yield();
  held = false;
  section.leave();
  waiter.join();
  EXPECT_FALSE(sawItHeld);
}

TEST(KqCriticalSection, GuardsSharedDataAcrossThreads) {
  KqCriticalSection section;
  expectSectionGuardsACounter(section);
}

}  // namespace
