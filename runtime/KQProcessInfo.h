#pragma once
// The process and thread ids and the time that the log lines carry.
#include <cstdint>
#include <ctime>

#include "runtime/KQExport.h"

// Process id from the operating system; callers keep the low 32 bits.
KQ_EXPORT long long GetCurrentProcessId();
// The calling thread's POSIX handle cut to its low 32 bits.
KQ_EXPORT uint32_t GetCurrentThreadId();

// Current calendar time, also stored through t when it is not null (the semantics of time()).
extern "C" KQ_EXPORT time_t mdtime(time_t* t);
