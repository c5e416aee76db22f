/*
 * Checks the process-info helpers against the operating system: the process id from getpid, the
 * thread id as the low 32 bits of pthread_self, and mdtime as a time() call that also stores its
 * result when given a pointer. It then loads the built shared library to check that the C names
 * are exported and the internal log-file helper is not.
 */
#include "runtime/KQProcessInfo.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <type_traits>

#include "runtime/LogFile.h"

TEST(ProcessInfo, IdsComeFromTheOperatingSystem) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<long long>(getpid()));
  // A second thread must get a different value, so the 32-bit cut must still tell threads apart.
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
  // The result must fall between the two time() readings taken around the call.
  EXPECT_GE(result, before);
  EXPECT_LE(result, time(nullptr));
  EXPECT_GE(mdtime(nullptr), before);
}

TEST(ProcessInfo, SharedLibraryExportsMdtimeUnmangledAndHidesInternals) {
  // RTLD_LOCAL keeps the library's symbols out of the global scope, so dlsym sees only this
  // handle's exports.
  void* lib = dlopen(KQ_BINARY_DIR "/libkqsystem.so", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  // The lookup uses the plain name, so it succeeds only if mdtime and n_hjID are exported with C
  // linkage.
  EXPECT_NE(dlsym(lib, "mdtime"), nullptr);
  EXPECT_NE(dlsym(lib, "n_hjID"), nullptr);
  // The log-file helper is internal to the library. The name looked up is its mangled name; the
  // type check keeps the two together.
  static_assert(std::is_same_v<decltype(&openLogFileOrFallback), FILE* (*)(std::string&, const std::string&)>);
  EXPECT_EQ(dlsym(lib, "_Z21openLogFileOrFallbackRNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKS4_"), nullptr);
  dlclose(lib);
}
