#pragma once
// Reading back what the bookkeeping operations wrote into the test instance's log directory.
#include <string>
#include <vector>

#include "platform/EvLogFiles.h"
#include "platform/KQPlatformInfo.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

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
