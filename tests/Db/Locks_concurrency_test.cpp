// The recursive critical section and its owner, and the database semaphore.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Db/FXCriticalSection.h"
#include "Db/KqSemaphore.h"

namespace {

// The same thread can Lock twice without blocking. GetLockOwner reads 0 when no thread owns the
// section, and any Unlock sets it to 0, even one that leaves an outer hold in place.
TEST(FXCriticalSection, RecursiveWithTheOwnerClearedByAnyUnlock) {
  FXCriticalSection section;
  EXPECT_EQ(section.GetLockOwner(), 0u);
  section.Lock();
  section.Lock();
  EXPECT_EQ(section.GetLockOwner(), GetCurrentThreadId());
  section.Unlock();
  EXPECT_EQ(section.GetLockOwner(), 0u) << "cleared by the nested Unlock although the outer hold continues";

  std::atomic<bool> released{false};
  std::atomic<bool> sawRelease{false};
  uint32_t ownerInThread = 0;
  uint32_t threadId = 0;
  // The thread blocks in Lock until the main thread's second Unlock. released is set before that,
  // so reading true shows the thread entered only afterwards.
  std::thread other([&] {
    section.Lock();
    sawRelease = released.load();
    ownerInThread = section.GetLockOwner();
    threadId = GetCurrentThreadId();
    section.Unlock();
  });
  released = true;
  section.Unlock();
  other.join();
  EXPECT_TRUE(sawRelease) << "the other thread got in only after the last Unlock";
  EXPECT_EQ(ownerInThread, threadId);
  EXPECT_EQ(section.GetLockOwner(), 0u);
}

// release(5) makes only one wait pass. The first wait uses it up, so the waiter blocks until the
// second release.
TEST(KQSimpleDBSem, ReleaseRaisesTheCountByOneWhateverItIsAsked) {
  KQSimpleDBSem sem(0);
  sem.release(5);
  sem.wait();
  std::atomic<bool> releasedAgain{false};
  std::atomic<bool> sawRelease{false};
  std::thread waiter([&] {
    sem.wait();
    sawRelease = releasedAgain.load();
  });
  // Set before releasing, so the waiter can read true only if its wait ended at this release.
  releasedAgain = true;
  sem.release(5);
  waiter.join();
  EXPECT_TRUE(sawRelease) << "the first release let exactly one wait through";
}

}  // namespace
