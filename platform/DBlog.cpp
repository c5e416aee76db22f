// log_error: the database layer's error lines, each stamped with time, process and thread and
// the file and line that wrote it.
#include <pthread.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/DBtable.h"
#include "platform/EvLogFiles.h"
#include "platform/KQPlatformInfo.h"

namespace {

// The database layer's error lines go to this file in the focused instance's log directory,
// else in /tmp.
const char* const kErrorLogName = "KqDbError.log";

}  // namespace

void log_error(const char* file, int line, const char* format, ...) {
  char message[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format != nullptr ? format : "", args);
  va_end(args);

  std::optional<KQInstanceInfo> instance = kqstandin::focusedInstance();
  std::string directory = instance && !instance->logDirectory.empty() ? instance->logDirectory : "/tmp";
  std::string path = directory + "/" + kErrorLogName;

  time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  auto thread = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(reinterpret_cast<void*>(pthread_self())));

  char head[96];
  std::snprintf(head, sizeof head, "%s %d %u ", stamp, static_cast<int>(getpid()), thread);
  evfiles::appendToFile(path, head + std::string(file != nullptr ? file : "") + ":" + std::to_string(line) + " " +
                                  message + "\n");
}
