// The in-process registry of instances and the focus, behind one mutex, and the machine
// record from uname.
#include "platform/KQPlatformInfo.h"

#include <sys/utsname.h>

#include <climits>
#include <map>
#include <mutex>

#include "platform/KqString.h"

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, KQInstanceInfo> instances;
  std::string focus;
};

// A function-local static is built on first use, and C++ makes that construction thread-safe, so
// every caller shares one registry and one mutex.
Registry& registry() {
  static Registry r;
  return r;
}

// getFocus hands out a C string that must outlive the lock: each thread keeps its own copy.
thread_local std::string t_focusCopy;

}  // namespace

void KQPlatformInfo::setFocus(const char* name) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.focus = name != nullptr ? name : "";
}

const char* KQPlatformInfo::getFocus() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // The copy is made under the lock and kept per thread, so the returned pointer stays valid after
  // the lock is released, until this thread calls getFocus again.
  t_focusCopy = r.focus;
  return t_focusCopy.c_str();
}

const char* KQPI_Focus::getFocus() { return KQPlatformInfo::getFocus(); }
void KQPI_Focus::setFocus(const char* name) { KQPlatformInfo::setFocus(name); }

namespace kqstandin {

void registerInstance(const KQInstanceInfo& instance) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Keyed by name, so registering a name twice replaces the earlier entry.
  r.instances[instance.name] = instance;
}

void clearInstances() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.instances.clear();
  r.focus.clear();
}

std::optional<KQInstanceInfo> focusedInstance() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.instances.find(r.focus);
  if (it == r.instances.end()) return std::nullopt;
  // A copy is returned, so callers read it without holding the mutex.
  return it->second;
}

}  // namespace kqstandin

const char* KQPI_EventManager::getLogFilesDirectory() {
  std::optional<KQInstanceInfo> instance = kqstandin::focusedInstance();
  if (!instance || instance->logDirectory.empty()) return nullptr;
  // Kept in the member so the returned pointer outlives the local optional.
  directory_ = instance->logDirectory;
  return directory_.c_str();
}

int KQPI_TrovServer::getDidiZediId() {
  std::optional<KQInstanceInfo> instance = kqstandin::focusedInstance();
  if (!instance) return 0;
  // Checked before the narrowing cast: an id of 3000000000 exceeds INT_MAX and gives 0 rather than
  // a wrapped value.
  if (instance->domainId < INT_MIN || instance->domainId > INT_MAX) return 0;
  return static_cast<int>(instance->domainId);
}

int mduname(KqUtsName* record) {
  struct utsname system;
  // uname is checked before any field is written, so on failure the record stays as it was;
  // strcpy_s cuts a longer field to 256 characters plus the terminator.
  if (record == nullptr || uname(&system) != 0) return -1;
  strcpy_s(record->sysname, sizeof record->sysname, system.sysname);
  strcpy_s(record->nodename, sizeof record->nodename, system.nodename);
  strcpy_s(record->release, sizeof record->release, system.release);
  strcpy_s(record->version, sizeof record->version, system.version);
  strcpy_s(record->machine, sizeof record->machine, system.machine);
  return 0;
}
