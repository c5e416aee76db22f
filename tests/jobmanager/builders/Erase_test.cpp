// The erase builders: erasing stubs and erasing data chosen by browsing.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// Binds both arguments through call with KQOpType and KQAppType, so the plain ints are passed as
// those types. The tests vary the operation (38, then 44) as well as the agent type.
BuilderCall eraseStubs(int operation, int agentType) {
  return call<KQOpType, KQAppType>(&PopulateAppConf::populateSelectiveDelete, operation, agentType);
}

// The agent types of the selective-delete entry, in its order, and one it never passes.
const int kEraseStubsAgentTypes[] = {45, 56, 57, 82, 58, 11, 33, 34, 42, 43, 19,
                                     20, 17, 18, 21, 29, 38, 36, 63, 64, 74, 1000};
// These four agent types are the only ones expected to differ from agent type 11. The last entry
// of the list above, 1000, is not here, so it must write exactly agent type 11's rows.
const std::set<int> kMailArchiving = {45, 56, 57, 82};

// Every phase of both operations restarts as an administrative job does.
void expectAdminJobRestarts(const WrittenRows& w) {
  // SCOPED_TRACE tags each failure with its phase number. A restartPhase equal to the phase itself
  // means each phase restarts from where it stopped, not from an earlier phase.
  for (const WrittenPhase& p : w.phases) {
    SCOPED_TRACE(p.phase);
    EXPECT_EQ(p.restartable, 1);
    EXPECT_EQ(p.restartPhase, p.phase);
    EXPECT_EQ(p.maxRestarts, 5);
    EXPECT_EQ(p.restartInterval, 600);
    EXPECT_EQ(p.pre, 1);
  }
}

// Builds 22 shapes, one for each agent type including 1000. Each has operation 38, 6 declared
// phases and rows numbered 1 to 6.
TEST(Erase, EraseStubsWritesSixPhasesForAnyAgentType) {
  std::vector<Shape> shapes;
  for (int agentType : kEraseStubsAgentTypes)
    shapes.push_back({eraseStubs(38, agentType), agentType, 38, 6, phaseNumbers(1, 6)});
  expectShapes(shapes);

  ScriptDir s;
  for (int agentType : kEraseStubsAgentTypes) {
    SCOPED_TRACE(agentType);
    const WrittenRows w = written(s, eraseStubs(38, agentType));
    EXPECT_EQ(w.ops.at(0).opName, "Erase Stubs");
    EXPECT_EQ(w.ops.at(0).maxInstances, 1);
    expectAdminJobRestarts(w);
  }
}

TEST(Erase, EraseStubsProgramsDependOnTheAgentType) {
  // These are the (phase, column) cells in which a mail-archiving agent type's rows differ from
  // agent type 11's: the program of phases 1, 3, 5 and 6 and the type of phase 5.
  const std::set<Cell> mailArchivingCells = {{1, "exec"}, {3, "exec"}, {5, "exec"}, {6, "exec"}, {5, "type"}};
  ScriptDir s;
  // Agent type 11 is the base. Its prg186.exe and type 8192 are asserted first, so the
  // mail-archiving values prg185.exe and 0 checked below are known to be real changes.
  const WrittenRows base = written(s, eraseStubs(38, 11));
  const auto baseRows = byPhase(base.phases);
  for (int phase : {1, 3, 5, 6}) EXPECT_EQ(baseRows.at(phase).exec, "prg186.exe");
  EXPECT_EQ(baseRows.at(5).type, 8192);

  for (int agentType : kEraseStubsAgentTypes) {
    SCOPED_TRACE(agentType);
    const WrittenRows w = written(s, eraseStubs(38, agentType));
    const bool mail = kMailArchiving.contains(agentType);
    // For every other agent type the expected set is empty, so all of its cells must equal agent
    // type 11's.
    EXPECT_EQ(differingCells(base.phases, w.phases), mail ? mailArchivingCells : std::set<Cell>{});
    if (mail) {
      const auto rows = byPhase(w.phases);
      for (int phase : {1, 3, 5, 6}) EXPECT_EQ(rows.at(phase).exec, "prg185.exe");
      EXPECT_EQ(rows.at(5).type, 0);
    }
  }
}

TEST(Erase, EraseStubsIsWrittenUnderTheOperationTypeGiven) {
  ScriptDir s;
  const WrittenRows stubs = written(s, eraseStubs(38, 45));
  // Operation 44 with agent type 45 must write one operation numbered 44 that keeps the name
  // "Erase Stubs" and phase rows identical to those written under 38.
  const WrittenRows other = written(s, eraseStubs(44, 45));
  ASSERT_EQ(other.ops.size(), 1u);
  EXPECT_EQ(other.ops[0].operation, 44);
  EXPECT_EQ(other.ops[0].opName, "Erase Stubs");
  EXPECT_TRUE(differingCells(stubs.phases, other.phases).empty());
}

TEST(Erase, BrowseAndDeleteIsTheSameForAnyAgentType) {
  // Includes 999, a value outside any table, to show that this builder ignores the agent type.
  const int agentTypes[] = {1, 8, 45, 67, 78, 91, 2, 999};
  std::vector<Shape> shapes;
  for (int agentType : agentTypes)
    shapes.push_back(
        {call(&PopulateAppConf::populateBrowseAndDelete, agentType), agentType, 44, 3, phaseNumbers(1, 3)});
  expectShapes(shapes);
  // Compares the phase rows of every listed agent type against those of agent type 1.
  expectSamePhaseRows(&PopulateAppConf::populateBrowseAndDelete, 1, agentTypes);

  ScriptDir s;
  const WrittenRows w = written(s, call(&PopulateAppConf::populateBrowseAndDelete, 1));
  EXPECT_EQ(w.ops.at(0).opName, "Erase Data by Browsing");
  EXPECT_EQ(w.ops.at(0).maxInstances, 1);
  expectAdminJobRestarts(w);
  // Every phase must start from location 5. The streamed phase number names the failing row.
  for (const WrittenPhase& p : w.phases) EXPECT_EQ(p.from, 5) << p.phase;
  // The third row written, the last of phases 1 to 3, must be named "Archive Index".
  EXPECT_EQ(w.phases.at(2).name, "Archive Index");
}

TEST(Erase, SkellinGetsNoBrowseAndDelete) {
  ScriptDir s;
  // Agent type 137 is refused with 1 rather than 2, the result other builders give for agent types
  // they do not list.
  expectWritesNothing(s, call(&PopulateAppConf::populateBrowseAndDelete, 137), 1);
}

TEST(Erase, WithoutScriptsStopsAtTheFailedInsertAndReturns2) {
  // Each builder must stop at the first insert that fails and return 2.
  expectStopsAtTheFirstFailedInsert(eraseStubs(38, 11));
  expectStopsAtTheFirstFailedInsert(call(&PopulateAppConf::populateBrowseAndDelete, 1));
}

}  // namespace
