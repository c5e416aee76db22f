// The log directory, the line stamp and the single-write append of the event and debug-log
// services.
#include "platform/EvLogFiles.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/KQPlatformInfo.h"
#include "platform/KqFile.h"

namespace evfiles {

// The manager's returned text lives only as long as manager, so it is copied into the returned
// string before manager goes out of scope.
std::string logDirectory() {
  KQPI_EventManager manager;
  const char* directory = manager.getLogFilesDirectory();
  return directory != nullptr ? directory : "/tmp";
}

bool isPlainFileName(const char* name) {
  if (name == nullptr || name[0] == '\0' || name[0] == '.') return false;
  for (const char* c = name; *c != '\0'; ++c)
    if (*c == '/') return false;
  return true;
}

// localtime_r fills the local struct rather than shared static storage, so concurrent callers do
// not overwrite each other's time.
std::string lineStamp() {
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  return std::string(stamp) + " " + std::to_string(static_cast<int>(getpid())) + " " +
         std::to_string(static_cast<int>(gettid()));
}

bool appendToFile(const std::string& path, const std::string& text) {
  int fd = kqfile::openForAppend(path.c_str());
  if (fd < 0) return false;
  const char* data = text.data();
  std::size_t left = text.size();
  bool written = true;
  // A short write moves data forward and the loop writes the rest; EINTR retries the same bytes,
  // and a zero result counts as failure so the loop cannot spin forever.
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
  return written;
}

}  // namespace evfiles
