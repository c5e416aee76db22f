#include "runtime/KQProcessInfo.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <thread>

TEST(ProcessInfo, IdsComeFromTheOperatingSystem) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<long long>(getpid()));
  EXPECT_EQ(GetCurrentThreadId(), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
                                      reinterpret_cast<void*>(pthread_self()))));
  uint32_t other = 0;
  std::thread([&] { other = GetCurrentThreadId(); }).join();
  EXPECT_NE(other, GetCurrentThreadId());
}

TEST(ProcessInfo, MdtimeStoresThroughItsArgumentWhenGiven) {
  time_t stored = 0;
  time_t before = time(nullptr);
  time_t result = mdtime(&stored);
  EXPECT_EQ(result, stored);
  EXPECT_GE(result, before);
  EXPECT_LE(result, time(nullptr));
  EXPECT_GE(mdtime(nullptr), before);
}

TEST(ProcessInfo, SharedLibraryExportsMdtimeUnmangledAndHidesInternals) {
  void* lib = dlopen(KQ_BINARY_DIR "/libkqsystem.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  EXPECT_NE(dlsym(lib, "mdtime"), nullptr);
  EXPECT_NE(dlsym(lib, "n_hjID"), nullptr);
  // The log-file helper is internal to the library.
  EXPECT_EQ(dlsym(lib, "_Z20openLogFileForAppendPKc"), nullptr);
  dlclose(lib);
}
