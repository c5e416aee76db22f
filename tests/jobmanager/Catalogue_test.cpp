// The agent catalogue: what the dispatchers' flags add, where a chain of calls stops, and the
// entries whose rows are easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "jobmanager/CatalogueCalls.h"
#include "support/WrittenRows.h"

namespace {

using Calling = std::function<int(PopulateAppConf&)>;

// Collects operation numbers in the order the rows were written, keeping duplicates.
std::vector<int> operations(const WrittenRows& w) {
  std::vector<int> ops;
  for (const WrittenOp& op : w.ops) ops.push_back(op.operation);
  return ops;
}

// Removes one occurrence for each operation in some, so an operation written twice is left once if
// the second list has it once. For example, all {4, 14, 14} and some {4, 14} give {14}.
std::multiset<int> missingFrom(const std::vector<int>& all, const std::vector<int>& some) {
  std::multiset<int> missing(all.begin(), all.end());
  for (int op : some) missing.erase(missing.find(op));
  return missing;
}

// A dispatcher called with every flag true, then with one flag false: the operations that
// flag adds, and nothing else, go missing.
TEST(Catalogue, EachFlagAddsOnlyItsOwnOperations) {
  // added is the multiset of operations expected to vanish when the one flag is false.
  struct Case {
    const char* dispatcher;
    Calling allTrue;
    Calling oneFalse;
    std::multiset<int> added;
  };
  using P = PopulateAppConf;
  // Casts a plain number to KQAppType so the table can name agent types by number.
  const auto app = [](int a) { return static_cast<KQAppType>(a); };
  // UnixFSLike and WindowsXPLike each lose two operations, 101 and 110, for their single flag.
  // SharePointLike keeps its first flag 0 in both calls.
  const Case cases[] = {
      {"FSLike b1", [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateFSLike(app(1), 0, 1, 1, 1, 1, 1); }, {14}},
      {"FSLike b2", [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateFSLike(app(1), 1, 0, 1, 1, 1, 1); }, {40}},
      {"FSLike b3", [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateFSLike(app(1), 1, 1, 0, 1, 1, 1); }, {44}},
      {"FSLike b4", [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 0, 1, 1); }, {26}},
      {"FSLike b5", [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 0, 1); }, {54}},
      {"FSLike b6", [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateFSLike(app(1), 1, 1, 1, 1, 1, 0); }, {55}},
      {"UnixFSLike b1", [&](P& g) { return g.populateUnixFSLike(app(19), 1); },
       [&](P& g) { return g.populateUnixFSLike(app(19), 0); }, {101, 110}},
      {"WindowsXPLike b1", [&](P& g) { return g.populateWindowsXPLike(app(33), 1); },
       [&](P& g) { return g.populateWindowsXPLike(app(33), 0); }, {101, 110}},
      {"SANVolLike b1", [&](P& g) { return g.populateSANVolLike(app(24), 1, 1, 1); },
       [&](P& g) { return g.populateSANVolLike(app(24), 0, 1, 1); }, {14}},
      {"SANVolLike b3", [&](P& g) { return g.populateSANVolLike(app(24), 1, 1, 1); },
       [&](P& g) { return g.populateSANVolLike(app(24), 1, 1, 0); }, {55}},
      {"ExchangeMBLike b1", [&](P& g) { return g.populateExchangeMBLike(app(8), 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateExchangeMBLike(app(8), 0, 1, 1, 1, 1); }, {40}},
      {"ExchangeMBLike b5", [&](P& g) { return g.populateExchangeMBLike(app(8), 1, 1, 1, 1, 1); },
       [&](P& g) { return g.populateExchangeMBLike(app(8), 1, 1, 1, 1, 0); }, {70}},
      {"ExchangeDBLike b1", [&](P& g) { return g.populateExchangeDBLike(app(53), 1); },
       [&](P& g) { return g.populateExchangeDBLike(app(53), 0); }, {40}},
      {"SharePointLike b2", [&](P& g) { return g.populateSharePointLike(app(46), 0, 1, 1, 1, 1); },
       [&](P& g) { return g.populateSharePointLike(app(46), 0, 0, 1, 1, 1); }, {44}},
      {"DBLike b1", [&](P& g) { return g.populateDBLike(app(32), 1); },
       [&](P& g) { return g.populateDBLike(app(32), 0); }, {78}},
      {"OracleDBLike b1", [&](P& g) { return g.populateOracleDBLike(app(2), 1); },
       [&](P& g) { return g.populateOracleDBLike(app(2), 0); }, {40}},
      {"TessaronLike b3", [&](P& g) { return g.populateTessaronLike(app(45), 1, 1, 1, 1); },
       [&](P& g) { return g.populateTessaronLike(app(45), 1, 1, 0, 1); }, {54}},
  };
  // Each case gets a fresh ScriptDir. take returns the rows written since the previous take, so
  // the second list holds only the one-flag-false call's rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dispatcher);
    ScriptDir s;
    // A dispatcher returns 1 when none of its calls failed.
    ASSERT_EQ(c.allTrue(s.gen), 1);
    const std::vector<int> all = operations(s.take());
    ASSERT_EQ(c.oneFalse(s.gen), 1);
    const std::vector<int> some = operations(s.take());
    EXPECT_EQ(missingFrom(all, some), c.added);
  }
}

// A call that returns 2 stops its dispatcher, and the dispatcher's 2 stops the entry: with the
// phase script gone, the first builder writes its operation row, fails on its first phase, and
// nothing runs after it.
TEST(Catalogue, TheFirstFailedCallStopsTheDispatcherAndTheEntry) {
  // agentType and operation belong to the single operation row expected before the first phase
  // insert fails.
  struct Case {
    const char* what;
    Calling run;
    int agentType;
    int operation;
  };
  using P = PopulateAppConf;
  const Case cases[] = {
      {"populateFSLike", [](P& g) { return g.populateFSLike(KQ_APP_NT_FS, 1, 1, 1, 1, 1, 1); }, 1, 4},
      {"populateTurboNASBkp", [](P& g) { return g.populateTurboNASBkp(static_cast<KQAppType>(13)); }, 13, 87},
      {"populateFileSystem", [](P& g) { return g.populateFileSystem(); }, 1, 4},
      {"populateExchange", [](P& g) { return g.populateExchange(); }, 8, 4},
      {"populateSelectiveDelete", [](P& g) { return g.populateSelectiveDelete(); }, 45, 38},
      {"populateCaseManager", [](P& g) { return g.populateCaseManager(); }, 137, 133},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptDir s;
    // With the phase script pointer null, the first phase insert fails but the operation row is
    // still written. The pointer goes back before take so the rows are read from the ScriptDir's
    // own file.
    FILE* phaseScript = s.gen.m_phaseScript;
    s.gen.m_phaseScript = nullptr;
    EXPECT_EQ(c.run(s.gen), 2);
    s.gen.m_phaseScript = phaseScript;
    const WrittenRows w = s.take();
    // One operation row and no phase rows show that nothing ran after the failed builder.
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].agentType, c.agentType);
    EXPECT_EQ(w.ops[0].operation, c.operation);
    EXPECT_TRUE(w.phases.empty());
  }
}

// The runner's rule on its own: the rows before a failed call stay, the calls after it do not
// run, and a failure of the last call is still reported. populateNASBkp has no row for agent
// type 1 and returns 2 without writing.
TEST(Catalogue, ARunOfCallsStopsAtTheFirst2AndReportsIt) {
  using namespace catalogue;
  // Each Call pairs a builder with an agent type. populateRst writes operation 5 for 54 and 55,
  // and populateNASBkp writes operation 4 for 13.
  constexpr Call kLastFails[] = {{&P::populateRst, 54}, {&P::populateRst, 55}, {&P::populateNASBkp, 1}};
  constexpr Call kFirstFails[] = {{&P::populateNASBkp, 1}, {&P::populateRst, 54}};
  constexpr Call kNoneFails[] = {{&P::populateRst, 54}, {&P::populateNASBkp, 13}};
  ScriptDir s;
  // Both rows written before the failing last call stay, and the run still returns 2.
  EXPECT_EQ(runCalls(s.gen, kLastFails), 2);
  EXPECT_EQ(operations(s.take()), (std::vector<int>{5, 5}));
  // The run stops before populateRst, so nothing is written.
  EXPECT_EQ(runCalls(s.gen, kFirstFails), 2);
  EXPECT_TRUE(s.take().ops.empty());
  EXPECT_EQ(runCalls(s.gen, kNoneFails), 1);
  EXPECT_EQ(operations(s.take()), (std::vector<int>{5, 4}));
}

// Every row carries agent type 139, and the test fixes both the set and the order of the four
// operations.
TEST(Catalogue, AzureADGetsOnlyTheOperationsItsFalseFlagsLeave) {
  ScriptDir s;
  ASSERT_EQ(s.gen.populateAzureAD(), 1);
  const WrittenRows w = s.take();
  std::vector<int> ops;
  for (const WrittenOp& op : w.ops) {
    EXPECT_EQ(op.agentType, 139);
    ops.push_back(op.operation);
  }
  EXPECT_EQ(ops, (std::vector<int>{4, 5, 14, 133}));
}

// Of the four Oracle agent types, only 22 and 80 get operation 101.
TEST(Catalogue, OnlyOracle8AndRacGetTheOpenBackup) {
  ScriptDir s;
  ASSERT_EQ(s.gen.populateOracle(), 1);
  std::set<int> withOpenBackup;
  std::set<int> agents;
  for (const WrittenOp& op : s.take().ops) {
    agents.insert(op.agentType);
    if (op.operation == 101) withOpenBackup.insert(op.agentType);
  }
  EXPECT_EQ(agents, (std::set<int>{2, 22, 23, 80}));
  EXPECT_EQ(withOpenBackup, (std::set<int>{22, 80}));
}

// Rows come as 8 of agent type 13, then 7 of type 88 starting with operation 59, then four turbo
// rows (87 and 14 for type 13, then for 88): 19 in all.
TEST(Catalogue, NasWritesBothAgentTypesBeforeTheirTurboBackups) {
  ScriptDir s;
  ASSERT_EQ(s.gen.populateNAS(), 1);
  const WrittenRows w = s.take();
  std::vector<std::pair<int, int>> rows;
  for (const WrittenOp& op : w.ops) rows.emplace_back(op.agentType, op.operation);
  ASSERT_EQ(rows.size(), 8u + 7u + 4u);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(rows[i].first, 13) << i;
  EXPECT_EQ(rows[8], std::make_pair(88, 59));
  for (std::size_t i = 8; i < 15; ++i) EXPECT_EQ(rows[i].first, 88) << i;
  const std::vector<std::pair<int, int>> turbo(rows.begin() + 15, rows.end());
  EXPECT_EQ(turbo, (std::vector<std::pair<int, int>>{{13, 87}, {13, 14}, {88, 87}, {88, 14}}));
}

// Twenty-one rows with 21 distinct agent types means no agent type gets operation 38 twice. Type
// 45 comes first, matching the failed-call case above, and 74 comes last.
TEST(Catalogue, SelectiveDeleteWritesOneEraseStubsOperationPerAgentType) {
  ScriptDir s;
  ASSERT_EQ(s.gen.populateSelectiveDelete(), 1);
  const WrittenRows w = s.take();
  ASSERT_EQ(w.ops.size(), 21u);
  std::set<int> agents;
  for (const WrittenOp& op : w.ops) {
    EXPECT_EQ(op.operation, 38);
    agents.insert(op.agentType);
  }
  EXPECT_EQ(agents.size(), 21u);
  EXPECT_EQ(w.ops.front().agentType, 45);
  EXPECT_EQ(w.ops.back().agentType, 74);
}

}  // namespace
