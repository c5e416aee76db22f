// These cases must write the fixed names under the shared /tmp; they keep whatever a run left
// there and put it back, and they run under the lock of the tests that write there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/KQPlatformInfo.h"
#include "runtime/KQDqvEvMgr.h"
#include "support/SetAsideFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFallbackLog = "/tmp/KqSimInstall";
// Both names are fixed, so every run on the machine shares these two files.
const fs::path kSeederLog = "/tmp/populateServer.txt";

class KQDqvEvMgrTmp : public ::testing::Test {
 protected:
  // With no instance registered, none can supply a log directory, so the derived paths fall to
  // /tmp.
  void SetUp() override { kqstandin::clearInstances(); }
  SetAsideFile fallback_{kFallbackLog};
  SetAsideFile seeder_{kSeederLog};
  TempDir dir_;
};

TEST_F(KQDqvEvMgrTmp, SeederFileWithoutAFocusedInstanceIsUnderTmp) {
  KQDqvEvMgr log;
  // A null directory with no instance log directory puts the file under /tmp under the given name.
  log.setEventInfo(nullptr, "populateServer.txt");
  log.logIt("PopulateActivity:populateServer", "Event", "Critical", "seeded", '\n');
  EXPECT_EQ(kSeederLog.string(), log.getEventFile());
  std::vector<std::string> lines = readLines(kSeederLog);
  ASSERT_EQ(1u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find(" Event Critical seeded"));
}

TEST_F(KQDqvEvMgrTmp, FallsBackForGoodWhenThePathCannotBeOpened) {
  // A directory below a regular file cannot exist, whoever runs the test.
  std::ofstream(dir_.path() / "plain") << "x";
  KQDqvEvMgr log;
  // The parent of this path is a regular file, so the open fails and the manager switches to the
  // fallback. The second line goes straight there, without trying the first path again.
  log.setEventInfo((dir_.path() / "plain" / "sub").c_str(), "x.log");
  log.logIt("f", "Event", "Critical", "one", '\n');
  EXPECT_EQ(kFallbackLog.string(), log.getEventFile());
  log.logIt("f", "Event", "Critical", "two", '\n');

  std::vector<std::string> lines = readLines(kFallbackLog);
  ASSERT_EQ(2u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find(" Event Critical one"));
  EXPECT_NE(std::string::npos, lines[1].find(" Event Critical two"));
}

TEST_F(KQDqvEvMgrTmp, SymbolicLinkIsNotFollowed) {
  fs::path target = dir_.path() / "target";
  std::ofstream(target) << "untouched";
  // A link at the log path is refused, not followed, and counts as a failed open, so the line
  // lands in the fallback file.
  fs::create_symlink(target, dir_.path() / "link.log");

  KQDqvEvMgr log;
  log.setEventInfo(dir_.path().c_str(), "link.log");
  log.logIt("f", "Event", "Critical", "planted", '\n');
  EXPECT_EQ("untouched", readFile(target));
  EXPECT_EQ(kFallbackLog.string(), log.getEventFile());
  EXPECT_NE(std::string::npos, readFile(kFallbackLog).find("planted"));
}

TEST_F(KQDqvEvMgrTmp, NothingIsWrittenWhenNeitherPathOpens) {
  fs::path elsewhere = dir_.path() / "elsewhere";
  // The fallback path is itself a link to a missing file; following it would create that file.
  fs::create_symlink(elsewhere, kFallbackLog);

  KQDqvEvMgr log;
  log.setEventInfo((dir_.path() / "missing").c_str(), "x.log");
  log.logIt("f", "Event", "Critical", "lost", '\n');
  // When both opens fail, the event file name is cleared and the line is dropped.
  EXPECT_EQ("", log.getEventFile());
  EXPECT_FALSE(fs::exists(elsewhere));
}

}  // namespace
