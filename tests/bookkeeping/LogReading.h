#pragma once
// Reading back what the bookkeeping operations wrote into the test instance's log directory.
#include <string>
#include <vector>

#include "platform/EvLogFiles.h"
#include "platform/KQPlatformInfo.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

// The name the log managers write after the function.
inline std::string machineName() {
  KqUtsName record;
  return mduname(&record) == 0 ? record.nodename : "TrovServe";
}

// The line without its leading "time pid tid " (the ids signed decimals); "<no stamp>" when it
// does not start that way.
inline std::string afterStamp(const std::string& line) {
  if (line.size() <= kTimeStampLength || !isTimeStamp(line.substr(0, kTimeStampLength)) ||
      line[kTimeStampLength] != ' ')
    return "<no stamp>";
  std::size_t at = kTimeStampLength + 1;
  for (int number = 0; number < 2; ++number) {
    if (at < line.size() && line[at] == '-') ++at;
    std::size_t digits = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    if (at == digits || at >= line.size() || line[at] != ' ') return "<no stamp>";
    ++at;
  }
  return line.substr(at);
}

// Each line of the file without its stamp; none when the file is missing.
inline std::vector<std::string> linesAfterStamp(const std::string& file) {
  std::vector<std::string> lines;
  for (const std::string& line : readLines(file)) lines.push_back(afterStamp(line));
  return lines;
}

// The debug lines of the platform's default debug log, each as "level function text".
inline std::vector<std::string> debugLines(const std::string& directory) {
  return linesAfterStamp(directory + "/" + evfiles::kDefaultDebugFileName);
}

// The raised events, each as "kind 0xID value64 valueInt locale=L arguments".
inline std::vector<std::string> eventLines(const std::string& directory) {
  return linesAfterStamp(directory + "/" + evfiles::kEventsFileName);
}
