// The bounded copies, each telling whether the text was copied whole, cut or refused.
#include "platform/KqString.h"

#include <cerrno>
#include <cstring>

int strncpy_s(char* dest, std::size_t destSize, const char* src, std::size_t count) {
  if (dest == nullptr || destSize == 0) return EINVAL;
  if (src == nullptr) {
    dest[0] = '\0';
    return EINVAL;
  }
  // strnlen reads no further than count bytes of src.
  std::size_t wanted = strnlen(src, count);
  // At most destSize - 1 bytes, leaving room for the terminator: destSize 4 and src "hello" give
  // "hel" and ERANGE.
  std::size_t copied = wanted < destSize - 1 ? wanted : destSize - 1;
  std::memcpy(dest, src, copied);
  dest[copied] = '\0';
  return copied == wanted ? 0 : ERANGE;
}

int strcpy_s(char* dest, std::size_t destSize, const char* src) {
  // count is the largest size_t, so only the source's terminator ends the copy.
  return strncpy_s(dest, destSize, src, static_cast<std::size_t>(-1));
}

char* kqstrcpy(char* dest, const char* src, std::size_t size) {
  strcpy_s(dest, size, src);
  return dest;
}
