#pragma once
// The critical section the system's own code locks with.
#include <new>

#include "platform/KqLockHandles.h"

// Owner of a platform critical-section handle: the handle lives exactly as long as the object,
// and entering and leaving are forwarded to it unchanged.
class KqCriticalSection {
 public:
  // Throws a pointer to kNoMemory (not an exception object) when the handle cannot be
  // allocated; should the handle's own construction throw, its memory is freed first.
  KqCriticalSection() : handle_(new (std::nothrow) KqCriticalSectionH()) {
    if (handle_ == nullptr) throw kNoMemory;
  }
  ~KqCriticalSection() {
    if (handle_ != nullptr) delete handle_;
    handle_ = nullptr;
  }
  KqCriticalSection(const KqCriticalSection&) = delete;
  KqCriticalSection& operator=(const KqCriticalSection&) = delete;

  bool enter(bool wait) { return handle_->enter(wait); }
  void leave() { handle_->leave(); }

  static constexpr const char* kNoMemory = "Not enough memory to initialize KqCriticalSection";

 private:
  KqCriticalSectionH* handle_;
};
