// Opening a log file with its fallback, and the local-time stamp of a line.
#include "runtime/LogFile.h"

#include "platform/KqFile.h"

FILE* openLogFileOrFallback(std::string& logPath, const std::string& fallbackPath) {
  FILE* file = kqfile::openStreamForAppend(logPath.c_str());
  if (file != nullptr) return file;
  // The first path failed for good: later lines go to the fallback without trying it again.
  logPath = fallbackPath;
  return kqfile::openStreamForAppend(logPath.c_str());
}

std::string localTimeStamp(time_t when) {
  struct tm local;
  localtime_r(&when, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  return stamp;
}
