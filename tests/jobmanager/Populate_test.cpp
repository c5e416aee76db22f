/*
 * Runs a whole populate() and checks the two marker lines it logs through KQLogMgr, that both
 * script streams are null afterwards, and that each script ends with a line holding one space. A
 * directory path that runs through a regular file makes the opening fail, which logs a failure
 * message in place of the finish line. A run with a null log manager writes the same scripts byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
const char* const kStarted = "*****************PopulateAppConf::populate() started************";
const char* const kFinished = "*****************PopulateAppConf::populate() finished************";
}  // namespace

TEST(Populate, LogsStartAndFinishAndClosesBothScripts) {
  TempDir dir;
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "gen.log");
  PopulateAppConf gen;
  gen.populate(dir.withSlash().c_str(), &log);
  EXPECT_EQ(gen.m_phaseScript, nullptr);
  EXPECT_EQ(gen.m_opScript, nullptr);
  EXPECT_EQ(gen.m_logMgr, &log);

  EXPECT_EQ(driverMessages(dir.path() / "gen.log"), (std::vector<std::string>{kStarted, kFinished}));
  EXPECT_EQ(readLines(dir.path() / "JMOpTable.script").back(), " ");
  EXPECT_EQ(readLines(dir.path() / "JMPhaseTable.script").back(), " ");
}

TEST(Populate, UnwritableDirectoryLogsTheFailureAndNoFinishLine) {
  TempDir dir;
  std::ofstream(dir.path() / "file") << "x";
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "gen.log");
  PopulateAppConf gen;
  // The empty last component adds a trailing slash, so the scripts would have to go inside a
  // regular file, which cannot be opened.
  gen.populate((dir.path() / "file" / "").c_str(), &log);
  EXPECT_EQ(driverMessages(dir.path() / "gen.log"),
            (std::vector<std::string>{kStarted, "Failed to open Script file."}));
}

TEST(Populate, SameScriptsWithoutALogManager) {
  TempDir withLog, withoutLog;
  KQLogMgr log;
  log.setEventInfo(withLog.path().c_str(), "gen.log");
  PopulateAppConf().populate(withLog.withSlash().c_str(), &log);
  PopulateAppConf().populate(withoutLog.withSlash().c_str(), nullptr);
  for (const char* script : {"JMOpTable.script", "JMPhaseTable.script"})
    EXPECT_EQ(readFile(withLog.path() / script), readFile(withoutLog.path() / script)) << script;
}
