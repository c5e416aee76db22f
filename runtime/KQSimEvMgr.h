#pragma once
#include <string>

#include "platform/EvDebug.h"
#include "platform/EvEvent.h"
#include "platform/KQPlatformInfo.h"
#include "runtime/KQExport.h"

// Event and debug-log manager of the installation-manager side. Its debug lines go to its debug
// channel (Error always, Debug and logInToFile only while the debug flag is set); logIt writes
// one line to the log file set by setEventInfo, or to a named platform debug log once one is
// bound.
class KQ_EXPORT KQSimEvMgr : public KQPI_Focus {
 public:
  KQSimEvMgr();
  explicit KQSimEvMgr(EvEvent* eventHandle);
  ~KQSimEvMgr() override;
  KQSimEvMgr(const KQSimEvMgr&) = delete;
  KQSimEvMgr& operator=(const KQSimEvMgr&) = delete;

  void Init();

  void debugOn() { debug_ = true; }
  void debugOff() { debug_ = false; }
  bool getDebug() const { return debug_; }

  // The formatted text is cut to kDebugTextSize - 1 characters.
  void Error(const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void Debug(const char* function, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void Debug(const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // Hands "<function>: <formatted text>" to Debug; the text is first cut to kFileTextSize - 1.
  void logInToFile(const char* function, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void logInToFile(const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));

  void setEvDbgLogFile(const char* logName);
  int setEventInfo(const char* dir, const char* fileName);
  void logIt(const char* function, const char* severity, const char* message, char end);

  static constexpr int kDebugTextSize = 2048;
  static constexpr int kFileTextSize = 10240;
  static constexpr int kTextBufferSize = 1024;

 private:
  EvEvent* eventHandle_ = nullptr;
  EvEvent debugChannel_;
  char textBuffer_[kTextBufferSize] = {};
  bool debug_ = true;
  bool debugLogOpen_ = false;
  std::string logPath_;
  std::string hostName_;
  std::string fallbackDirectory_;
  EvDebug namedDebugLog_;
  EvDebugFileInstance debugLogFile_;
};
