// The argument operators of the platform's EvEvent: the platform declares them, the system
// defines what each appends.
#include <cstdint>

#include "platform/EvEvent.h"

EvEvent& EvEvent::operator<<(long value) {
  std::int64_t copy = value;
  littleEndianLongLong(copy);
  addArgument(&copy, kSigned64);
  return *this;
}

EvEvent& EvEvent::operator<<(unsigned long value) {
  std::uint64_t copy = value;
  ulittleEndianLongLong(copy);
  addArgument(&copy, kUnsigned64);
  return *this;
}

EvEvent& EvEvent::operator<<(const char* text) {
  addArgument(text, kText);
  return *this;
}
