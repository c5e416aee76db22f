/*
 * Tests KQSimEvMgr's file log and its debug channel. logIt writes "<pid> <tid> <time>
 * <function>@<host> Status <severity> <message>" to the file chosen by setEventInfo, or to a named
 * debug log in another form while an instance is focused. Debug, Error and logInToFile write
 * numbered lines to EvDebug.log depending on the debug flag, with long text cut.
 */
#include "runtime/KQSimEvMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/KQPlatformInfo.h"
#include "support/FocusedLogDir.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

// The line after "<pid> <tid> <time> "; "<bad stamp>" when it does not start that way.
std::string afterOwnIdsAndStamp(const std::string& line) {
  // The process and thread ids come first, followed by one space.
  std::string ids = ownIds() + " ";
  // Fails if the ids are missing, if the line ends at the stamp, if the stamp is malformed, or if
  // no space follows it.
  if (line.compare(0, ids.size(), ids) != 0 || line.size() <= ids.size() + kTimeStampLength ||
      !isTimeStamp(line.substr(ids.size(), kTimeStampLength)) || line[ids.size() + kTimeStampLength] != ' ')
    return "<bad stamp>";
  return line.substr(ids.size() + kTimeStampLength + 1);
}

using KQSimEvMgrLog = FocusedLogDir;

// The cases show that leading newlines are dropped, that an empty message leaves only the end
// character, that percent signs are written as given, and that an end of 0 adds nothing.
TEST_F(KQSimEvMgrLog, LineHasIdsTimeFunctionAtHostStatusSeverityMessageAndEnd) {
  struct Case {
    const char* message;
    char end;
    const char* tail;  // what follows "<function>@<host> Status <severity> "
  } cases[] = {
      {"added", '\n', "added\n"},
      {"\n\nafter two newlines", '\n', "after two newlines\n"},
      {"", '\n', "\n"},
      {"100% %d %s %n", '\n', "100% %d %s %n\n"},
      {"no end", 0, "no end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    std::filesystem::remove(path("sim.log"));
    KQSimEvMgr log;
    // setEventInfo returns 0 for an existing directory and file name.
    EXPECT_EQ(0, log.setEventInfo(dir_.c_str(), "sim.log"));
    log.logIt("KQSIMClusterUtils::AddEntryInVMPMMap", "Info", c.message, c.end);
    EXPECT_EQ("KQSIMClusterUtils::AddEntryInVMPMMap@" + machineName() + " Status Info " + c.tail,
              afterOwnIdsAndStamp(readFile(path("sim.log"))));
  }
}

// A null directory means the focused instance's log directory; a null or empty name falls back to
// "KqSimInstall".
TEST_F(KQSimEvMgrLog, PathInTheFocusedInstancesLogDirectory) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {{"sim.log", "sim.log"}, {nullptr, "KqSimInstall"}, {"", "KqSimInstall"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::filesystem::remove(path(c.file));
    KQSimEvMgr log;
    log.setEventInfo(nullptr, c.name);
    // The message is the expected file name, so each line shows which case wrote it.
    log.logIt("f", "Info", c.file, '\n');
    std::vector<std::string> lines = readLines(path(c.file));
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("f@" + machineName() + " Status Info " + c.file, afterOwnIdsAndStamp(lines[0]));
  }
}

TEST_F(KQSimEvMgrLog, LogItWritesNothingBeforeSetEventInfo) {
  // The pid makes the marker unique, so the /tmp check cannot match a line left there by another
  // run.
  std::string marker = "kqtest-unset-path-" + std::to_string(getpid());
  KQSimEvMgr log;
  log.logIt("f", "Info", marker.c_str(), '\n');
  // entries() lists the fixture directory, which must stay empty.
  EXPECT_TRUE(entries().empty());
  // Nor does it fall back to the default name under /tmp.
  EXPECT_EQ(std::string::npos, readFile("/tmp/KqSimInstall").find(marker));
}

// Once a debug log is named, the line goes there in the "1 <function> <time> Status ..." form, and
// sim.log is never created.
TEST_F(KQSimEvMgrLog, NamedDebugLogTakesTheLinesInsteadOfTheFile) {
  KQSimEvMgr log;
  log.setEventInfo(dir_.c_str(), "sim.log");
  log.setEvDbgLogFile("KqSimInstall");
  log.logIt("KQSIMClusterUtils::RemoveEntryFromVMPMMap", "Critical", "\n100% %d %s", '\n');

  std::vector<std::string> lines = readLines(path("KqSimInstall"));
  ASSERT_EQ(1u, lines.size());
  // "1 <function> <time> Status <severity> <message>"
  std::string line = afterStamp(lines[0]);
  std::string head = "1 KQSIMClusterUtils::RemoveEntryFromVMPMMap ";
  ASSERT_EQ(head, line.substr(0, head.size()));
  EXPECT_TRUE(isTimeStamp(line.substr(head.size(), kTimeStampLength))) << line;
  // The leading newline of the message is dropped here as well.
  EXPECT_EQ(" Status Critical 100% %d %s", line.substr(head.size() + kTimeStampLength));
  EXPECT_EQ(std::vector<std::string>{"KqSimInstall"}, entries());
}

TEST_F(KQSimEvMgrLog, WithoutAFocusedInstanceTheNamedDebugLogIsNotTaken) {
  // With no focused instance the named debug log is ignored, even though it was named before
  // setEventInfo.
  KQPI_Focus::setFocus("");
  TempDir other;
  KQSimEvMgr log;
  log.setEvDbgLogFile("KqSimInstall");
  log.setEventInfo(other.path().c_str(), "sim.log");
  log.logIt("f", "Info", "to the file", '\n');
  EXPECT_EQ("f@" + machineName() + " Status Info to the file\n",
            afterOwnIdsAndStamp(readFile(other.path() / "sim.log")));
}

using KQSimEvMgrDebug = FocusedLogDir;

// Debug writes level 1 unless it is given a level; Error writes -1 and ignores the flag;
// logInToFile writes like Debug with "<function>: " before the text.
TEST_F(KQSimEvMgrDebug, DebugFollowsTheFlagAndErrorAlwaysWrites) {
  KQSimEvMgr log;
  EXPECT_TRUE(log.getDebug());
  log.Debug("f", "a=%d", 1);
  log.Debug("f", 2, "b=%s", "x");
  log.Error("f", "c");
  log.logInToFile("f", "x=%d", 5);
  log.logInToFile("f", 3, "y=%s", "z");
  log.debugOff();
  EXPECT_FALSE(log.getDebug());
  log.Debug("f", "hidden %d", 1);
  log.Debug("f", 2, "hidden %d", 2);
  log.logInToFile("f", "hidden %d", 3);
  log.logInToFile("f", 2, "hidden %d", 4);
  // Error is the only call that still writes while the flag is off.
  log.Error("f", "err=%d", 2);
  log.debugOn();
  log.Debug("f", "back");

  std::vector<std::string> lines = readLines(path("EvDebug.log"));
  std::vector<std::string> expected = {"1 f a=1", "2 f b=x", "-1 f c", "1 f f: x=5", "3 f f: y=z", "-1 f err=2",
                                       "1 f back"};
  ASSERT_EQ(expected.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(expected[i], afterStamp(lines[i]));
}

// Formatted text is cut to 2047 characters, and the "f: " prefix counts toward that, so
// logInToFile keeps only 2044 a's.
TEST_F(KQSimEvMgrDebug, FormattedTextIsCutAndPassedUnchanged) {
  std::string longText(12000, 'a');
  KQSimEvMgr log;
  log.Error("f", "%s", longText.c_str());
  log.Debug("f", "%s", longText.c_str());
  log.Debug("f", 2, "%s", longText.c_str());
  log.logInToFile("f", "%s", longText.c_str());
  // The text produced by %s is written as it is and is not formatted again.
  log.Debug("f", "%s", "100% %d %s %n");

  std::vector<std::string> lines = readLines(path("EvDebug.log"));
  std::string cut(2047, 'a');
  std::vector<std::string> expected = {"-1 f " + cut, "1 f " + cut, "2 f " + cut, "1 f f: " + cut.substr(3),
                                       "1 f 100% %d %s %n"};
  ASSERT_EQ(expected.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(expected[i], afterStamp(lines[i])) << i;
}

}  // namespace
