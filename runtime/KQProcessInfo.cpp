// The ids and the time from POSIX.
#include "runtime/KQProcessInfo.h"

#include <pthread.h>
#include <unistd.h>

long long GetCurrentProcessId() { return static_cast<long long>(getpid()); }

uint32_t GetCurrentThreadId() {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(reinterpret_cast<void*>(pthread_self())));
}

extern "C" time_t mdtime(time_t* t) { return time(t); }
