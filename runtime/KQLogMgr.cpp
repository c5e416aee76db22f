// One stamped line per logIt, appended to the log file or, when it cannot be opened, to the
// fallback in /tmp.
#include "runtime/KQLogMgr.h"

#include <ctime>

#include "runtime/KQProcessInfo.h"
#include "runtime/LogFile.h"

KQLogMgr::KQLogMgr() = default;

KQLogMgr::~KQLogMgr() { close(); }

int KQLogMgr::setEventInfo(const char* dir, const char* fileName) {
  // A null or empty dir or fileName falls back to the class default, so setEventInfo("/var/log",
  // nullptr) gives "/var/log/" followed by kDefaultFileName.
  std::string directory = isTaken(dir) ? dir : kDefaultDirectory;
  std::string name = isTaken(fileName) ? fileName : kDefaultFileName;
  logPath_ = directory + "/" + name;
  return 0;
}

bool KQLogMgr::open() {
  // With no path set, the default directory and name are used; a failed open replaces the caller's
  // path with that default for good.
  if (logPath_.empty()) setEventInfo(nullptr, nullptr);
  file_ = openLogFileOrFallback(logPath_, std::string(kDefaultDirectory) + "/" + kDefaultFileName);
  if (file_ != nullptr) return true;
  // Neither path opened: close clears logPath_, so the next logIt starts over from the default
  // path.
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
  // Leading '\n' characters would otherwise split the line between the severity and the message.
  message = skipLeadingNewlines(message);
  if (!open()) return;

  int pid = static_cast<int>(GetCurrentProcessId());
  int tid = static_cast<int>(GetCurrentThreadId());
  std::string stamp = localTimeStamp(time(nullptr));

  fprintf(file_, "%s %d %d %s %s %s %s", stamp.c_str(), pid, tid, where, type, severity, message);
  if (end != 0) fputc(end, file_);

  // Closed after every line while logPath_ is kept, so the next logIt reopens the same file.
  fclose(file_);
  file_ = nullptr;
}
