#pragma once
// The system library is built with hidden visibility; only what callers outside it use is exported.
#define KQ_EXPORT __attribute__((visibility("default")))
