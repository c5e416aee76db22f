#pragma once
// The one way the system and the platform open the files they write: log files, shared
// directories such as /tmp among their homes, and the generator's scripts. A path counts only
// when it names a regular file or nothing yet: a symbolic link there is never followed (nor a
// dangling one's target created), and a FIFO, a device or a directory there is refused without
// blocking on it. Each such path is a file that cannot be opened, so the caller's own rule for
// that case applies. Every file is opened close-on-exec.
#include <cstdio>

#include "platform/KQPlatformExport.h"

namespace kqfile {

// Opens path for appending, created with mode 0640 when missing. A descriptor, or -1.
KQ_PLATFORM_EXPORT int openForAppend(const char* path);

// The same as a stream in mode "a+". Null when it cannot be opened.
KQ_PLATFORM_EXPORT FILE* openStreamForAppend(const char* path);

// Creates path, or empties the regular file there, as a stream in mode "w" (a new file gets
// mode 0666 less the umask, as with fopen). Null when it cannot be opened.
KQ_PLATFORM_EXPORT FILE* createStream(const char* path);

}  // namespace kqfile
