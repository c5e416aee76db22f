#include <gtest/gtest.h>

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
  long counter = 0;  // deliberately not atomic: only the section guards it
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) {
        section.enter(true);
        ++counter;
        section.leave();
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(40000, counter);
}

}  // namespace
