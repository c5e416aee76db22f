#include "runtime/KQLogMgr.h"

#include <ctime>

#include "runtime/KQProcessInfo.h"
#include "runtime/LogFile.h"

namespace {
bool taken(const char* s) { return s != nullptr && *s != '\0'; }
}  // namespace

KQLogMgr::KQLogMgr() : fallbackDirectory_(kDefaultDirectory) {}

KQLogMgr::~KQLogMgr() { close(); }

int KQLogMgr::setEventInfo(const char* dir, const char* fileName) {
  std::string directory = taken(dir) ? dir : kDefaultDirectory;
  std::string name = taken(fileName) ? fileName : kDefaultFileName;
  logPath_ = directory + "/" + name;
  return 0;
}

bool KQLogMgr::open() {
  if (logPath_.empty()) setEventInfo(nullptr, nullptr);
  file_ = openLogFileForAppend(logPath_.c_str());
  if (file_ != nullptr) return true;
  // The first path failed for good: later lines go to the fallback without trying it again.
  logPath_ = fallbackDirectory_ + "/" + kDefaultFileName;
  file_ = openLogFileForAppend(logPath_.c_str());
  if (file_ != nullptr) return true;
  close();
  return false;
}

void KQLogMgr::close() {
  if (file_ != nullptr) {
    fclose(file_);
    file_ = nullptr;
  }
  logPath_.clear();
}

void KQLogMgr::logIt(const char* where, const char* type, const char* severity, const char* message, char end) {
  while (*message == '\n') ++message;
  if (!open()) return;

  int pid = static_cast<int>(GetCurrentProcessId());
  int tid = static_cast<int>(GetCurrentThreadId());
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);

  if (end != 0)
    fprintf(file_, "%s %d %d %s %s %s %s%c", stamp, pid, tid, where, type, severity, message, end);
  else
    fprintf(file_, "%s %d %d %s %s %s %s", stamp, pid, tid, where, type, severity, message);

  fclose(file_);
  file_ = nullptr;
}
