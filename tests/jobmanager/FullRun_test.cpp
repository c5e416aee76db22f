// A whole generator run: the steps in their order, the rows they write, the programs the rows
// name, and what a failed step costs.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <set>
#include <string>

#include "jobmanager/PhasePrograms.h"
#include "jobmanager/PopulationSteps.h"
#include "runtime/KQLogMgr.h"
#include "support/LogLines.h"
#include "support/ScriptRows.h"
#include "support/TempDir.h"
#include "support/WrittenRows.h"

namespace {

using catalogue::P;

std::size_t countOf(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// One run of populate into a fresh directory, with a log of its own.
struct FullRun {
  TempDir dir;
  FullRun() {
    KQLogMgr log;
    log.setEventInfo(dir.path().c_str(), "gen.log");
    PopulateAppConf().populate(dir.withSlash().c_str(), &log);
  }
  std::filesystem::path opScript() const { return dir.path() / "JMOpTable.script"; }
  std::filesystem::path phaseScript() const { return dir.path() / "JMPhaseTable.script"; }
};

TEST(FullRun, WritesEveryOperationOnceWithItsPhasesAfterIt) {
  FullRun run;
  const auto ops = readScriptRows(run.opScript());
  const auto phases = readScriptRows(run.phaseScript());

  ASSERT_EQ(ops.size(), 950u);
  std::set<std::pair<std::string, std::string>> agentAndOperation;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(ops[i].values[kOpId], std::to_string(i + 1));
    agentAndOperation.emplace(ops[i].values[kOpAppType], ops[i].values[kOpOperation]);
  }
  EXPECT_EQ(agentAndOperation.size(), 950u) << "an agent type has one row per operation";
  std::set<std::string> agentTypes, operationTypes;
  for (const auto& [agentType, operation] : agentAndOperation) {
    agentTypes.insert(agentType);
    operationTypes.insert(operation);
  }
  EXPECT_EQ(agentTypes.size(), 110u);
  EXPECT_EQ(operationTypes.size(), 100u);
  EXPECT_EQ(ops.front().values[kOpAppType], "1");
  EXPECT_EQ(ops.front().values[kOpOperation], "4");
  EXPECT_EQ(ops.back().values[kOpAppType], "29");
  EXPECT_EQ(ops.back().values[kOpOperation], "150");

  // What the builders' rows add up to; the phase rows follow their operations in id order.
  EXPECT_EQ(phases.size(), 6183u);
  int lastOpId = 0;
  for (const ScriptRow& row : phases) {
    const int opId = std::stoi(row.values[kOpTableId]);
    EXPECT_GE(opId, lastOpId);
    EXPECT_LE(opId, 950);
    lastOpId = opId;
  }

  const std::string opText = readFile(run.opScript());
  const std::string phaseText = readFile(run.phaseScript());
  EXPECT_EQ(countOf(opText, "INSERT INTO JMOpTable("), 2u);
  EXPECT_EQ(countOf(phaseText, " INSERT INTO JMPhase("), 13u);

  // Every step of a run whose scripts are open succeeds: no line but the start and the finish.
  EXPECT_EQ(driverMessages(run.dir.path() / "gen.log"),
            (std::vector<std::string>{"*****************PopulateAppConf::populate() started************",
                                      "*****************PopulateAppConf::populate() finished************"}));
}

TEST(FullRun, EveryPhaseRunsAKnownProgramOrMarker) {
  FullRun run;
  std::map<std::string, std::string> agentOfOp;
  for (const ScriptRow& op : readScriptRows(run.opScript())) agentOfOp[op.values[kOpId]] = op.values[kOpAppType];

  std::map<std::string, int> rows;
  std::map<std::string, std::set<std::string>> agents;
  for (const ScriptRow& phase : readScriptRows(run.phaseScript())) {
    const std::string& exec = phase.values[kStartExec];
    EXPECT_TRUE(isPhaseProgramOrMarker(exec)) << "unknown program '" << exec << "'";
    ++rows[exec];
    agents[exec].insert(agentOfOp.at(phase.values[kOpTableId]));
  }
  // The most used programs and the markers, counted over a full run.
  EXPECT_EQ(rows["prg004.exe"], 1318);
  EXPECT_EQ(agents["prg004.exe"].size(), 109u);
  EXPECT_EQ(rows["prg002.exe"], 522);
  EXPECT_EQ(rows["prg017.exe"], 438);
  EXPECT_EQ(rows["prg085.exe"], 249);
  EXPECT_EQ(rows["prg186.exe"], 68);
  EXPECT_EQ(rows["prg036.exe"], 0);
  EXPECT_EQ(rows[""], 7);
  EXPECT_EQ(rows["/*client side*/"], 10);
  EXPECT_EQ(rows["Internal Thread in Job Manager"], 1);
  EXPECT_EQ(rows["NA"], 4);
  EXPECT_EQ(rows["dlp"], 1);
}

TEST(FullRun, StepsRunInTheirOrderWithTheirOwnMessages) {
  const auto steps = populationSteps();
  ASSERT_EQ(steps.size(), 125u);
  const std::map<int, std::string> messages = {
      {1, "Failed to Populate FILESYSTEM configuration"},
      {25, "Failed to Populate Informix 3rd party backup configuration"},
      {48, "Failed to Sybase Database configuration"},
      {55, "Failed to Populate TrovServ Restore"},
      {66, "Failed to Populate Selective Delete configuration"},
      {106, "Failed to Populate Dedup DB Sync"},
      {120, "Failed to Populate Case Manager phases."},
      {124, "Failed to populate Auto Scaling Index Backup phases."},
      {125, "Failed to populate Auto Scaling Index Backup phases."},
  };
  for (const auto& [step, message] : messages) EXPECT_EQ(steps[step - 1].failureMessage, message) << "step " << step;
}

// Steps write the same rows wherever they stand; only the ids follow the order. Swapping the
// first and the third step moves every row, the second step's included.
TEST(FullRun, SwappingTwoStepsChangesOnlyTheIdsBetweenThem) {
  const auto steps = populationSteps();
  const PopulationStep inOrder[] = {steps[0], steps[1], steps[2]};
  const PopulationStep swapped[] = {steps[2], steps[1], steps[0]};
  auto rowsOf = [](std::span<const PopulationStep> run) {
    ScriptDir s;  // ids from 1 again
    runPopulationSteps(s.gen, run);
    return s.take();
  };
  const WrittenRows first = rowsOf(inOrder), second = rowsOf(swapped);
  ASSERT_EQ(first.ops.size(), second.ops.size());
  ASSERT_EQ(first.phases.size(), second.phases.size());

  // Each operation, by agent type and operation, keeps its row and its phases.
  auto keyed = [](const WrittenRows& w) {
    std::map<std::pair<int, int>, std::pair<WrittenOp, std::vector<WrittenPhase>>> byKey;
    std::map<int, std::pair<int, int>> keyOfId;
    for (const WrittenOp& op : w.ops) {
      keyOfId[op.id] = {op.agentType, op.operation};
      byKey[{op.agentType, op.operation}].first = op;
    }
    for (const WrittenPhase& p : w.phases) byKey[keyOfId.at(p.opTableId)].second.push_back(p);
    return byKey;
  };
  const auto inOrderRows = keyed(first), swappedRows = keyed(second);
  int movedIds = 0;
  for (const auto& [key, rows] : inOrderRows) {
    const auto& other = swappedRows.at(key);
    if (rows.first.id != other.first.id) ++movedIds;
    EXPECT_EQ(rows.first.opName, other.first.opName);
    ASSERT_EQ(rows.second.size(), other.second.size());
    for (std::size_t i = 0; i < rows.second.size(); ++i) {
      WrittenPhase p = other.second[i];
      p.opTableId = rows.second[i].opTableId;
      EXPECT_EQ(differingCells({rows.second[i]}, {p}), std::set<Cell>{});
    }
  }
  // The first and the last step write different numbers of rows, so every row moves.
  EXPECT_EQ(movedIds, static_cast<int>(first.ops.size()));
}

// A step that fails costs its own message, once; the rows before it stay and the steps after it
// run. The failing step here asks a builder for an agent type it has no row for.
TEST(FullRun, AFailedStepIsLoggedOnceAndTheNextStepsRun) {
  const auto steps = populationSteps();
  const PopulationStep withFailure[] = {
      steps[0],
      {{&P::populateNASBkp, 1}, "Failed to Populate the step made to fail"},
      steps[1],
  };
  TempDir logDir;
  KQLogMgr log;
  log.setEventInfo(logDir.path().c_str(), "gen.log");

  // The row counters are the process's, so every run starts them afresh, as populate does.
  auto scriptsOf = [](std::span<const PopulationStep> steps, KQLogMgr* logMgr) {
    ScriptDir s;
    OpTableEntry::opEntryCounter = 0;
    PhaseTableEntry::phaseEntryCounter = 0;
    s.gen.m_logMgr = logMgr;
    runPopulationSteps(s.gen, steps);
    return s.texts();
  };
  const PopulationStep withoutFailure[] = {steps[0], steps[1]};
  const auto reference = scriptsOf(withoutFailure, nullptr);
  EXPECT_EQ(scriptsOf(withFailure, nullptr), reference);
  EXPECT_EQ(scriptsOf(withFailure, &log), reference);

  EXPECT_EQ(driverMessages(logDir.path() / "gen.log"),
            (std::vector<std::string>{"Failed to Populate the step made to fail"}));
}

}  // namespace
