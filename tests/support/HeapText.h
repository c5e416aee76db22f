#pragma once
#include <cstring>
#include <string>

// A copy of text allocated as an array of characters, for a row member that takes over what
// it is given and releases it with array delete.
inline char* heapText(const std::string& text) {
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}
