#pragma once
// Logging of the job-action bookkeeping (PopulateActivity), in the instance's log directory.
#include <cstdio>
#include <string>

#include "platform/EvDebug.h"
#include "platform/KQPlatformInfo.h"
#include "runtime/KQExport.h"

// Log-file manager of the job-activity seeder: one line per logIt call, appended to a file that
// is opened for that line and closed again, with the machine name after the function name. Once
// bound to a named platform debug log (setEvDbgLogFile while an instance is in focus) it writes
// there instead, for the rest of its life.
class KQ_EXPORT KQDqvEvMgr : public KQPI_Focus {
 public:
  KQDqvEvMgr();
  ~KQDqvEvMgr() override;
  KQDqvEvMgr(const KQDqvEvMgr&) = delete;
  KQDqvEvMgr& operator=(const KQDqvEvMgr&) = delete;

  void close();
  bool open();
  void setEvDbgLogFile(const char* logName);
  int setEventInfo(const char* dir, const char* fileName);
  std::string getEventFile() const { return logPath_; }
  void logIt(const char* where, const char* type, const char* severity, const char* message, char end);

 private:
  void writeDebugLogLine(const char* where, const char* severity, const char* message);

  std::string logPath_;
  FILE* file_ = nullptr;
  EvDebug debugLog_;
  EvDebugFileInstance debugLogFile_;
  bool debugLogMode_ = false;
};
