// The three log managers when something else sits at their log path: nothing is written
// through it, no line (even one longer than a pipe holds) waits on it, and the manager's own
// fallback rule applies as for any file that cannot be opened. Several paths are the fixed
// names under the shared /tmp: whatever a run left there is set aside and put back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/KQPlatformInfo.h"
#include "runtime/KQDqvEvMgr.h"
#include "runtime/KQLogMgr.h"
#include "runtime/KQSimEvMgr.h"
#include "support/ChildRun.h"
#include "support/PlantedPath.h"
#include "support/SetAsideFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGeneratorLog = "/tmp/DOVedareZizizAzeziRovuri.log";
const fs::path kInstallLog = "/tmp/KqSimInstall";
const fs::path kSeederLog = "/tmp/populateServer.txt";

// Longer than a pipe's buffer: a writer that opened a FIFO nobody reads would wait forever.
const std::string kLongMessage(100 * 1024, 'm');

struct Case {
  const char* what;
  fs::path planted;                             // "" = "gen.log" in the test's directory
  fs::path fallback;                            // where the line goes instead; "" = nowhere
  std::function<void(const fs::path&)> write;  // one line, given the test's directory
};

const Case kCases[] = {
    {"KQLogMgr at a path it was given", "", kGeneratorLog,
     [](const fs::path& dir) {
       KQLogMgr log;
       log.setEventInfo(dir.c_str(), "gen.log");
       log.logIt("PopulateAppConf::populate", "Event", "Critical", kLongMessage.c_str(), '\n');
     }},
    {"KQLogMgr at its default path", kGeneratorLog, "",
     [](const fs::path&) { KQLogMgr().logIt("PopulateAppConf::populate", "Event", "Critical", kLongMessage.c_str(), '\n'); }},
    {"KQDqvEvMgr at the seeder's file", kSeederLog, kInstallLog,
     [](const fs::path&) {
       KQDqvEvMgr log;
       log.setEventInfo(nullptr, "populateServer.txt");
       log.logIt("PopulateActivity:populateServer", "Event", "Critical", kLongMessage.c_str(), '\n');
     }},
    {"KQDqvEvMgr at its default path", kInstallLog, "",
     [](const fs::path&) { KQDqvEvMgr().logIt("f", "Event", "Critical", kLongMessage.c_str(), '\n'); }},
    {"KQSimEvMgr at a path it was given", "", "",
     [](const fs::path& dir) {
       KQSimEvMgr log;
       log.setEventInfo(dir.c_str(), "gen.log");
       log.logIt("f", "Critical", kLongMessage.c_str(), '\n');
     }},
};

class LogManagerPaths : public ::testing::Test {
 protected:
  void SetUp() override { kqstandin::clearInstances(); }
  void TearDown() override { removeFixedNames(); }
  static void removeFixedNames() {
    for (const fs::path& file : {kGeneratorLog, kInstallLog, kSeederLog}) fs::remove_all(file);
  }
  SetAsideFile generator_{kGeneratorLog};
  SetAsideFile install_{kInstallLog};
  SetAsideFile seeder_{kSeederLog};
};

TEST_F(LogManagerPaths, NothingIsWrittenThroughOrWaitsAndTheFallbackRuleApplies) {
  for (const Case& c : kCases) {
    for (Planted kind : allPlantedKinds()) {
      SCOPED_TRACE(std::string(c.what) + " is a " + plantedName(kind));
      TempDir dir;
      fs::path at = c.planted.empty() ? dir.path() / "gen.log" : c.planted;
      {
        PlantedPath planted(kind, at, dir.path());
        std::optional<int> ended = runInChild([&] {
          c.write(dir.path());
          return 0;
        });
        EXPECT_EQ(ended, 0) << "nothing: the line did not return";
        EXPECT_TRUE(planted.untouched());
      }
      if (!c.fallback.empty()) {
        std::vector<std::string> lines = readLines(c.fallback);
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_TRUE(!lines.empty() && lines[0].find(" Critical " + kLongMessage) != std::string::npos);
      }
      removeFixedNames();
    }
  }
}

}  // namespace
