#pragma once
#include <optional>
#include <string>

// Installation instances of the suite on this machine and the one in focus. The real platform
// reads them from its registry of installed instances; this stand-in keeps them in process, and
// only hosts and tests fill it (through kqstandin below), never the system's own code.
struct KQInstanceInfo {
  std::string name;
  std::string logDirectory;    // empty: the instance has none
  long long domainId = 0;      // id of the managed domain (DidiZedi); 0 when it cannot be read
  std::string databasePath;    // the instance's database file
};

class KQPlatformInfo {
 public:
  static void setFocus(const char* name);
  static const char* getFocus();
};

// Base of the platform's information classes.
class KQPI_Base {
 public:
  virtual ~KQPI_Base() = default;
};

// Base of the log managers that write into the focused instance's log directory.
class KQPI_Focus {
 public:
  virtual ~KQPI_Focus() = default;
  // The focused instance's name, "" when none.
  static const char* getFocus();
  static void setFocus(const char* name);
};

namespace kqstandin {

// Adds or replaces an instance.
void registerInstance(const KQInstanceInfo& instance);
// Forgets every instance and the focus.
void clearInstances();
// The focused instance, when one is focused and registered.
std::optional<KQInstanceInfo> focusedInstance();

}  // namespace kqstandin
