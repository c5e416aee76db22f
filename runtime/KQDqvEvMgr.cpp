// Each logIt opens the log, writes one line and closes it again, unless a named debug log is
// bound.
#include "runtime/KQDqvEvMgr.h"

#include <cstring>

#include "runtime/InstanceLog.h"
#include "runtime/KQProcessInfo.h"
#include "runtime/LogFile.h"

KQDqvEvMgr::KQDqvEvMgr() = default;

KQDqvEvMgr::~KQDqvEvMgr() { close(); }

void KQDqvEvMgr::close() {
  if (file_ != nullptr) {
    fclose(file_);
    file_ = nullptr;
  }
  // Clearing the path makes the next open rebuild it from the current focus.
  logPath_.clear();
}

int KQDqvEvMgr::setEventInfo(const char* dir, const char* fileName) {
  logPath_ = instanceLogPath(dir, fileName);
  return 0;
}

bool KQDqvEvMgr::open() {
  // A path set by setEventInfo is reused; otherwise it is built from the focus, and
  // openLogFileOrFallback is given the fixed "/tmp/KqSimInstall" as its fallback.
  if (logPath_.empty()) setEventInfo(nullptr, nullptr);
  file_ = openLogFileOrFallback(logPath_, std::string(kInstanceFallbackDirectory) + "/" + kInstanceLogName);
  if (file_ == nullptr) {
    close();
    return false;
  }
  return true;
}

void KQDqvEvMgr::setEvDbgLogFile(const char* logName) {
  if (bindInstanceDebugLog(debugLog_, debugLogFile_, logName)) debugLogMode_ = true;
}

void KQDqvEvMgr::writeDebugLogLine(const char* where, const char* severity, const char* message) {
  // "Info" maps to debug level 1 and "Minor" to 2; any other severity goes at level -1 with its
  // name put before the message, e.g. "Major disk full".
  if (strcmp(severity, "Info") == 0) {
    debugLog_.DebugLvl(where, 1, "%s", message);
  } else if (strcmp(severity, "Minor") == 0) {
    debugLog_.DebugLvl(where, 2, "%s", message);
  } else {
    std::string text = std::string(severity) + " " + message;
    debugLog_.DebugLvl(where, -1, "%s", text.c_str());
  }
}

void KQDqvEvMgr::logIt(const char* where, const char* type, const char* severity, const char* message, char end) {
  message = skipLeadingNewlines(message);
  if (debugLogMode_) {
    writeDebugLogLine(where, severity, message);
    return;
  }
  // Without a bound debug log each line needs open to succeed; when it fails the line is dropped.
  if (!open()) return;

  int pid = static_cast<int>(GetCurrentProcessId());
  int tid = static_cast<int>(GetCurrentThreadId());
  std::string stamp = localTimeStamp(mdtime(nullptr));
  std::string hostName = machineHostName();
  const char* host = hostName.c_str();

  fprintf(file_, "%s %d %d %s@%s %s %s %s", stamp.c_str(), pid, tid, where, host, type, severity, message);
  if (end != 0) fputc(end, file_);

  // fclose is called directly rather than close(), so logPath_ is kept and the next logIt reopens
  // the same file.
  fclose(file_);
  file_ = nullptr;
}
