#include "runtime/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

FILE* openLogFileForAppend(const char* path) {
  int fd = ::open(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0640);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, "a+");
  if (f == nullptr) ::close(fd);
  return f;
}

FILE* openLogFileOrFallback(std::string& logPath, const std::string& fallbackPath) {
  FILE* file = openLogFileForAppend(logPath.c_str());
  if (file != nullptr) return file;
  // The first path failed for good: later lines go to the fallback without trying it again.
  logPath = fallbackPath;
  return openLogFileForAppend(logPath.c_str());
}

std::string localTimeStamp(time_t when) {
  struct tm local;
  localtime_r(&when, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  return stamp;
}
