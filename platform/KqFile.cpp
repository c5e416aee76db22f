// How a written file is opened: without following a link or blocking on a FIFO, and kept only
// when it is a regular file.
#include "platform/KqFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kqfile {

namespace {

// Opens without following a link and without waiting for a FIFO's other end, then keeps the
// descriptor only when it is a regular file, in blocking mode again.
int openRegular(const char* path, int flags, mode_t mode) {
  if (path == nullptr) return -1;
  int fd = ::open(path, flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

FILE* asStream(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  FILE* stream = fdopen(fd, mode);
  if (stream == nullptr) ::close(fd);
  return stream;
}

}  // namespace

int openForAppend(const char* path) { return openRegular(path, O_RDWR | O_APPEND, 0640); }

FILE* openStreamForAppend(const char* path) { return asStream(openForAppend(path), "a+"); }

FILE* createStream(const char* path) {
  int fd = openRegular(path, O_WRONLY, 0666);
  // Emptied only once known to be a regular file.
  if (fd >= 0 && ftruncate(fd, 0) != 0) {
    ::close(fd);
    fd = -1;
  }
  return asStream(fd, "w");
}

}  // namespace kqfile
