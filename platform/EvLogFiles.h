#pragma once
// Where the event and debug-log services put their files, and how they write them.
#include <string>

namespace evfiles {

// File of the raised events, one line per event.
constexpr const char* kEventsFileName = "EvEvents.log";
// File of the debug lines of a channel bound to no named log (or to a name that is not a
// plain file name).
constexpr const char* kDefaultDebugFileName = "EvDebug.log";

// The focused instance's log directory, else "/tmp".
std::string logDirectory();

// True when name can be a file of its own in the log directory: not empty, no "/", and not
// starting with "." (so neither "..", nor a hidden file, nor a path leaving the directory).
bool isPlainFileName(const char* name);

// "YYYY/MM/DD HH:MM:SS pid tid": local time, process id and the calling thread's id.
std::string lineStamp();

// Appends text to the file with one write, so lines of several threads or processes never
// interleave. The file is opened as every log file is (see KqFile.h). False when it cannot be
// opened or written.
bool appendToFile(const std::string& path, const std::string& text);

}  // namespace evfiles
