#pragma once
// The platform's information: the installation instances and the focus, log directories, the
// central server and the machine name.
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

// Event-service information of the focused instance.
class KQPI_EventManager : public KQPI_Base {
 public:
  // Focuses the whole process on the instance, as KQPlatformInfo::setFocus does.
  void setFocus(const char* name) { KQPlatformInfo::setFocus(name); }
  // The focused instance's log directory; null when no registered instance is focused or it
  // has none. The text lives as long as this object and until the next call.
  const char* getLogFilesDirectory();

 private:
  std::string directory_;
};

// Information about the central server of the focused instance.
class KQPI_TrovServer : public KQPI_Base {
 public:
  // Focuses the whole process on the instance, as KQPI_EventManager::setFocus does.
  void setFocus(const char* name) { KQPlatformInfo::setFocus(name); }
  // The id of the managed domain; 0 when it cannot be read (no registered instance is focused,
  // or the id does not fit an int).
  int getDidiZediId();
};

// Machine identification record filled by mduname: five NUL-terminated texts of 257 bytes
// each, so the machine (node) name starts at byte 257.
struct KqUtsName {
  static constexpr int kFieldSize = 257;
  char sysname[kFieldSize];
  char nodename[kFieldSize];
  char release[kFieldSize];
  char version[kFieldSize];
  char machine[kFieldSize];
};

// Fills the record from the operating system. 0 on success, -1 when the record is null or the
// system cannot tell (the record is then left unchanged).
int mduname(KqUtsName* record);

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
