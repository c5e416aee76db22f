#pragma once
// Logging and events of the installation-manager side, such as the cluster-map bookkeeping.
#include <string>

#include "platform/EvDebug.h"
#include "platform/EvEvent.h"
#include "platform/KQPlatformInfo.h"
#include "runtime/KQExport.h"

// Kind of an event raised on the external handle: 1 an info event, any other value a minor event.
typedef int simEvType;

// Event and debug-log manager of the installation-manager side. Its debug lines go to its debug
// channel (Error always, Debug and logInToFile only while the debug flag is set); logIt writes
// one line to the log file set by setEventInfo, or to a named platform debug log once one is
// bound. Its event members raise events on an external handle it never owns (only while the
// handle is ready) and mirror them as localised texts on the debug channel.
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

  EvEvent* getEventHandle() { return eventHandle_; }
  void setEventHandle(EvEvent* eventHandle) { eventHandle_ = eventHandle; }
  void eventHandler(simEvType type, unsigned long id, char* text);
  void eventHandlerError(unsigned long id);
  void eventHandlerError(unsigned long id, unsigned long n);
  void eventHandlerError(simEvType type, unsigned long id, const char* text, unsigned long n);
  void eventHandlerErrorDebug(unsigned long id);
  void eventHandlerDb(unsigned long id, const char* text);
  void eventHandlerDb(unsigned long id, const char* text, unsigned long n);
  void eventStartApp(const char* app);
  void eventEndApp(char* app);
  void eventFailedApp(char* app, unsigned long error);
  // Ends the platform's event service for the whole process.
  void terminate();

  // Raises one event on a local event, built as SendEventToGUI builds it; severity 1 info,
  // 2 critical, any other value nothing.
  void logEvent(long eventId, int severity, const char* argumentTypes, ...) __attribute__((format(printf, 4, 5)));

  static constexpr int kDebugTextSize = 2048;
  static constexpr int kFileTextSize = 10240;
  static constexpr int kTextBufferSize = 1024;

 private:
  bool handleReady() const { return eventHandle_ != nullptr && eventHandle_->getReady(); }
  void raiseOnHandle(simEvType type, unsigned long id);
  // Message id's text without arguments, in the text buffer.
  const char* messageText(unsigned long id);
  // Message id's localised text with the arguments, in the text buffer.
  template <typename... Arguments>
  const char* localisedText(unsigned long id, const Arguments&... arguments) {
    return EvGetLocText(id, textBuffer_, sizeof textBuffer_, 0, arguments...);
  }
  void debugLine(const char* text) { debugChannel_.debug("%s", text); }

  EvEvent* eventHandle_ = nullptr;
  EvEvent debugChannel_;
  char textBuffer_[kTextBufferSize] = {};
  bool debug_ = true;
  bool debugLogOpen_ = false;
  std::string logPath_;
  EvDebug namedDebugLog_;
  EvDebugFileInstance debugLogFile_;
};
