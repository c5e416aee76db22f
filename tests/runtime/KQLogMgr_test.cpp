/*
 * Checks KQLogMgr, which builds its path without any instance lookup. setEventInfo joins a
 * directory and a name, using /tmp when the directory is missing and a fixed default name when the
 * name is missing. Each logIt opens the file, appends one line and keeps nothing open afterwards.
 * A line holds the stamp, the process and thread ids, three words, the message and the end
 * character. If the set path cannot be opened or is a symbolic link, the logger switches for good
 * to the default under /tmp; if that fails too, the line is dropped and the path cleared.
 */
#include "runtime/KQLogMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LogLines.h"
#include "support/SetAsideFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDefaultLog = "/tmp/DOVedareZizizAzeziRovuri.log";

// These tests write the fixed default log; they keep whatever a run left there and put it back.
class DefaultLogGuard : public SetAsideFile {
 public:
  DefaultLogGuard() : SetAsideFile(kDefaultLog) {}
};

}  // namespace

TEST(KQLogMgrPathRule, DirectoryAndNameAreTakenOnlyWhenNotEmpty) {
  // A relative directory is used as given, and nothing is normalised, so a trailing slash on the
  // directory doubles the separator.
  struct Case {
    const char* dir;
    const char* name;
    const char* path;
  } cases[] = {
      {"", "x.log", "/tmp/x.log"},
      {nullptr, "x.log", "/tmp/x.log"},
      {"/var/log", "", "/var/log/DOVedareZizizAzeziRovuri.log"},
      {"/var/log", nullptr, "/var/log/DOVedareZizizAzeziRovuri.log"},
      {"/var/log/", "a", "/var/log//a"},
      {nullptr, nullptr, "/tmp/DOVedareZizizAzeziRovuri.log"},
      {"rel", "b.log", "rel/b.log"},
  };
  for (const Case& c : cases) {
    KQLogMgr log;
    // setEventInfo returns 0 for every combination, even with both arguments null.
    EXPECT_EQ(log.setEventInfo(c.dir, c.name), 0);
    EXPECT_EQ(log.getEventFile(), c.path) << (c.dir ? c.dir : "(null)") << " + " << (c.name ? c.name : "(null)");
  }
}

TEST(KQLogMgrLine, HasTimeIdsWordsMessageAndEndCharacter) {
  TempDir dir;
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "gen.log");
  log.logIt("PopulateAppConf::populate", "Event", "Critical", "hello world", '\n');

  std::string text = readFile(dir.path() / "gen.log");
  // The text must be longer than the stamp so that the comparison after the stamp has something to
  // compare.
  ASSERT_GT(text.size(), kTimeStampLength) << text;
  EXPECT_TRUE(isTimeStamp(text.substr(0, kTimeStampLength))) << text;
  // The thread id is the low 32 bits printed signed: a handle with bit 31 set prints negative.
  EXPECT_EQ(" " + ownIds() + " PopulateAppConf::populate Event Critical hello world\n", text.substr(kTimeStampLength));
}

TEST(KQLogMgrLine, MessageRules) {
  // Only leading newlines are removed: a leading "\r\n" and inner newlines stay, percent sequences
  // are written literally, and an end of 0 adds nothing.
  struct Case {
    const char* message;
    char end;
    const char* tail;  // what follows "w t s " in the file
  } cases[] = {
      {"\n\nafter two newlines", '\n', "after two newlines\n"},
      {"\r\nkept", '\n', "\r\nkept\n"},
      {"inner\nnewline", '\n', "inner\nnewline\n"},
      {"", '\n', "\n"},
      {"%s%n%d", '\n', "%s%n%d\n"},
      {"no end", 0, "no end"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    KQLogMgr log;
    log.setEventInfo(dir.path().c_str(), "m.log");
    log.logIt("w", "t", "s", c.message, c.end);
    std::string text = readFile(dir.path() / "m.log");
    std::string marker = " w t s ";
    auto at = text.find(marker);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at + marker.size()), c.tail);
  }
}

TEST(KQLogMgrLine, LinesAreAppendedInOrderAndEndZeroJoinsThem) {
  TempDir dir;
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "j.log");
  // An end of 0 leaves the line open, so "second" continues the first line and three calls give
  // only two lines.
  log.logIt("a", "b", "c", "first", 0);
  log.logIt("a", "b", "c", "second", '\n');
  log.logIt("a", "b", "c", "third", '\n');
  auto lines = readLines(dir.path() / "j.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("first"), std::string::npos);
  EXPECT_NE(lines[0].find("second"), std::string::npos);
  EXPECT_NE(lines[1].find("third"), std::string::npos);
  // Nothing is held open between lines.
  EXPECT_EQ(log.getEventFile(), (dir.path() / "j.log").string());
}

TEST(KQLogMgrOpen, DefaultPathWhenNoneWasSet) {
  DefaultLogGuard guard;
  KQLogMgr log;
  // No path exists before the first line; logIt then takes the default path and reports it.
  EXPECT_EQ(log.getEventFile(), "");
  log.logIt("w", "t", "s", "to the default", '\n');
  EXPECT_EQ(log.getEventFile(), kDefaultLog.string());
  EXPECT_NE(readFile(kDefaultLog).find("to the default"), std::string::npos);
}

TEST(KQLogMgrOpen, FallsBackForGoodWhenThePathCannotBeOpened) {
  DefaultLogGuard guard;
  TempDir dir;
  // A directory below a regular file cannot exist, whoever runs the test.
  std::ofstream(dir.path() / "plain") << "x";
  KQLogMgr log;
  log.setEventInfo((dir.path() / "plain" / "sub").c_str(), "x.log");
  log.logIt("w", "t", "s", "one", '\n');
  // The default path now replaces the set one, so the second line does not try the failing path
  // again.
  EXPECT_EQ(log.getEventFile(), kDefaultLog.string());
  log.logIt("w", "t", "s", "two", '\n');
  auto lines = readLines(kDefaultLog);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("two"), std::string::npos);
}

TEST(KQLogMgrOpen, SymbolicLinkIsNotFollowed) {
  DefaultLogGuard guard;
  TempDir dir;
  fs::path target = dir.path() / "target";
  std::ofstream(target) << "untouched";
  fs::create_symlink(target, dir.path() / "link.log");

  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "link.log");
  log.logIt("w", "t", "s", "planted", '\n');
  EXPECT_EQ(readFile(target), "untouched");
  // The link counts as a file that cannot be opened: the line goes to the fallback path.
  EXPECT_EQ(log.getEventFile(), kDefaultLog.string());
  EXPECT_NE(readFile(kDefaultLog).find("planted"), std::string::npos);
}

TEST(KQLogMgrOpen, NothingIsWrittenWhenNeitherPathOpens) {
  DefaultLogGuard guard;
  TempDir dir;
  fs::path elsewhere = dir.path() / "elsewhere";
  // The default path is a link here, so it is refused just as the set path fails.
  fs::create_symlink(elsewhere, kDefaultLog);

  KQLogMgr log;
  log.setEventInfo((dir.path() / "missing").c_str(), "x.log");
  log.logIt("w", "t", "s", "lost", '\n');
  // With both paths failing, the path is cleared, and neither the link target nor the missing
  // directory is created.
  EXPECT_EQ(log.getEventFile(), "");
  EXPECT_FALSE(fs::exists(elsewhere));
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}
