// The short operations: system state, full rebuild, recall, open and Pellar backup, and
// preparation. Each writes the same phase rows for every agent type; only the op name follows the
// agent type, and the recall, open and Pellar backups take any agent type.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

struct Family {
  const char* builder;
  AgentBuilder call;
  int operation;
  int maxInstances;
  int phases;  // written and declared
  std::vector<int> agentTypes;
};

const std::vector<int> kWindowsFileSystems = {11, 33, 34, 42, 43};

const Family kListed[] = {
    {"populateWin2KSysStateBkp", &PopulateAppConf::populateWin2KSysStateBkp, 30, 1, 3, kWindowsFileSystems},
    {"populateWin2KSysStateRst", &PopulateAppConf::populateWin2KSysStateRst, 15, 10, 1, kWindowsFileSystems},
    {"populateWin2KFullBuildRst", &PopulateAppConf::populateWin2KFullBuildRst, 16, 10, 3, kWindowsFileSystems},
    {"populateWin2KFullBuild371Rst", &PopulateAppConf::populateWin2KFullBuild371Rst, 19, 10, 3, kWindowsFileSystems},
    {"populatePreparation", &PopulateAppConf::populatePreparation, 78, 1, 1,
     {9, 11, 15, 17, 18, 19, 20, 21, 29, 32, 33, 34, 36, 38, 42, 43, 53, 63, 64, 69, 74, 81, 106}},
};

// Any agent type: those a full run passes and a few it does not.
const Family kAnyAgent[] = {
    {"populateFSQuickRst", &PopulateAppConf::populateFSQuickRst, 29, 50, 1, {1, 11, 17, 33, 91, 2, 1000}},
    {"populatePellarBackup", &PopulateAppConf::populatePellarBackup, 110, 1, 2, {22, 33, 80, 1, 1000}},
};

std::vector<const Family*> allFamilies() {
  std::vector<const Family*> all;
  for (const Family& f : kListed) all.push_back(&f);
  for (const Family& f : kAnyAgent) all.push_back(&f);
  return all;
}

TEST(ShortOperations, EveryAgentTypeWritesOneOperation) {
  for (const Family* f : allFamilies()) {
    SCOPED_TRACE(f->builder);
    expectShapes(shapesOfEach(f->call, f->agentTypes, f->operation, f->maxInstances, f->phases));
  }
}

TEST(ShortOperations, EveryAgentTypeWritesTheSamePhaseRows) {
  for (const Family* f : allFamilies()) {
    SCOPED_TRACE(f->builder);
    expectSamePhaseRows(f->call, f->agentTypes.front(), f->agentTypes);
  }
}

TEST(ShortOperations, UnguardedBuildersWriteOneOperationNameForAnyAgentType) {
  ScriptDir s;
  for (int agentType : {1, 33, 1000}) {
    EXPECT_EQ(written(s, call(&PopulateAppConf::populateFSQuickRst, agentType)).ops.at(0).opName, "FS Recall");
    EXPECT_EQ(written(s, call(&PopulateAppConf::populatePellarBackup, agentType)).ops.at(0).opName, "Pellar Backup");
  }
}

TEST(ShortOperations, SharedAndPerAgentOperationNames) {
  ScriptDir s;
  for (int agentType : {32, 69})
    EXPECT_EQ(written(s, call(&PopulateAppConf::populatePreparation, agentType)).ops.at(0).opName,
              "SharePoint DB Preparation");
  EXPECT_EQ(written(s, call(&PopulateAppConf::populateWin2KSysStateBkp, 33)).ops.at(0).opName,
            "Windows XP 32-bit System State Backup");
}

TEST(ShortOperations, SystemStateBackupIsInterruptedToItsPostBackup) {
  ScriptDir s;
  const auto rows = byPhase(written(s, call(&PopulateAppConf::populateWin2KSysStateBkp, 11)).phases);
  EXPECT_EQ(rows.at(2).name, "System State Backup");
  EXPECT_EQ(rows.at(2).pre, 0);
  EXPECT_EQ(rows.at(2).onInt, "3,");
  EXPECT_EQ(rows.at(2).resume, 0);
  EXPECT_EQ(rows.at(1).onInt, "");
  EXPECT_EQ(rows.at(3).onInt, "");
}

// The rows renumbered to the phases that rows of the same name have in order; a row that
// restarts at its own phase keeps doing so.
std::vector<WrittenPhase> inOrderOf(std::vector<WrittenPhase> rows, const std::vector<WrittenPhase>& order) {
  for (WrittenPhase& row : rows)
    for (const WrittenPhase& o : order)
      if (o.name == row.name) {
        if (row.restartPhase == row.phase) row.restartPhase = o.phase;
        row.phase = o.phase;
      }
  return rows;
}

// Both full-rebuild restores share their op names and rows but swap their first two phases;
// only the file-system restore restarts, at its own phase.
TEST(ShortOperations, FullRebuildRestoresSwapTheirFirstTwoPhases) {
  ScriptDir s;
  for (int agentType : kWindowsFileSystems) {
    SCOPED_TRACE(agentType);
    const WrittenRows first = written(s, call(&PopulateAppConf::populateWin2KFullBuildRst, agentType));
    const WrittenRows second = written(s, call(&PopulateAppConf::populateWin2KFullBuild371Rst, agentType));
    EXPECT_EQ(first.ops.at(0).opName, second.ops.at(0).opName);
    EXPECT_EQ(byPhase(first.phases).at(1).name, "SysState Restore");
    EXPECT_EQ(byPhase(second.phases).at(1).name, "FS Restore");
    EXPECT_TRUE(differingCells(first.phases, inOrderOf(second.phases, first.phases)).empty());

    for (const WrittenPhase& row : second.phases) {
      const bool fsRestore = row.name == "FS Restore";
      EXPECT_EQ(row.restartable, fsRestore ? 1 : 0) << row.name;
      EXPECT_EQ(row.restartPhase, fsRestore ? row.phase : 0) << row.name;
      EXPECT_EQ(row.onInt, fsRestore ? "3," : "") << row.name;
    }
    const auto cleanup = byPhase(second.phases).at(3);
    EXPECT_EQ(cleanup.name, "Cleanup");
    EXPECT_EQ(cleanup.exec, byPhase(second.phases).at(1).exec);
    EXPECT_EQ(cleanup.type, 2048);
  }
}

TEST(ShortOperations, OpenBackupIsFollowedByPellarBackupUnderTheNextId) {
  ScriptDir s;
  for (int agentType : {22, 80, 17, 19, 21, 29, 33, 63, 64, 74}) {
    SCOPED_TRACE(agentType);
    const int firstId = n_hjID + 1;
    const WrittenRows w = written(s, call(&PopulateAppConf::populateOpenBackup, agentType));
    ASSERT_EQ(w.ops.size(), 2u);
    ASSERT_EQ(w.phases.size(), 4u);
    const int operations[] = {101, 110};
    const char* names[] = {"Open Backup", "Pellar Backup"};
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(w.ops[k].id, firstId + k);
      EXPECT_EQ(w.ops[k].agentType, agentType);
      EXPECT_EQ(w.ops[k].operation, operations[k]);
      EXPECT_EQ(w.ops[k].opName, names[k]);
      EXPECT_EQ(w.ops[k].maxInstances, 1);
      EXPECT_EQ(w.ops[k].numPhases, 2);
      EXPECT_EQ(w.phases[2 * k].phase, 1);
      EXPECT_EQ(w.phases[2 * k + 1].phase, 2);
      EXPECT_EQ(w.phases[2 * k].opTableId, firstId + k);
      EXPECT_EQ(w.phases[2 * k + 1].opTableId, firstId + k);
    }
    const std::vector<WrittenPhase> open(w.phases.begin(), w.phases.begin() + 2);
    const std::vector<WrittenPhase> pellar(w.phases.begin() + 2, w.phases.end());
    EXPECT_TRUE(differingCells(open, pellar).empty());
  }
}

// The backup phase of both operations sets no restart values but keeps its control mechanism,
// although the Pellar backup's follows the open backup's archive-index phase, which restarts.
TEST(ShortOperations, OpenBackupPhaseIsNotRestartableButControlled) {
  ScriptDir s;
  const WrittenRows w = written(s, call(&PopulateAppConf::populateOpenBackup, 22));
  ASSERT_EQ(w.phases.size(), 4u);
  EXPECT_EQ(w.phases[1].restartable, 1);
  for (const WrittenPhase& row : {w.phases[0], w.phases[2]}) {
    EXPECT_EQ(row.name, "Backup");
    EXPECT_EQ(row.from, 9);
    EXPECT_EQ(row.exec, "N/A");
    expectNotRestartable(row);
    EXPECT_EQ(row.controlMechanism, 1);
    EXPECT_EQ(row.cleanupTimeout, 1800000);
    EXPECT_EQ(row.upd, 3600);
  }
}

TEST(ShortOperations, AgentTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  for (const Family& f : kListed) {
    SCOPED_TRACE(f.builder);
    for (int agentType : {1, 13, 1000}) expectWritesNothing(s, call(f.call, agentType), 2);
  }
  EXPECT_EQ(n_hjID, 0);
}

// The open backup stops before the Pellar backup: one operation row at the most.
TEST(ShortOperations, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const Family* f : allFamilies()) {
    SCOPED_TRACE(f->builder);
    expectStopsAtTheFirstFailedInsert(call(f->call, f->agentTypes.front()));
  }
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateOpenBackup, 22));
}

}  // namespace
