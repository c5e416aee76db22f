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
