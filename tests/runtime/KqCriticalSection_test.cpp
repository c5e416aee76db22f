#include "runtime/KqCriticalSection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>

// The process's allocation functions, replaced so that a test can watch the handle's memory and
// make an allocation fail. Every form ends in malloc and free, so they always pair up.
namespace {
bool g_failNothrowNew = false;
int g_nothrowNews = 0;
void* g_lastNothrowNew = nullptr;
int g_deletesOfLast = 0;

void release(void* p) {
  if (p != nullptr && p == g_lastNothrowNew) ++g_deletesOfLast;
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size != 0 ? size : 1);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_failNothrowNew) return nullptr;
  void* p = std::malloc(size != 0 ? size : 1);
  ++g_nothrowNews;
  g_lastNothrowNew = p;
  return p;
}
void operator delete(void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }

namespace {

TEST(KqCriticalSection, HandleIsCreatedOnceAndDestroyedOnce) {
  g_nothrowNews = 0;
  g_deletesOfLast = 0;
  {
    KqCriticalSection section;
    EXPECT_EQ(1, g_nothrowNews);
    EXPECT_TRUE(section.enter(true));
    section.leave();
    EXPECT_EQ(0, g_deletesOfLast);
  }
  EXPECT_EQ(1, g_nothrowNews);
  EXPECT_EQ(1, g_deletesOfLast);
}

TEST(KqCriticalSection, ThrowsAPointerToItsMessageWhenTheHandleCannotBeAllocated) {
  g_failNothrowNew = true;
  const char* thrown = nullptr;
  try {
    KqCriticalSection section;
  } catch (const char* message) {
    thrown = message;
  }
  g_failNothrowNew = false;
  ASSERT_NE(nullptr, thrown);
  EXPECT_STREQ("Not enough memory to initialize KqCriticalSection", thrown);
}

TEST(KqCriticalSection, EnterPassesTheFlagAndTheResultThrough) {
  KqCriticalSection section;
  EXPECT_TRUE(section.enter(false));
  EXPECT_TRUE(section.enter(true));  // the handle lets its holder enter again
  section.leave();
  section.leave();
}

}  // namespace
