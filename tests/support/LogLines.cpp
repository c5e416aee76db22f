/*
 * Helpers for reading the system's log lines: recognising the time stamp, producing the ids and
 * machine name the log managers write, and taking the message out of a line.
 */
#include "support/LogLines.h"

#include "support/TempDir.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>

#include "platform/KQPlatformInfo.h"
#include "runtime/KQProcessInfo.h"

std::string machineName() {
  KqUtsName record;
  // The fallback is the name the log managers write when mduname fails.
  return mduname(&record) == 0 ? record.nodename : "TrovServe";
}

bool isTimeStamp(std::string_view text) {
  // Each 'd' stands for any decimal digit; every other character must match exactly.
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

std::string afterStamp(const std::string& line) {
  if (line.size() <= kTimeStampLength || !isTimeStamp(std::string_view(line).substr(0, kTimeStampLength)) ||
      line[kTimeStampLength] != ' ')
    return "<no stamp>";
  std::size_t at = kTimeStampLength + 1;
  // After the stamp and its blank, two numbers are skipped, each an optional minus and at least
  // one digit followed by exactly one blank; whatever follows is returned, even when empty.
  for (int number = 0; number < 2; ++number) {
    if (at < line.size() && line[at] == '-') ++at;
    std::size_t digits = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    if (at == digits || at >= line.size() || line[at] != ' ') return "<no stamp>";
    ++at;
  }
  return line.substr(at);
}

std::vector<std::string> driverMessages(const std::filesystem::path& log) {
  const std::string where = " PopulateAppConf::populate Event Critical ";
  std::vector<std::string> messages;
  for (const std::string& line : readLines(log)) {
    const auto at = line.find(where);
    // A line without the driver marker is pushed whole, so the result has one entry per log line.
    messages.push_back(at == std::string::npos ? line : line.substr(at + where.size()));
  }
  return messages;
}
