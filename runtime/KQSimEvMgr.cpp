// The debug-channel members of KQSimEvMgr and its logIt; the event members are in
// KQSimEvMgrEvents.cpp.
#include "runtime/KQSimEvMgr.h"

#include <cstdarg>
#include <cstdio>

#include "platform/KqFile.h"
#include "runtime/InstanceLog.h"
#include "runtime/KQProcessInfo.h"
#include "runtime/LogFile.h"

namespace {

// Formats into the buffer, cutting what does not fit; an encoding error leaves it empty.
template <std::size_t N>
void formatInto(char (&buffer)[N], const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));

template <std::size_t N>
void formatInto(char (&buffer)[N], const char* format, va_list arguments) {
  // vsnprintf writes at most N - 1 characters and the terminator; a negative result means an
  // encoding error, after which the buffer is made empty rather than read as it stands.
  if (vsnprintf(buffer, N, format, arguments) < 0) buffer[0] = '\0';
}

}  // namespace

// va_start has to run in the variadic member itself, so only a macro can share these lines.
#define FORMAT_VARIADIC_INTO(buffer, format) \
  do {                                       \
    va_list arguments;                       \
    va_start(arguments, format);             \
    formatInto(buffer, format, arguments);   \
    va_end(arguments);                       \
  } while (0)

KQSimEvMgr::KQSimEvMgr() { Init(); }

// The handle is only stored; the destructor drops the pointer without destroying it.
KQSimEvMgr::KQSimEvMgr(EvEvent* eventHandle) : eventHandle_(eventHandle) { Init(); }

KQSimEvMgr::~KQSimEvMgr() {
  // Only a log bound through setEvDbgLogFile is closed; while the flag is false namedDebugLog_ is
  // left alone.
  if (debugLogOpen_) namedDebugLog_.CloseLogFile(true);
  eventHandle_ = nullptr;  // not ours to destroy
}

void KQSimEvMgr::Init() { debugLogOpen_ = false; }

void KQSimEvMgr::Error(const char* function, const char* format, ...) {
  char text[kDebugTextSize];
  FORMAT_VARIADIC_INTO(text, format);
  // The formatted text is passed through "%s", so any '%' it contains is not read as a directive a
  // second time.
  debugChannel_.Error(function, "%s", text);
}

void KQSimEvMgr::Debug(const char* function, int level, const char* format, ...) {
  // The flag is checked before formatting, so with debugging off no vsnprintf runs at all.
  if (!debug_) return;
  char text[kDebugTextSize];
  FORMAT_VARIADIC_INTO(text, format);
  debugChannel_.DebugLvl(function, level, "%s", text);
}

void KQSimEvMgr::Debug(const char* function, const char* format, ...) {
  if (!debug_) return;
  char text[kDebugTextSize];
  FORMAT_VARIADIC_INTO(text, format);
  debugChannel_.Debug(function, "%s", text);
}

void KQSimEvMgr::logInToFile(const char* function, int level, const char* format, ...) {
  char text[kFileTextSize];
  FORMAT_VARIADIC_INTO(text, format);
  std::string line = std::string(function) + ": " + text;
  // Though text may hold up to 10239 characters, Debug formats this line again into its own
  // kDebugTextSize buffer, so what reaches the channel is cut to 2047 characters, the "<function>:
  // " prefix included, and nothing arrives while debug_ is false.
  Debug(function, level, "%s", line.c_str());
}

void KQSimEvMgr::logInToFile(const char* function, const char* format, ...) {
  char text[kFileTextSize];
  FORMAT_VARIADIC_INTO(text, format);
  std::string line = std::string(function) + ": " + text;
  Debug(function, "%s", line.c_str());
}

void KQSimEvMgr::setEvDbgLogFile(const char* logName) {
  // A failed bind leaves debugLogOpen_ as it was; nothing in this member ever sets it back to
  // false.
  if (bindInstanceDebugLog(namedDebugLog_, debugLogFile_, logName)) debugLogOpen_ = true;
}

int KQSimEvMgr::setEventInfo(const char* dir, const char* fileName) {
  logPath_ = instanceLogPath(dir, fileName);
  return 0;
}

void KQSimEvMgr::logIt(const char* function, const char* severity, const char* message, char end) {
  std::string stamp = localTimeStamp(mdtime(nullptr));
  message = skipLeadingNewlines(message);
  if (debugLogOpen_) {
    // The bound log gets the stamp, the fixed type "Status", the severity and the message; pid,
    // tid and host are left out, and end is not written.
    std::string text = stamp + " " + "Status" + " " + severity + " " + message;
    namedDebugLog_.Debug(function, "%s", text.c_str());
    return;
  }

  // No derived default and no fallback: without a path set, nothing is written.
  if (logPath_.empty()) return;
  // Both ids are cut to int for the "%d" fields of the line.
  int pid = static_cast<int>(GetCurrentProcessId());
  int tid = static_cast<int>(GetCurrentThreadId());
  // Opened for this line only and closed again below, so no stream is held between calls.
  FILE* file = kqfile::openStreamForAppend(logPath_.c_str());
  if (file == nullptr) return;
  std::string hostName = machineHostName();
  const char* host = hostName.c_str();

  // Line layout: pid, tid, stamp, function@host, "Status", severity, message, each separated by
  // one blank.
  fprintf(file, "%d %d %s %s@%s %s %s %s", pid, tid, stamp.c_str(), function, host, "Status", severity, message);
  // An end of 0 means the line gets no terminator, and the next logIt continues on the same line.
  if (end != 0) fputc(end, file);
  fclose(file);
}
