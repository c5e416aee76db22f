// The process-wide names of the debug logs, the binding of a channel to its log's file, and the
// line each call writes.
#include "platform/EvDebug.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>

#include "platform/EvLogFiles.h"

namespace {

// Names of the logs given out by getLogId, process-wide; id 0 is the default log.
struct LogNames {
  // The mutex guards both maps, which are kept as mirror images of each other: every name has one
  // id and every id one name.
  std::mutex mutex;
  std::map<std::string, int> idByName;
  std::map<int, std::string> nameById;
};

// A function-local static is built on first use, and C++ makes that first construction
// thread-safe, so getLogId works even before any other static of this file is ready.
LogNames& logNames() {
  static LogNames names;
  return names;
}

// The name of an id given out, "" for the default log; false for an id never given out.
bool nameOfLog(int logId, std::string& name) {
  // Id 0, the default log, is answered without taking the lock and without touching the maps.
  if (logId == 0) {
    name.clear();
    return true;
  }
  LogNames& names = logNames();
  std::lock_guard<std::mutex> lock(names.mutex);
  auto it = names.nameById.find(logId);
  if (it == names.nameById.end()) return false;
  name = it->second;
  return true;
}

// The copy is made with new[] so that it matches the delete[] in EvDebugFileInstance's destructor
// and in initialize.
char* copyText(const std::string& text) {
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

std::string defaultLogPath() { return evfiles::logDirectory() + "/" + evfiles::kDefaultDebugFileName; }

// The text as one line: trailing newlines dropped, inner ones written as "\n".
std::string oneLine(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
  std::string line;
  line.reserve(end);
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n')
      line += "\\n";
    else if (text[i] == '\r')
      line += "\\r";
    else
      line += text[i];
  }
  return line;
}

// vsnprintf consumes a va_list, so the length is measured on a copy and the real list is kept for
// the write. The buffer holds one more byte for the terminator, which is then cut off: "%d" with
// 42 measures 2, writes into 3 bytes and resizes to 2. A length of zero or below covers both empty
// output and a formatting error.
std::string formatted(const char* format, va_list arguments) {
  if (format == nullptr) return "";
  va_list measure;
  va_copy(measure, arguments);
  int length = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return "";
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  vsnprintf(text.data(), text.size(), format, arguments);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

// Names that are not plain file names are answered with 0 and are never recorded.
int EvDebug::getLogId(const char* name) {
  if (!evfiles::isPlainFileName(name)) return 0;
  LogNames& names = logNames();
  std::lock_guard<std::mutex> lock(names.mutex);
  auto it = names.idByName.find(name);
  if (it != names.idByName.end()) return it->second;
  // Names are never removed, so the size plus one gives unused ids in the order names first
  // arrive: the third distinct name gets 3.
  int id = static_cast<int>(names.idByName.size()) + 1;
  names.idByName.emplace(name, id);
  names.nameById.emplace(id, name);
  return id;
}

int EvDebug::initialize(EvDebugFileInstance* instance, int logId, int, bool, const char*) {
  std::string name;
  // Both failures return before the instance or the channel is touched.
  if (instance == nullptr || !nameOfLog(logId, name)) return -1;
  std::string path = name.empty() ? defaultLogPath() : evfiles::logDirectory() + "/" + name;

  // The old texts are freed only after both copies exist.
  char* newPath = copyText(path);
  char* newName = copyText(name);
  delete[] instance->path;
  delete[] instance->name;
  instance->path = newPath;
  instance->name = newName;
  instance->logId = logId;
  instance->bound = true;
  instance->boundAt = static_cast<long long>(time(nullptr));
  // The channel only points at the instance, so the owner must keep it alive until CloseLogFile or
  // until the channel is gone.
  instance_ = instance;
  return 0;
}

void EvDebug::CloseLogFile(bool) {
  // Calling it again when already unbound only clears a null pointer.
  if (instance_ != nullptr) instance_->bound = false;
  instance_ = nullptr;
}

// The line is built once. When unbound, the append result is ignored and no counters exist to
// update. When bound, a failed write counts in failedWrites. A written one adds its full length,
// newline included, to bytesWritten.
void EvDebug::writeLine(const char* function, int level, const char* format, va_list arguments) {
  std::string line = evfiles::lineStamp() + " " + std::to_string(level) + " " +
                     (function != nullptr && function[0] != '\0' ? function : "-") + " " +
                     oneLine(formatted(format, arguments)) + "\n";
  if (instance_ == nullptr) {
    evfiles::appendToFile(defaultLogPath(), line);
    return;
  }
  if (!evfiles::appendToFile(instance_->path, line)) {
    ++instance_->failedWrites;
    return;
  }
  ++instance_->linesWritten;
  instance_->bytesWritten += static_cast<long long>(line.size());
  instance_->lastWriteTime = static_cast<long long>(time(nullptr));
}

void EvDebug::Error(const char* function, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(function, -1, format, arguments);
  va_end(arguments);
}

void EvDebug::Debug(const char* function, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(function, instance_ != nullptr ? instance_->debugLevel : 1, format, arguments);
  va_end(arguments);
}

void EvDebug::DebugLvl(const char* function, int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(function, level, format, arguments);
  va_end(arguments);
}

// With no function given, writeLine puts "-" in the function field.
void EvDebug::debug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(nullptr, instance_ != nullptr ? instance_->debugLevel : 1, format, arguments);
  va_end(arguments);
}
