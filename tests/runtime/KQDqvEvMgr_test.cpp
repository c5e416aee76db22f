/*
 * Checks where KQDqvEvMgr writes and what each line holds. setEventInfo takes the caller's
 * directory, else the focused instance's log directory, else /tmp, with KqSimInstall when no name
 * is given; logIt derives the path itself when none was set. A file line holds the stamp, process
 * and thread ids, where@host, type, severity, the message without its leading newlines, and the
 * end character. After setEvDbgLogFile, with an instance focused, lines go to a debug log instead,
 * in a shorter form with a numeric level.
 */
#include "runtime/KQDqvEvMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/KQPlatformInfo.h"
#include "support/FocusedLogDir.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

// The line after "<time> <pid> <tid> "; "<bad stamp>" when it does not start that way.
std::string afterStampAndOwnIds(const std::string& line) {
  // The ids are checked together with a single space on each side, so a match also proves the
  // separators.
  std::string ids = " " + ownIds() + " ";
  if (line.size() < kTimeStampLength || !isTimeStamp(line.substr(0, kTimeStampLength)) ||
      line.compare(kTimeStampLength, ids.size(), ids) != 0)
    return "<bad stamp>";
  return line.substr(kTimeStampLength + ids.size());
}

enum class Focus { None, InstanceWithLogDir, InstanceWithoutLogDir, Unregistered };

class KQDqvEvMgrPathRule : public ::testing::Test {
 protected:
  void TearDown() override { kqstandin::clearInstances(); }
  // Registers the two instances afresh so every case starts from the same registry, then sets the
  // shared focus; None sets an empty name.
  static void focus(Focus state) {
    kqstandin::clearInstances();
    kqstandin::registerInstance({"WithLogs", "/var/log/kq", 1, ""});
    kqstandin::registerInstance({"NoLogs", "", 2, ""});
    switch (state) {
      case Focus::None: KQPI_Focus::setFocus(""); break;
      case Focus::InstanceWithLogDir: KQPI_Focus::setFocus("WithLogs"); break;
      case Focus::InstanceWithoutLogDir: KQPI_Focus::setFocus("NoLogs"); break;
      case Focus::Unregistered: KQPI_Focus::setFocus("Elsewhere"); break;
    }
  }
};

TEST_F(KQDqvEvMgrPathRule, DirectoryFromCallerElseFocusedInstanceElseTmp) {
  // An empty or null directory counts as not given, and so does an empty or null name. Directory
  // and name are joined with one '/', even when the directory already ends in one, so '/var/log/'
  // and 'a' give '/var/log//a'. A focused instance without a log directory, or an unregistered
  // focus, falls to /tmp.
  struct Case {
    Focus focus;
    const char* dir;
    const char* name;
    const char* path;
  } cases[] = {
      {Focus::None, "/var/log", "a.log", "/var/log/a.log"},
      {Focus::InstanceWithLogDir, "/var/log", "a.log", "/var/log/a.log"},
      {Focus::None, "/var/log/", "a", "/var/log//a"},
      {Focus::None, "/var/log", nullptr, "/var/log/KqSimInstall"},
      {Focus::InstanceWithLogDir, "/var/log", "", "/var/log/KqSimInstall"},
      {Focus::None, nullptr, "populateServer.txt", "/tmp/populateServer.txt"},
      {Focus::None, "", "", "/tmp/KqSimInstall"},
      {Focus::None, nullptr, nullptr, "/tmp/KqSimInstall"},
      {Focus::InstanceWithLogDir, nullptr, "populateServer.txt", "/var/log/kq/populateServer.txt"},
      {Focus::InstanceWithLogDir, "", nullptr, "/var/log/kq/KqSimInstall"},
      {Focus::InstanceWithoutLogDir, nullptr, "populateServer.txt", "/tmp/populateServer.txt"},
      {Focus::Unregistered, nullptr, nullptr, "/tmp/KqSimInstall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    focus(c.focus);
    KQDqvEvMgr log;
    // Construction derives nothing; only setEventInfo fills in the path, and it returns 0 in every
    // case.
    EXPECT_EQ("", log.getEventFile());
    EXPECT_EQ(0, log.setEventInfo(c.dir, c.name));
    EXPECT_EQ(c.path, log.getEventFile());
  }
}

using KQDqvEvMgrFile = FocusedLogDir;

TEST_F(KQDqvEvMgrFile, LineHasTimeIdsWhereAtHostWordsMessageAndEnd) {
  // Leading newlines are dropped, but a leading carriage return is kept. The message is copied as
  // it is, so printf directives reach the file unexpanded, and an end of 0 adds no end character.
  struct Case {
    const char* message;
    char end;
    const char* tail;  // what follows "<where>@<host> <type> <severity> "
  } cases[] = {
      {"Database Error; JMJobAction Table; Error = x", '\n', "Database Error; JMJobAction Table; Error = x\n"},
      {"\n\nafter two newlines", '\n', "after two newlines\n"},
      {"\r\nkept", '\n', "\r\nkept\n"},
      {"", '\n', "\n"},
      {"100% %d %s %n", '\n', "100% %d %s %n\n"},
      {"no end", 0, "no end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    std::filesystem::remove(path("dqv.log"));
    KQDqvEvMgr log;
    log.setEventInfo(dir_.c_str(), "dqv.log");
    log.logIt("PopulateActivity:populateServer", "Event", "Critical", c.message, c.end);
    std::string text = readFile(path("dqv.log"));
    EXPECT_EQ("PopulateActivity:populateServer@" + machineName() + " Event Critical " + c.tail,
              afterStampAndOwnIds(text));
  }
}

TEST_F(KQDqvEvMgrFile, DerivesItsPathInTheFocusedInstanceAndAppendsInOrder) {
  // There is no setEventInfo call here, so the first logIt derives the path from the fixture's
  // focused instance and, lacking a name, uses KqSimInstall.
  KQDqvEvMgr log;
  log.logIt("f", "Event", "Info", "first", 0);
  log.logIt("f", "Event", "Info", "second", '\n');
  log.logIt("f", "Event", "Info", "third", '\n');
  EXPECT_EQ(path("KqSimInstall"), log.getEventFile());

  std::vector<std::string> lines = readLines(path("KqSimInstall"));
  ASSERT_EQ(2u, lines.size());
  std::string head = "f@" + machineName() + " Event Info ";
  // An end character of 0 lets the next line follow right after the message.
  std::string joined = afterStampAndOwnIds(lines[0]);
  // The 5 covers "first"; the rest of the line must be a whole second stamped line, since the end
  // of 0 added nothing.
  ASSERT_EQ(head + "first", joined.substr(0, head.size() + 5));
  EXPECT_EQ(head + "second", afterStampAndOwnIds(joined.substr(head.size() + 5)));
  EXPECT_EQ(head + "third", afterStampAndOwnIds(lines[1]));
}

TEST_F(KQDqvEvMgrFile, DebugLogModeLevelsAndTexts) {
  // Info maps to level 1 and Minor to level 2, and both drop the severity word. Any other severity
  // gets -1 and keeps its word. Leading newlines are dropped here too, and the message is not
  // expanded.
  struct Case {
    const char* severity;
    const char* message;
    const char* line;  // the debug-log line after its stamp
  } cases[] = {
      {"Info", "started", "1 PopulateActivity:populateServer started"},
      {"Minor", "slow", "2 PopulateActivity:populateServer slow"},
      {"Critical", "failed", "-1 PopulateActivity:populateServer Critical failed"},
      {"Event", "other", "-1 PopulateActivity:populateServer Event other"},
      {"Critical", "\n\n100% %d %s", "-1 PopulateActivity:populateServer Critical 100% %d %s"},
      {"Info", "%s%n", "1 PopulateActivity:populateServer %s%n"},
  };
  KQDqvEvMgr log;
  // The name given here becomes the debug log's file name in the focused instance's log directory,
  // without a log file being opened.
  log.setEvDbgLogFile("populateServer");
  for (const Case& c : cases) log.logIt("PopulateActivity:populateServer", "Event", c.severity, c.message, '\n');

  std::vector<std::string> lines = readLines(path("populateServer"));
  ASSERT_EQ(std::size(cases), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(cases[i].line, afterStamp(lines[i]));
  // Type and host name are not used and no log file is touched.
  EXPECT_EQ(std::vector<std::string>{"populateServer"}, entries());
}

TEST_F(KQDqvEvMgrFile, DebugLogModeStaysOnForTheObjectsLife) {
  KQDqvEvMgr log;
  log.setEvDbgLogFile("seeder");
  log.setEventInfo(dir_.c_str(), "file.log");
  EXPECT_TRUE(log.open());  // an explicit open does not leave the mode
  log.close();
  log.setEventInfo(dir_.c_str(), "file.log");
  kqstandin::clearInstances();  // nor does losing the focus
  log.logIt("f", "Event", "Info", "still the debug log", '\n');

  std::vector<std::string> lines = readLines(path("seeder"));
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("1 f still the debug log", afterStamp(lines[0]));
  // The file named through setEventInfo receives no line, although open reported success.
  EXPECT_TRUE(readFile(path("file.log")).empty());
}

TEST_F(KQDqvEvMgrFile, WithoutAFocusedInstanceTheDebugLogIsNotTaken) {
  // With the empty focus no instance is focused, so setEvDbgLogFile has no effect and the line
  // goes to the file in the long form.
  KQPI_Focus::setFocus("");
  KQDqvEvMgr log;
  log.setEvDbgLogFile("seeder");
  log.setEventInfo(dir_.c_str(), "file.log");
  log.logIt("f", "Event", "Info", "to the file", '\n');

  EXPECT_EQ("f@" + machineName() + " Event Info to the file\n", afterStampAndOwnIds(readFile(path("file.log"))));
  EXPECT_EQ(std::vector<std::string>{"file.log"}, entries());
}

}  // namespace
