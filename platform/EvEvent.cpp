// Keeping an event's arguments until the raise, and writing the raise as one escaped line.
#include "platform/EvEvent.h"

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/EvLogFiles.h"

namespace {

// This is one flag for the whole process, set only by terminate. It is atomic, so a raise on any
// thread sees the change.
std::atomic<bool> g_terminated{false};

// On a little-endian host the body compiles away. On a big-endian host the bytes are reversed, so
// 0x0102030405060708 is stored as 08 07 … 01.
template <typename T>
void toLittleEndian(T& value) {
  if constexpr (std::endian::native == std::endian::big) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (std::size_t i = 0; i < sizeof value / 2; ++i) std::swap(bytes[i], bytes[sizeof value - 1 - i]);
    std::memcpy(&value, bytes, sizeof value);
  }
}

// Byte i goes in at shift 8*i whatever the host's order, so 01 00 00 00 00 00 00 00 reads as 1. It
// needs at least 8 bytes, which addArgument always stores for the numeric tags.
std::uint64_t fromLittleEndian(const std::string& bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return value;
}

// Bytes 0x80 and above pass through unchanged. Only ASCII control characters, quote and backslash
// are escaped: byte 0x01 becomes \x01.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

void littleEndianLongLong(std::int64_t& value) { toLittleEndian(value); }
void ulittleEndianLongLong(std::uint64_t& value) { toLittleEndian(value); }

// The numeric tags copy exactly 8 bytes from data, so data must point at 8 readable bytes. A text
// is copied up to its NUL.
int EvEvent::addArgument(const void* data, int tag) {
  if (data == nullptr) return -1;
  const char* bytes = static_cast<const char*>(data);
  switch (tag) {
    case kSigned64:
    case kUnsigned64:
      arguments_.push_back({tag, std::string(bytes, 8)});
      return 0;
    case kText:
      arguments_.push_back({tag, std::string(bytes)});
      return 0;
    default:
      return -1;
  }
}

int EvEvent::raise(const char* kind, int id, long long value64, int valueInt) {
  std::vector<Argument> arguments;
  // The arguments are swapped out first, so they are forgotten even when the service is terminated
  // or the write fails.
  arguments.swap(arguments_);
  if (!getReady()) return -1;

  char head[96];
  // The id is cast to unsigned, so a negative id prints as its 32-bit pattern: -1 becomes
  // 0xFFFFFFFF.
  snprintf(head, sizeof head, " %s 0x%08X %lld %d locale=%lu", kind, static_cast<unsigned>(id), value64, valueInt,
           localeId_);
  std::string line = evfiles::lineStamp() + head;
  for (const Argument& argument : arguments) {
    line += " " + std::to_string(argument.tag) + ":";
    // Casting the unsigned value back to signed restores negative numbers: eight FF bytes print as
    // -1 under tag 9 and as 18446744073709551615 under tag 10.
    if (argument.tag == kSigned64)
      line += std::to_string(static_cast<std::int64_t>(fromLittleEndian(argument.bytes)));
    else if (argument.tag == kUnsigned64)
      line += std::to_string(fromLittleEndian(argument.bytes));
    else
      line += quoted(argument.bytes);
  }
  line += "\n";
  return evfiles::appendToFile(evfiles::logDirectory() + "/" + evfiles::kEventsFileName, line) ? 0 : -1;
}

int EvEvent::InfoEvent(int id, long long value64, int valueInt) { return raise("Info", id, value64, valueInt); }
int EvEvent::MinorEvent(int id, long long value64, int valueInt) { return raise("Minor", id, value64, valueInt); }
int EvEvent::CriticalEvent(int id, long long value64, int valueInt) {
  return raise("Critical", id, value64, valueInt);
}
int EvEvent::MajorEvent(int id, long long value64, int valueInt) { return raise("Major", id, value64, valueInt); }

bool EvEvent::getReady() const { return !g_terminated.load(); }

void EvEvent::terminate() { g_terminated.store(true); }
