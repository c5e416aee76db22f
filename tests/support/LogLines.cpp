#include "support/LogLines.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>

#include "runtime/KQProcessInfo.h"

bool isTimeStamp(std::string_view text) {
  const std::string_view shape = "dddd/dd/dd dd:dd:dd";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
  return true;
}

std::string ownIds() {
  return std::to_string(static_cast<int32_t>(getpid())) + " " +
         std::to_string(static_cast<int32_t>(GetCurrentThreadId()));
}
