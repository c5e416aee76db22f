#pragma once
// The platform's event service: events with typed arguments, each raised as one line of the
// events file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/EvDebug.h"
#include "platform/EvMessages.h"

// Converts a 64-bit value in place to little-endian byte order, the order of event arguments.
void littleEndianLongLong(std::int64_t& value);
void ulittleEndianLongLong(std::uint64_t& value);

// An event of the platform's event service, also a debug-log channel. Arguments are added one by
// one and travel with the next raise; each raise appends one line to the events file
// "EvEvents.log" in the focused instance's log directory (else "/tmp") and then forgets the
// arguments, so the object can be used for the next event.
//
// Line layout: "YYYY/MM/DD HH:MM:SS pid tid kind 0xID value64 valueInt locale=L" followed by one
// " tag:value" per argument in the order added. kind is Info, Minor, Critical or Major; ID is
// the event id as eight hex digits. Tag 9 values are written in signed decimal, tag 10 in
// unsigned decimal, tag 11 texts in double quotes with '"', '\' and control characters escaped
// (\", \\, \n, \r, \t, \xHH), so a line is always one line.
class EvEvent : public EvDebug {
 public:
  // Argument tags.
  static constexpr int kSigned64 = 9;     // 8 bytes, little-endian
  static constexpr int kUnsigned64 = 10;  // 8 bytes, little-endian
  static constexpr int kText = 11;        // NUL-terminated characters

  EvEvent() = default;
  ~EvEvent() override = default;

  // Copies the argument now, so the caller's data may change or go right after the call.
  // 0 when added; -1 for null data or an unknown tag (nothing is added).
  int addArgument(const void* data, int tag);

  // Raise the event with the arguments added. 0 when the line was written; -1 when the service
  // was terminated or the events file cannot be written. The arguments are forgotten either way.
  int InfoEvent(int id, long long value64, int valueInt);
  int MinorEvent(int id, long long value64, int valueInt);
  int CriticalEvent(int id, long long value64, int valueInt);
  int MajorEvent(int id, long long value64, int valueInt);

  // True while the event service has not been terminated.
  bool getReady() const;
  // Recorded in every event line; the catalogue has one language, so texts do not change with it.
  void setLocaleId(unsigned long id) { localeId_ = id; }
  // Message id's text without arguments (see EvGetLocText).
  char* evPrintf(unsigned long id, char* buffer, std::size_t size, int flags) {
    return EvGetLocText(id, buffer, size, flags);
  }
  // Ends the event service for the whole process: no event is raised afterwards.
  static void terminate();

  // Argument operators: each appends one argument (long as tag 9, unsigned long as tag 10, both
  // converted to little-endian first; a text as tag 11) and returns the event, so calls chain.
  // Defined here, so that every program that includes this header can use them.
  EvEvent& operator<<(long value) {
    std::int64_t copy = value;
    littleEndianLongLong(copy);
    addArgument(&copy, kSigned64);
    return *this;
  }
  EvEvent& operator<<(unsigned long value) {
    std::uint64_t copy = value;
    ulittleEndianLongLong(copy);
    addArgument(&copy, kUnsigned64);
    return *this;
  }
  EvEvent& operator<<(const char* text) {
    addArgument(text, kText);
    return *this;
  }

 private:
  struct Argument {
    int tag;
    std::string bytes;
  };

  int raise(const char* kind, int id, long long value64, int valueInt);

  std::vector<Argument> arguments_;
  unsigned long localeId_ = 0;
};
