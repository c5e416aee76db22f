#include "platform/KQPlatformInfo.h"

#include <map>
#include <mutex>

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, KQInstanceInfo> instances;
  std::string focus;
};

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
  t_focusCopy = r.focus;
  return t_focusCopy.c_str();
}

const char* KQPI_Focus::getFocus() { return KQPlatformInfo::getFocus(); }
void KQPI_Focus::setFocus(const char* name) { KQPlatformInfo::setFocus(name); }

namespace kqstandin {

void registerInstance(const KQInstanceInfo& instance) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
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
  return it->second;
}

}  // namespace kqstandin
