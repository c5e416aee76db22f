// The recovery-point and discrete data replication builders: the operations of agent types 84
// and 107, how they differ, and that any other agent type is written the same way.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// An Operation bundles a builder with the operation row it must write, so the tests can loop over
// kAll. rowsWritten is both the declared phase count and the number of phases written, numbered
// from 1.
struct Operation {
  const char* builder;
  AgentBuilder call;
  int operation;
  const char* opName;
  int maxInstances;
  int rowsWritten;  // as declared
};

const Operation kConsistencyPoint = {"populateConsistencyPointOptype", &PopulateAppConf::populateConsistencyPointOptype,
                                     50, "Create Consistency Recovery Point", 1, 9};
const Operation kRecoveryPoint = {"populateRecoveryPointOptype", &PopulateAppConf::populateRecoveryPointOptype, 51,
                                  "Create Quick Recovery Point", 1, 9};
const Operation kFLRCopyBack = {"populateFLRCopyBack", &PopulateAppConf::populateFLRCopyBack, 52, "Copy Back", 10, 1};
const Operation kDDRBackup = {"populateDDRBackup", &PopulateAppConf::populateDDRBackup, 4, "Discrete Data Replication",
                              1, 4};
const Operation kWorkstationRestore = {"populateWorkstationRestore", &PopulateAppConf::populateWorkstationRestore, 5,
                                       "Restore", 10, 5};
// The loops iterate in this order, and SCOPED_TRACE names the builder of a failure.
const Operation* const kAll[] = {&kConsistencyPoint, &kRecoveryPoint, &kFLRCopyBack, &kDDRBackup, &kWorkstationRestore};

WrittenRows run(ScriptDir& s, const Operation& op, int agentType) { return written(s, call(op.call, agentType)); }

// In the order of the two agents' entries; any other agent type is written in the same way.
TEST(RecoveryPoint, EachCallWritesOneOperationWithPhasesOneToN) {
  struct Call {
    const Operation* op;
    int agentType;
  };
  // Agent types 1, 47 and 600 belong to neither entry, yet they must produce the same shape as the
  // listed ones.
  const Call calls[] = {{&kConsistencyPoint, 84}, {&kRecoveryPoint, 84},      {&kFLRCopyBack, 84},
                        {&kDDRBackup, 84},        {&kWorkstationRestore, 84}, {&kDDRBackup, 107},
                        {&kWorkstationRestore, 107}, {&kFLRCopyBack, 107},    {&kConsistencyPoint, 1},
                        {&kFLRCopyBack, 47},      {&kWorkstationRestore, 600}};
  std::vector<Shape> shapes;
  for (const Call& c : calls) {
    const Operation& op = *c.op;
    shapes.push_back({call(op.call, c.agentType), c.agentType, op.operation, op.rowsWritten,
                      phaseNumbers(1, op.rowsWritten), op.maxInstances, op.opName});
  }
  expectShapes(shapes);
}

TEST(RecoveryPoint, QuickRecoveryPointDiffersOnlyInFourStartLocations) {
  ScriptDir s;
  const WrittenRows consistency = run(s, kConsistencyPoint, 84);
  const WrittenRows quick = run(s, kRecoveryPoint, 84);
  // The quick recovery point starts phases 2, 7, 8 and 9 from location 8. No other cell differs
  // from the consistency point.
  EXPECT_EQ(differingCells(consistency.phases, quick.phases),
            (std::set<Cell>{{2, "from"}, {7, "from"}, {8, "from"}, {9, "from"}}));
  for (int p : {2, 7, 8, 9}) EXPECT_EQ(byPhase(quick.phases).at(p).from, 8) << p;
}

// Only the copy back of the workstation agent differs: its phase starts from 8.
TEST(RecoveryPoint, AgentTypesDifferOnlyInTheWorkstationsCopyBackStart) {
  ScriptDir s;
  for (const Operation* op : kAll) {
    SCOPED_TRACE(op->builder);
    const WrittenRows fileReplication = run(s, *op, 84);
    // For 107, only the copy back differs, in phase 1's start. Agent type 1 must match 84 in every
    // builder.
    const std::set<Cell> workstation = op == &kFLRCopyBack ? std::set<Cell>{{1, "from"}} : std::set<Cell>{};
    EXPECT_EQ(differingCells(fileReplication.phases, run(s, *op, 107).phases), workstation);
    EXPECT_TRUE(differingCells(fileReplication.phases, run(s, *op, 1).phases).empty());
  }
  EXPECT_EQ(byPhase(run(s, kFLRCopyBack, 84).phases).at(1).from, 2);
  EXPECT_EQ(byPhase(run(s, kFLRCopyBack, 107).phases).at(1).from, 8);
}

TEST(RecoveryPoint, RecoveryPointOfTheBackupIsNotRestartable) {
  ScriptDir s;
  // The backup's phase 3 cannot be restarted, while phases 2 and 4 each restart at themselves.
  const auto rows = byPhase(run(s, kDDRBackup, 84).phases);
  EXPECT_EQ(rows.at(3).name, "Create Recovery Point");
  expectNotRestartable(rows.at(3));
  EXPECT_EQ(rows.at(2).restartPhase, 2);
  EXPECT_EQ(rows.at(4).restartPhase, 4);
}

TEST(RecoveryPoint, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const Operation* op : kAll) {
    SCOPED_TRACE(op->builder);
    // Each builder runs on KQ_APP_FILE_REPLICATION with the scripts unavailable.
    expectStopsAtTheFirstFailedInsert(call(op->call, KQ_APP_FILE_REPLICATION));
  }
}

}  // namespace
