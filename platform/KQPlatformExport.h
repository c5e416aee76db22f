#pragma once
// The system library is compiled with hidden visibility; platform classes it derives from or
// calls must keep default visibility so its references resolve against this library.
#define KQ_PLATFORM_EXPORT __attribute__((visibility("default")))
