/*
 * Checks the debug log channel. It checks the starting field values and layout of
 * EvDebugFileInstance, and how EvDebug::getLogId turns a name into an id. It also checks that
 * initialize binds an instance to a file of that name in the focused instance's directory. The
 * FocusedLogDir fixture gives that directory, and its readLines, afterStamp and entries helpers
 * read the results back. Each written entry is one line: after its time stamp come the level, the
 * function name and the text. Names that are not plain file names fall back to EvDebug.log, and
 * with no focused instance files go under /tmp.
 */
#include "platform/EvDebug.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>

#include "support/FocusedLogDir.h"
#include "platform/EvEvent.h"

namespace {

using DebugLog = FocusedLogDir;

TEST(EvDebugFileInstance, StartsWithThePlatformValuesInFieldOrder) {
  EvDebugFileInstance instance;
  EXPECT_EQ(-1, instance.logId);
  EXPECT_EQ(0, instance.linesWritten);
  EXPECT_EQ(0, instance.bytesWritten);
  EXPECT_EQ(1, instance.debugLevel);
  EXPECT_EQ(1, instance.version);
  EXPECT_EQ(0, instance.failedWrites);
  EXPECT_STREQ("", instance.path);
  EXPECT_FALSE(instance.bound);
  EXPECT_EQ(0, instance.boundAt);
  EXPECT_STREQ("", instance.name);
  EXPECT_EQ(0, instance.lastWriteTime);

  // Offsets in field order must rise, so the fields lie in the listed order.
  const std::size_t offsets[] = {
      offsetof(EvDebugFileInstance, logId),        offsetof(EvDebugFileInstance, linesWritten),
      offsetof(EvDebugFileInstance, bytesWritten), offsetof(EvDebugFileInstance, debugLevel),
      offsetof(EvDebugFileInstance, version),      offsetof(EvDebugFileInstance, failedWrites),
      offsetof(EvDebugFileInstance, path),         offsetof(EvDebugFileInstance, bound),
      offsetof(EvDebugFileInstance, boundAt),      offsetof(EvDebugFileInstance, name),
      offsetof(EvDebugFileInstance, lastWriteTime)};
  EXPECT_TRUE(std::is_sorted(std::begin(offsets), std::end(offsets)));
  EXPECT_EQ(4u, sizeof instance.logId);
  EXPECT_EQ(8u, sizeof instance.linesWritten);
}

TEST_F(DebugLog, NamedLogWritesItsFileInTheFocusedInstanceDirectory) {
  EvDebugFileInstance instance;
  EvDebug log;
  int id = EvDebug::getLogId("KqSimInstall");
  EXPECT_GT(id, 0);
  // The same name always maps to the same positive id.
  EXPECT_EQ(id, EvDebug::getLogId("KqSimInstall"));
  ASSERT_EQ(0, log.initialize(&instance, id, 0, false, ""));

  log.Debug("KQSIMClusterUtils::AddEntryInVMPMMap", "x=%d", 5);
  // The level is written as given; Error writes -1 like a critical DebugLvl.
  log.DebugLvl("PopulateActivity:populateServer", 2, "%s", "minor");
  // Text passed through %s is written as is, with its percent signs not read again as conversions.
  log.DebugLvl("PopulateActivity:populateServer", -1, "%s", "Critical 100% %d");
  log.Error("f", "%s", "failed");
  // The lowercase form writes "-" for the function and drops the trailing newline.
  log.debug("JMJobAction Table: %s\n", "no such table");
  // An inner newline is written as backslash-n, so each entry stays on one line.
  log.Debug("f", "%s", "two\nlines");

  std::vector<std::string> lines = readLines(path("KqSimInstall"));
  ASSERT_EQ(6u, lines.size());
  EXPECT_EQ("1 KQSIMClusterUtils::AddEntryInVMPMMap x=5", afterStamp(lines[0]));
  EXPECT_EQ("2 PopulateActivity:populateServer minor", afterStamp(lines[1]));
  EXPECT_EQ("-1 PopulateActivity:populateServer Critical 100% %d", afterStamp(lines[2]));
  EXPECT_EQ("-1 f failed", afterStamp(lines[3]));
  EXPECT_EQ("1 - JMJobAction Table: no such table", afterStamp(lines[4]));
  EXPECT_EQ("1 f two\\nlines", afterStamp(lines[5]));

  EXPECT_EQ(path("KqSimInstall"), instance.path);
  EXPECT_STREQ("KqSimInstall", instance.name);
  EXPECT_EQ(id, instance.logId);
  EXPECT_TRUE(instance.bound);
  EXPECT_EQ(6, instance.linesWritten);
  // bytesWritten must equal the file's size, and the directory holds only this file.
  EXPECT_EQ(static_cast<long long>(std::filesystem::file_size(path("KqSimInstall"))), instance.bytesWritten);
  EXPECT_EQ(std::vector<std::string>{"KqSimInstall"}, entries());
}

TEST_F(DebugLog, NameThatIsNotAPlainFileNameGetsNoFileOfItsOwn) {
  std::filesystem::create_directory(path("sub"));
  std::string outside = "../kqplatform-escape-" + std::to_string(getpid());
  // A name with a slash, a parent path, a leading dot, or ".." gets id 0. Initializing with id 0
  // still succeeds and sends its lines to EvDebug.log.
  for (std::string name : {std::string("sub/x"), outside, std::string(".hidden"), std::string("..")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(0, EvDebug::getLogId(name.c_str()));
    EvDebugFileInstance instance;
    EvDebug log;
    ASSERT_EQ(0, log.initialize(&instance, EvDebug::getLogId(name.c_str()), 0, false, ""));
    log.Debug("f", "%s", name.c_str());
    EXPECT_EQ(path("EvDebug.log"), instance.path);
  }
  EXPECT_FALSE(std::filesystem::exists(path("sub/x")));
  EXPECT_TRUE(std::filesystem::is_empty(path("sub")));
  EXPECT_FALSE(std::filesystem::exists(path(outside)));
  EXPECT_EQ((std::vector<std::string>{"EvDebug.log", "sub"}), entries());
  // One line for each of the four names, all in the default file.
  EXPECT_EQ(4u, readLines(path("EvDebug.log")).size());
}

TEST_F(DebugLog, UnboundOrClosedChannelWritesTheDefaultLog) {
  EvEvent channel;
  // An EvEvent that was never bound writes its debug lines to EvDebug.log.
  channel.debug("%s", "unbound");

  EvDebugFileInstance instance;
  ASSERT_EQ(0, channel.initialize(&instance, EvDebug::getLogId("named"), 0, false, ""));
  channel.Debug("f", "%s", "bound");
  // After closing, the instance is unbound and later lines go back to the default log.
  channel.CloseLogFile(true);
  EXPECT_FALSE(instance.bound);
  channel.Debug("f", "%s", "closed");

  std::vector<std::string> defaults = readLines(path("EvDebug.log"));
  ASSERT_EQ(2u, defaults.size());
  EXPECT_EQ("1 - unbound", afterStamp(defaults[0]));
  EXPECT_EQ("1 f closed", afterStamp(defaults[1]));
  std::vector<std::string> named = readLines(path("named"));
  ASSERT_EQ(1u, named.size());
  EXPECT_EQ("1 f bound", afterStamp(named[0]));
}

TEST_F(DebugLog, RefusesAnUnknownIdOrNoInstance) {
  EvDebugFileInstance instance;
  EvDebug log;
  // An id no name produced and a null instance are both refused, and the instance is left at its
  // starting values.
  EXPECT_EQ(-1, log.initialize(&instance, 987654, 0, false, ""));
  EXPECT_EQ(-1, log.initialize(nullptr, EvDebug::getLogId("x"), 0, false, ""));
  EXPECT_FALSE(instance.bound);
  EXPECT_EQ(-1, instance.logId);
}

TEST_F(DebugLog, PlantedSymbolicLinkIsNotFollowed) {
  // The log path is a link to a file that does not exist. The write must fail and be counted, and
  // the target must not be created.
  std::filesystem::create_symlink(path("target"), path("KqSimInstall"));
  EvDebugFileInstance instance;
  EvDebug log;
  ASSERT_EQ(0, log.initialize(&instance, EvDebug::getLogId("KqSimInstall"), 0, false, ""));
  log.Debug("f", "%s", "line");

  EXPECT_FALSE(std::filesystem::exists(path("target")));
  EXPECT_EQ(1, instance.failedWrites);
  EXPECT_EQ(0, instance.linesWritten);
}

TEST(DebugLogFallback, WritesUnderTmpWithoutAFocusedInstance) {
  // With no instances there is no focus, so the log falls back to a file named after the log under
  // /tmp.
  kqstandin::clearInstances();
  std::string name = "kqplatform-debug-" + std::to_string(getpid());
  std::string file = "/tmp/" + name;
  // Removes any leftover file first and removes the file again after reading, so each run starts
  // fresh.
  std::filesystem::remove(file);

  EvDebugFileInstance instance;
  EvDebug log;
  ASSERT_EQ(0, log.initialize(&instance, EvDebug::getLogId(name.c_str()), 0, false, ""));
  log.Debug("f", "%s", "fallback");

  EXPECT_EQ(file, instance.path);
  std::vector<std::string> lines = FocusedLogDir::readLines(file);
  std::filesystem::remove(file);
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("1 f fallback", FocusedLogDir::afterStamp(lines[0]));
}

}  // namespace
