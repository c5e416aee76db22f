#pragma once
// Pieces every log manager of the system shares.
#include <cstdio>
#include <ctime>
#include <string>

// Opens logPath for appending (as every log file is opened, see platform/KqFile.h); when it
// cannot, replaces logPath for good by fallbackPath and opens that instead. Null when neither
// opens.
FILE* openLogFileOrFallback(std::string& logPath, const std::string& fallbackPath);

// A directory or file name given by a caller counts only when it is neither null nor empty.
inline bool isTaken(const char* text) { return text != nullptr && *text != '\0'; }

// The message without its leading line feeds (only '\n': any other character ends the skip).
inline const char* skipLeadingNewlines(const char* message) {
  while (*message == '\n') ++message;
  return message;
}

// The local time of a log line, "%Y/%m/%d %H:%M:%S".
std::string localTimeStamp(time_t when);
