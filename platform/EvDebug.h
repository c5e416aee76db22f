#pragma once
// The platform's debug logs: channels that append one stamped line per call to a log file.
#include <cstdarg>
#include <cstddef>

// State of one named debug log, owned by whoever binds an EvDebug to it (the EvDebug only
// points at it). A record of plain fields: the owner may read them.
class EvDebugFileInstance {
 public:
  EvDebugFileInstance()
      : logId(-1),
        linesWritten(0),
        bytesWritten(0),
        debugLevel(1),
        version(1),
        failedWrites(0),
        path(newText()),
        bound(false),
        boundAt(0),
        name(newText()),
        lastWriteTime(0) {}
  ~EvDebugFileInstance() {
    delete[] path;
    delete[] name;
  }
  // It owns its two texts.
  EvDebugFileInstance(const EvDebugFileInstance&) = delete;
  EvDebugFileInstance& operator=(const EvDebugFileInstance&) = delete;

  int logId;               // id from EvDebug::getLogId; -1 while never bound
  long long linesWritten;  // lines appended to the file
  long long bytesWritten;  // bytes appended to the file
  int debugLevel;          // level written for Debug and debug lines
  int version;             // layout version of this record
  long long failedWrites;  // lines that could not be written
  char* path;              // file the lines go to; "" while unbound
  bool bound;              // an EvDebug writes through this instance
  long long boundAt;       // time of the binding (seconds since the epoch)
  char* name;              // the log's name; "" for the default log
  long long lastWriteTime; // time of the last line written (seconds since the epoch)

 private:
  static char* newText() { return new char[1]{'\0'}; }
};

// A debug-log channel. Unbound it writes to the default debug log of the focused instance's
// log directory (else "/tmp"); bound with initialize it writes to the named log's file there.
//
// Line layout: "YYYY/MM/DD HH:MM:SS pid tid level function text", one line per call, the
// function "-" when none is given. Trailing newlines of the text are dropped and newlines inside
// it are written as the two characters "\n", so every call stays one line. Error lines have the
// level -1; Debug and debug lines the instance's debug level (1 when unbound); DebugLvl lines
// the level given. Every level is written: this service filters none.
class EvDebug {
 public:
  EvDebug() = default;
  virtual ~EvDebug() = default;

  // Id of the named log: the same name always gives the same positive id. A name that is not a
  // plain file name (empty, containing "/", or starting with ".") gives 0, the default log: it
  // gets no file of its own.
  static int getLogId(const char* name);

  // Binds this channel to the log of logId through instance and records the log's name and file
  // in it. The file is the log's name in the focused instance's log directory (else "/tmp") as
  // that directory is now. options and exclusive are accepted for the callers' form; this
  // service defines none (callers pass 0, false and ""). 0 when bound; -1 when the instance is
  // null or the id was never given out (the channel stays as it was).
  int initialize(EvDebugFileInstance* instance, int logId, int options, bool exclusive, const char* prefix);

  void Error(const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void Debug(const char* function, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void DebugLvl(const char* function, int level, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void debug(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Ends the binding: the instance is marked unbound and this channel writes to the default
  // debug log again. Files are opened for each line, so nothing stays open in any case; the flag
  // is accepted for the callers' form (they pass true).
  void CloseLogFile(bool release);

 private:
  void writeLine(const char* function, int level, const char* format, va_list arguments)
      __attribute__((format(printf, 4, 0)));

  EvDebugFileInstance* instance_ = nullptr;
};
