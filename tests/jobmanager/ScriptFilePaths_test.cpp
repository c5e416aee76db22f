// The two scripts when something else sits at their path, when the output directory is too
// long for a script's path, and when the disk takes only part of them: the run says the
// scripts were not written instead of writing through, waiting, cutting names or keeping quiet.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jobmanager/populateappconf.h"
#include "runtime/KQLogMgr.h"
#include "support/LogLines.h"
#include "support/ChildRun.h"
#include "support/PlantedPath.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const char* const kStarted = "*****************PopulateAppConf::populate() started************";
const char* const kFinished = "*****************PopulateAppConf::populate() finished************";

// One run into out (which ends in "/"), logged to log, in a child process whose files may grow
// to at most fileSizeLimit bytes (0: no limit). 1 when the generator says both scripts were
// written, 0 when not; nothing when the run did not end.
std::optional<int> populateInChild(const std::string& out, const fs::path& log, rlim_t fileSizeLimit = 0) {
  return runInChild([&] {
    if (fileSizeLimit != 0) {
      // A write past the limit fails as on a full disk instead of ending the process.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = fileSizeLimit;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    }
    KQLogMgr logMgr;
    logMgr.setEventInfo(log.parent_path().c_str(), log.filename().c_str());
    PopulateAppConf generator;
    generator.populate(out.c_str(), &logMgr);
    return generator.scriptsWritten() ? 1 : 0;
  });
}

std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(ScriptFilePaths, WhatSitsAtAScriptPathIsLeftAloneAndTheRunFailsToOpen) {
  for (const char* script : {"JMPhaseTable.script", "JMOpTable.script"}) {
    for (Planted kind : allPlantedKinds()) {
      SCOPED_TRACE(std::string(script) + " is a " + plantedName(kind));
      TempDir dir;
      fs::create_directory(dir.path() / "out");
      PlantedPath planted(kind, dir.path() / "out" / script, dir.path());
      std::optional<int> written = populateInChild(dir.withSlash() + "out/", dir.path() / "gen.log");
      EXPECT_EQ(written, 0) << "nothing: the run did not return";
      EXPECT_TRUE(planted.untouched());
      EXPECT_EQ(driverMessages(dir.path() / "gen.log"),
                (std::vector<std::string>{kStarted, "Failed to open Script file."}));
    }
  }
}

TEST(ScriptFilePaths, ADirectoryTooLongForAScriptPathOpensNothingAndCutsNoName) {
  struct Case {
    size_t length;  // of the directory text, its final "/" included
    bool opens;
    std::vector<std::string> cutNames;  // what a path cut at 2047 characters would name
  } cases[] = {
      {2028, true, {}},                         // "JMPhaseTable.script" ends at character 2047
      {2029, false, {"JMPhaseTable.scrip"}},    // the phase script's path is 2048 characters, one too many
      {2030, false, {"JMPhaseTable.scri"}},     // the phase script's path would be cut
      {2036, false, {"JMOpTable.s", "JMPhaseTabl"}},  // both would be
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    TempDir base;
    std::string dir = makeDirectoryOfLength(base.path(), c.length);
    ASSERT_EQ(dir.size(), c.length);
    // Files of those names belong to someone else.
    for (const std::string& name : c.cutNames) std::ofstream(dir + name) << "someone else's\n";
    {
      PopulateAppConf generator;
      EXPECT_EQ(generator.openScriptFile(dir.c_str()), c.opens);
    }
    std::vector<std::string> expected = c.cutNames;
    if (c.opens) expected = {"JMOpTable.script", "JMPhaseTable.script"};
    EXPECT_EQ(entries(dir), expected);
    for (const std::string& name : c.cutNames) EXPECT_EQ(readFile(dir + name), "someone else's\n") << name;
  }
}

TEST(ScriptFilePaths, AScriptTheDiskTookOnlyPartOfIsLoggedAndNotWritten) {
  TempDir whole;
  ASSERT_EQ(populateInChild(whole.withSlash(), whole.path() / "gen.log"), 1);
  EXPECT_EQ(driverMessages(whole.path() / "gen.log"), (std::vector<std::string>{kStarted, kFinished}));
  auto phaseSize = fs::file_size(whole.path() / "JMPhaseTable.script");
  auto opSize = fs::file_size(whole.path() / "JMOpTable.script");
  ASSERT_NE(phaseSize, opSize);
  const char* larger = phaseSize > opSize ? "JMPhaseTable.script" : "JMOpTable.script";

  struct Case {
    rlim_t limit;
    std::string failure;
  } cases[] = {
      // The smaller script fits exactly; the larger one is cut short.
      {std::min(phaseSize, opSize), std::string("Failed to write Script file ") + larger + "."},
      // Neither fits (the log's three lines do).
      {1024, "Failed to write Script file JMPhaseTable.script and JMOpTable.script."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    TempDir dir;
    std::optional<int> written = populateInChild(dir.withSlash(), dir.path() / "gen.log", c.limit);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, 0);
    EXPECT_EQ(driverMessages(dir.path() / "gen.log"), (std::vector<std::string>{kStarted, c.failure, kFinished}));
  }
}
