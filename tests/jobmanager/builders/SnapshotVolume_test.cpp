// The snapshot and OSSV-volume builders: the seven operations of agent types 47 and 50 as their
// dispatcher writes them, how the two agent types differ, and the agent and operation types
// outside their tables.
#include <functional>

#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

using Call = std::function<int(PopulateAppConf&, KQAppType)>;

// One row of kOperations. `builder` labels the call in failure traces. `call` runs the builder for
// a given agent type. The rest are the operation id, operation name, maximum instances and
// phase-row count the written rows must show.
struct Operation {
  const char* builder;
  Call call;
  int operation;
  const char* opName;
  int maxInstances;
  int rowsWritten;  // as declared
};

// Binds the operation type so that populateReplicaOptype fits the same Call signature as the
// builders that take only an agent type. Operations 23 and 24 both go through it.
Call replica(KQOpType op) {
  return [op](PopulateAppConf& g, KQAppType app) { return g.populateReplicaOptype(app, op); };
}

// In the order the replication dispatcher calls them.
const Operation kOperations[] = {
    {"populateSnapshotOptype", &PopulateAppConf::populateSnapshotOptype, 22, "Create Snapshot", 1, 5},
    {"populateReplicaOptype 23", replica(KQOpType(23)), 23, "Create OSSV Volume", 1, 7},
    {"populateReplicaOptype 24", replica(KQOpType(24)), 24, "Update OSSV Volume", 1, 7},
    {"populateCopyBack", &PopulateAppConf::populateCopyBack, 34, "Copy Back", 10, 1},
    {"populateRollBack", &PopulateAppConf::populateRollBack, 37, "Roll Back", 10, 1},
    {"populateSnapshotRecovery", &PopulateAppConf::populateSnapshotRecovery, 27, "Recover Snapshot", 10, 3},
    {"populateSnapVaultRestore", &PopulateAppConf::populateSnapVaultRestore, 45, "Recover", 10, 3},
};

// The label joins the builder name with argumentLabel of the agent type. The lambda holds `op` by
// reference, so the Operation must outlive the BuilderCall; the kOperations elements passed here
// have static storage.
BuilderCall callOf(const Operation& op, int agentType) {
  return {std::string(op.builder) + ", " + argumentLabel(static_cast<KQAppType>(agentType)),
          [&op, agentType](PopulateAppConf& g) { return op.call(g, static_cast<KQAppType>(agentType)); }};
}

// Runs one operation for one agent type and returns the rows it wrote.
WrittenRows run(ScriptDir& s, const Operation& op, int agentType) { return written(s, callOf(op, agentType)); }

// Builds 14 shapes, one for each of the two agent types and seven operations. Each expects phases
// 1 to rowsWritten; Create OSSV Volume, for example, must write phases 1 to 7.
TEST(SnapshotVolume, EachAgentTypeGetsItsSevenOperationsInTurn) {
  std::vector<Shape> shapes;
  for (int agentType : {47, 50})
    for (const Operation& op : kOperations)
      shapes.push_back({callOf(op, agentType), agentType, op.operation, op.rowsWritten, phaseNumbers(1, op.rowsWritten),
                        op.maxInstances, op.opName});
  expectShapes(shapes);
}

TEST(SnapshotVolume, AgentType50DiffersOnlyInTheOSSVVolumeCreationsPreemption) {
  ScriptDir s;
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.builder);
    const WrittenRows snapshotAgent = run(s, op, 47);
    const WrittenRows ossvAgent = run(s, op, 50);
    // Only operations 23 and 24 may differ between the two agent types, and only in the `pre` cell
    // of phase 5. Every other operation must match cell for cell.
    const std::set<Cell> expected =
        op.operation == 23 || op.operation == 24 ? std::set<Cell>{{5, "pre"}} : std::set<Cell>{};
    EXPECT_EQ(differingCells(snapshotAgent.phases, ossvAgent.phases), expected);
  }
  // Checks the value itself on Create OSSV Volume: agent type 47 writes pre = 1 in phase 5, agent
  // type 50 writes 0.
  for (int agentType : {47, 50}) {
    const auto rows = byPhase(run(s, kOperations[1], agentType).phases);
    EXPECT_EQ(rows.at(5).pre, agentType == 47 ? 1 : 0);
  }
}

TEST(SnapshotVolume, CreateAndUpdateOSSVVolumeShareTheirPhaseRows) {
  ScriptDir s;
  for (int agentType : {47, 50}) {
    SCOPED_TRACE(agentType);
    const WrittenRows create = run(s, kOperations[1], agentType);
    const WrittenRows update = run(s, kOperations[2], agentType);
    // The two operations get distinct operation ids, yet their phase rows must match in every
    // cell.
    EXPECT_NE(create.ops.at(0).id, update.ops.at(0).id);
    EXPECT_TRUE(differingCells(create.phases, update.phases).empty());
  }
}

// Phase 5 restarts back at phase 1 and interrupts phases 6 and 7. Phase 6 after it restarts at
// itself.
TEST(SnapshotVolume, OSSVVolumeCreationRestartsAtPhase1) {
  ScriptDir s;
  const auto rows = byPhase(run(s, kOperations[1], 47).phases);
  EXPECT_EQ(rows.at(5).name, "OSSV Volume Creation");
  EXPECT_EQ(rows.at(5).restartable, 1);
  EXPECT_EQ(rows.at(5).restartPhase, 1);
  EXPECT_EQ(rows.at(5).onInt, "6,7,");
  EXPECT_EQ(rows.at(6).restartPhase, 6);
}

// Operation types 25 and 22 fall outside the replica tables, and agent types 84 and 1 outside
// every builder's table. Each call must return 2 and write nothing. n_hjID staying 0 shows no
// refused call advanced it.
TEST(SnapshotVolume, AgentTypesOrOperationTypesOutsideTheTablesWriteNothingAndReturn2) {
  ScriptDir s;
  expectWritesNothing(s, call(&PopulateAppConf::populateReplicaOptype, KQ_APP_SNAPSHOT_REPLICATION, 25), 2);
  expectWritesNothing(s, call(&PopulateAppConf::populateReplicaOptype, KQ_APP_OSSV_REPLICATION, 22), 2);
  for (const Operation& op : kOperations)
    for (int agentType : {84, 1}) expectWritesNothing(s, callOf(op, agentType), 2);
  EXPECT_EQ(n_hjID, 0);
}

// Each of the seven builders, run for KQ_APP_SNAPSHOT_REPLICATION, must give up at its first
// failed insert and return 2.
TEST(SnapshotVolume, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const Operation& op : kOperations) expectStopsAtTheFirstFailedInsert(callOf(op, KQ_APP_SNAPSHOT_REPLICATION));
}

}  // namespace
