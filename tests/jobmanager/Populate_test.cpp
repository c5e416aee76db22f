#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
const char* const kStarted = "*****************PopulateAppConf::populate() started************";
const char* const kFinished = "*****************PopulateAppConf::populate() finished************";

std::string lineEnd(const std::string& line) {
  const std::string where = " PopulateAppConf::populate Event Critical ";
  auto at = line.find(where);
  return at == std::string::npos ? line : line.substr(at + where.size());
}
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

  auto lines = readLines(dir.path() / "gen.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lineEnd(lines[0]), kStarted);
  EXPECT_EQ(lineEnd(lines[1]), kFinished);
  EXPECT_EQ(readLines(dir.path() / "JMOpTable.script").back(), " ");
  EXPECT_EQ(readLines(dir.path() / "JMPhaseTable.script").back(), " ");
}

TEST(Populate, UnwritableDirectoryLogsTheFailureAndNoFinishLine) {
  TempDir dir;
  std::ofstream(dir.path() / "file") << "x";
  KQLogMgr log;
  log.setEventInfo(dir.path().c_str(), "gen.log");
  PopulateAppConf gen;
  gen.populate((dir.path() / "file" / "").c_str(), &log);
  auto lines = readLines(dir.path() / "gen.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lineEnd(lines[0]), kStarted);
  EXPECT_EQ(lineEnd(lines[1]), "Failed to open Script file.");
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
