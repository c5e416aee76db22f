// The instance log's path, the machine name and the debug-log binding, from the focused
// instance.
#include "runtime/InstanceLog.h"

#include "platform/KQPlatformInfo.h"
#include "runtime/LogFile.h"

namespace {

std::string focusedLogDirectory() {
  const char* focus = KQPI_Focus::getFocus();
  // With no focus the event manager is not consulted and the fallback directory is used.
  if (isTaken(focus)) {
    KQPI_EventManager manager;
    manager.setFocus(focus);
    const char* directory = manager.getLogFilesDirectory();
    if (isTaken(directory)) return directory;
  }
  return kInstanceFallbackDirectory;
}

}  // namespace

std::string instanceLogPath(const char* dir, const char* fileName) {
  // With both given, no focused instance is looked up; with dir null and no focus the result is
  // "/tmp/KqSimInstall".
  if (isTaken(dir) && isTaken(fileName)) return std::string(dir) + "/" + fileName;
  std::string directory = isTaken(dir) ? dir : focusedLogDirectory();
  std::string name = isTaken(fileName) ? fileName : kInstanceLogName;
  return directory + "/" + name;
}

std::string machineHostName() {
  KqUtsName record;
  // On failure the record's fields were never filled, so they are not read.
  if (mduname(&record) != 0) return kUnknownHostName;
  return record.nodename;
}

bool bindInstanceDebugLog(EvDebug& log, EvDebugFileInstance& file, const char* logName) {
  if (!isTaken(KQPI_Focus::getFocus())) return false;
  log.initialize(&file, EvDebug::getLogId(logName), 0, false, "");
  return true;
}
