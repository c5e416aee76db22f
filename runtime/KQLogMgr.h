#pragma once
// Logging of the configuration generator's runs (PopulateAppConf).
#include <cstdio>
#include <string>

#include "runtime/KQExport.h"

// Log-file manager of the configuration generator: one line per logIt call, appended to a file
// that is opened for that line and closed again at once.
class KQ_EXPORT KQLogMgr {
 public:
  KQLogMgr();
  ~KQLogMgr();
  KQLogMgr(const KQLogMgr&) = delete;
  KQLogMgr& operator=(const KQLogMgr&) = delete;

  int setEventInfo(const char* dir, const char* fileName);
  bool open();
  void close();
  std::string getEventFile() const { return logPath_; }
  void logIt(const char* where, const char* type, const char* severity, const char* message, char end);

  static constexpr const char* kDefaultDirectory = "/tmp";
  static constexpr const char* kDefaultFileName = "DOVedareZizizAzeziRovuri.log";

 private:
  std::string logPath_;
  FILE* file_ = nullptr;
};
