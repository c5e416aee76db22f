#pragma once
// Copies and releases of the texts a row structure holds.
#include <cstddef>
#include <cstring>

// At most N - 1 characters of source, the rest of target filled with NULs, so the target is
// always terminated. Reads no further than N - 1 bytes of source.
template <std::size_t N>
void kqCopyRowText(char (&target)[N], const char* source) {
  std::size_t length = strnlen(source, N - 1);
  std::memmove(target, source, length);
  std::memset(target + length, 0, N - length);
}

// Releases a heap text the row owns (allocated as an array) and leaves the member null, so a
// second release is harmless.
inline void kqFreeRowText(char*& text) {
  delete[] text;
  text = nullptr;
}
