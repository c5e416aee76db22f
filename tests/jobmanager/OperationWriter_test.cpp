/*
 * Checks the table-driven writers that turn constant operation and phase rows into one
 * operation-script row and its phase-script rows through the PopulateAppConf held by a ScriptDir.
 * Each test writes, then reads back either the parsed rows with take() or the raw script texts
 * with texts(), and compares them cell by cell with the constant tables. The writers return 1 when
 * they write and 2 when they fail; where the failure comes before any write, the tests also check
 * that both texts are unchanged. The constexpr tables are checked at compile time by
 * static_asserts on predicates such as numPhasesFit, rulesFit, groupsFit and keyedFit, so a table
 * the writers cannot reproduce fails the build instead of a test.
 */
#include "jobmanager/OperationWriter.h"

#include <gtest/gtest.h>

#include "support/WrittenRows.h"

namespace {

// clang-format off
constexpr OperationRow kOp = {1, 4, "Test Backup", 1, 2};  // declares 2, the table writes 4

// Each row differs from the row before in every column the setters reach, so a value left over
// from the row before would show.
constexpr PhaseRow kPhases[] = {
    // phase, name, from, exec, restart, pre, control, onInt, resume, type, upd, total
    {1, "First",  5, "prg004.exe", {0, 0, 0, 0},      0, {0, 0},       "",       0, 0,          0,     21600},
    {2, "Second", 2, "prg019.exe", {1, 2, 10, 1200},  1, {1, 1800000}, "3,6,5,", 2, 2147483648, 3600,  7200},
    {3, "Third",  4, "prg020",     {0, 0, 0, 0},      0, {1, 600000},  "",       0, 0,          0,     21600},
    {4, "Fourth", 8, "prg086.exe", {1, 3, 5, 600},    1, {1, 3600000}, "6,",     1, 8589934592, 10800, 21600},
    {5, "Fifth",  6, "",           {0, 0, 7, 0},      1, {1, 3600000}, "12,10,", 0, 17424,      0,     21600},
};
// clang-format on

void expectWritten(const WrittenPhase& w, const PhaseRow& r, int opTableId) {
  // Naming the row makes a failing cell show which phase it came from.
  SCOPED_TRACE(r.name);
  EXPECT_EQ(w.opTableId, opTableId);
  EXPECT_EQ(w.phase, r.phase);
  EXPECT_EQ(w.name, r.name);
  EXPECT_EQ(w.from, r.from);
  EXPECT_EQ(w.exec, r.exec);
  EXPECT_EQ(w.restartable, r.restart.restartable);
  EXPECT_EQ(w.restartPhase, r.restart.phase);
  EXPECT_EQ(w.maxRestarts, r.restart.maxRestarts);
  EXPECT_EQ(w.restartInterval, r.restart.interval);
  EXPECT_EQ(w.pre, r.pre);
  EXPECT_EQ(w.controlMechanism, r.control.mechanism);
  EXPECT_EQ(w.cleanupTimeout, r.control.cleanupTimeout);
  EXPECT_EQ(w.resume, r.resume);
  EXPECT_EQ(w.type, r.type);
  EXPECT_EQ(w.upd, r.upd);
  EXPECT_EQ(w.total, r.total);
  // Columns that a PhaseRow does not carry must come out zero or empty on every row, so no value
  // can carry over from the phase written before.
  EXPECT_EQ(w.numTasks, 0);
  EXPECT_EQ(w.controlFrom, 0);
  EXPECT_EQ(w.controlExec, "");
  EXPECT_EQ(w.enableTotalRunningTime, 0);
  EXPECT_EQ(w.killJobIfRunningTimeExpires, 0);
}

TEST(OperationWriter, WritesEveryCellOfEveryRowWhateverTheRowBeforeLeft) {
  ScriptDir s;
  // kOp declares numPhases 2, but writeOperation writes all five rows of kPhases while the
  // operation row keeps the declared 2.
  EXPECT_EQ(writeOperation(s.gen, kOp, kPhases), 1);
  const WrittenRows w = s.take();

  ASSERT_EQ(w.ops.size(), 1u);
  // The first operation a fresh ScriptDir writes gets id 1, and every phase row of that operation
  // carries it as opTableId.
  EXPECT_EQ(w.ops[0].id, 1);
  EXPECT_EQ(w.ops[0].agentType, 1);
  EXPECT_EQ(w.ops[0].operation, 4);
  EXPECT_EQ(w.ops[0].opName, "Test Backup");
  EXPECT_EQ(w.ops[0].maxInstances, 1);
  EXPECT_EQ(w.ops[0].numPhases, 2);

  ASSERT_EQ(w.phases.size(), std::size(kPhases));
  for (std::size_t i = 0; i < std::size(kPhases); ++i) expectWritten(w.phases[i], kPhases[i], 1);
  // onInt is checked apart from expectWritten; the rows alternate between an empty and a non-empty
  // list, so a list left over from phase 2 would show in phase 3.
  EXPECT_EQ(w.phases[0].onInt, "");
  EXPECT_EQ(w.phases[1].onInt, "3,6,5,");
  EXPECT_EQ(w.phases[2].onInt, "");
  EXPECT_EQ(w.phases[3].onInt, "6,");
  EXPECT_EQ(w.phases[4].onInt, "12,10,");
}

TEST(OperationWriter, WritesSixtyFourBitPhaseTypesAsNonNegativeDecimals) {
  ScriptDir s;
  ASSERT_EQ(writeOperation(s.gen, kOp, kPhases), 1);
  const std::string phaseText = s.texts().second;
  // 2147483648 is 2^31, which a 32-bit signed format prints as -2147483648, and 8589934592 is
  // 2^33; the surrounding commas make only a whole cell match.
  EXPECT_NE(phaseText.find(", 2147483648, "), std::string::npos);
  EXPECT_NE(phaseText.find(", 8589934592, "), std::string::npos);
  EXPECT_EQ(phaseText.find("-2147483648"), std::string::npos);
}

TEST(OperationWriter, EachOperationsPhasesCarryItsOwnId) {
  ScriptDir s;
  // Each call takes the next id, tracked in n_hjID, so three calls give ids 1, 2 and 3, and each
  // call's phases carry that call's id.
  for (int expectedId = 1; expectedId <= 3; ++expectedId) {
    ASSERT_EQ(writeOperation(s.gen, kOp, kPhases), 1);
    const WrittenRows w = s.take();
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].id, expectedId);
    EXPECT_EQ(n_hjID, expectedId);
    for (const WrittenPhase& p : w.phases) EXPECT_EQ(p.opTableId, expectedId);
  }
}

TEST(OperationWriter, WithoutAnOperationScriptWritesNothingAndReturns2) {
  ScriptDir s;
  const auto before = s.texts();
  // The stream is set aside and put back before texts() runs, so the ScriptDir still owns it. With
  // it null nothing is written and n_hjID stays 0, so no id is used.
  FILE* opScript = s.gen.m_opScript;
  s.gen.m_opScript = nullptr;
  EXPECT_EQ(writeOperation(s.gen, kOp, kPhases), 2);
  s.gen.m_opScript = opScript;
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, 0);
}

TEST(OperationWriter, WithoutAPhaseScriptStopsAtTheFirstPhaseRow) {
  ScriptDir s;
  FILE* phaseScript = s.gen.m_phaseScript;
  const std::string phaseBefore = s.texts().second;
  // With only the phase script missing, the operation row is written before the first phase row
  // fails, so take() finds one operation and no phases.
  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(writeOperation(s.gen, kOp, kPhases), 2);
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  EXPECT_EQ(w.ops.size(), 1u);
  EXPECT_TRUE(w.phases.empty());
  EXPECT_EQ(s.texts().second, phaseBefore);
}

// Agent types that write the table's phases 1 to the numPhases they declare, with their rules.
constexpr OperationRow kDeclaringAgents[] = {{1, 4, "Three", 1, 3}, {2, 4, "Five", 1, 5}};
// Agent type 2 renames phase 5, which only it writes. A rule on a phase beyond what its agent
// declares fails numPhasesFit, as kBeyondItsPhases shows.
constexpr AgentRule kFifthPhaseRule[] = {{{2}, {cell::name(5, "Last")}}};
constexpr OperationTable kDeclared{kDeclaringAgents, kPhases, kFifthPhaseRule};
static_assert(numPhasesFit(kDeclared));

TEST(OperationWriter, DeclaredPhasesWriteTheFirstNumPhasesRows) {
  ScriptDir s;
  // Agent 1 declares 3 phases, so only the first three rows of kPhases are written, unchanged.
  ASSERT_EQ(writeDeclaredPhases(s.gen, kDeclared, 1), 1);
  const WrittenRows three = s.take();
  ASSERT_EQ(three.ops.size(), 1u);
  EXPECT_EQ(three.ops[0].numPhases, 3);
  ASSERT_EQ(three.phases.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) expectWritten(three.phases[i], kPhases[i], 1);

  ASSERT_EQ(writeDeclaredPhases(s.gen, kDeclared, 2), 1);
  const WrittenRows five = s.take();
  ASSERT_EQ(five.phases.size(), 5u);
  // Phases 4 and 5 exist only in agent 2's output, so they differ as whole rows. Phases 1 to 3
  // match, so the rule on phase 5 changed nothing else.
  EXPECT_EQ(differingCells(three.phases, five.phases), (std::set<Cell>{{4, "row"}, {5, "row"}}));
  EXPECT_EQ(five.phases[4].name, "Last");

  const auto before = s.texts();
  // Agent type 3 has no row: the call returns 2 and both texts stay as they were.
  EXPECT_EQ(writeDeclaredPhases(s.gen, kDeclared, 3), 2);
  EXPECT_EQ(s.texts(), before);
}

// Declared phases: more than the table holds, a table not numbered 1, 2, 3, ..., or a rule on a
// phase its agent type does not write.
constexpr OperationRow kDeclaresSix[] = {{1, 4, "Six", 1, 6}};
// Numbered from 2, so a table that declares one phase finds no phase 1.
constexpr PhaseRow kFromPhase2[] = {
    {2, "A", 5, "x", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
};
constexpr OperationRow kDeclaresOne[] = {{1, 4, "One", 1, 1}};
// A rule on phase 5 for agent 1, which writes only 3 phases.
constexpr AgentRule kBeyondItsPhases[] = {{{1}, {cell::type(5, 16)}}};
static_assert(!numPhasesFit({kDeclaresSix, kPhases, {}}));
static_assert(!numPhasesFit({kDeclaresOne, kFromPhase2, {}}));
static_assert(!numPhasesFit({kDeclaringAgents, kPhases, kBeyondItsPhases}));

constexpr OperationRow kTwoAgents[] = {{1, 4, "One", 1, 5}, {2, 4, "Two", 1, 5}};
// Agent 2 sets phase 2's type to 16 and renames phase 4; agent 1 writes the table as it stands.
constexpr AgentRule kSecondAgentRule[] = {{{2}, {cell::type(2, 16), cell::name(4, "Renamed")}}};
constexpr OperationTable kListed{kTwoAgents, kPhases, kSecondAgentRule};
static_assert(rulesFit(kListed));

TEST(OperationWriter, ListedOperationWritesOnlyForItsAgentTypesWithTheirRules) {
  ScriptDir s;
  ASSERT_EQ(writeListedOperation(s.gen, kListed, 1), 1);
  const WrittenRows one = s.take();
  ASSERT_EQ(writeListedOperation(s.gen, kListed, 2), 1);
  const WrittenRows two = s.take();
  // Only the two edited cells differ, so each edit stays in its own cell and agent 1's run is
  // untouched by agent 2's rule.
  EXPECT_EQ(differingCells(one.phases, two.phases), (std::set<Cell>{{2, "type"}, {4, "name"}}));
  EXPECT_EQ(byPhase(two.phases).at(2).type, 16);
  EXPECT_EQ(byPhase(two.phases).at(4).name, "Renamed");

  EXPECT_EQ(one.ops.at(0).opName, "One");
  EXPECT_EQ(two.ops.at(0).opName, "Two");

  const auto before = s.texts();
  EXPECT_EQ(writeListedOperation(s.gen, kListed, 3), 2);
  EXPECT_EQ(s.texts(), before);
}

static_assert(anyAgentFits(kListed));

TEST(OperationWriter, AnyAgentOperationWritesAnUnlistedAgentTypeUnderTheFirstRow) {
  ScriptDir s;
  ASSERT_EQ(writeAnyAgentOperation(s.gen, kListed, 2), 1);
  const WrittenRows two = s.take();
  ASSERT_EQ(two.ops.size(), 1u);
  EXPECT_EQ(two.ops[0].opName, "Two");
  EXPECT_EQ(byPhase(two.phases).at(2).type, 16);

  // Agent type 7 is not listed: the first row (operation 4, "One", 5 phases) is written with
  // agentType 7, no rule applies, and all five phases come out as in the table. The id is whatever
  // the previous call left, so it is read back from the written row.
  ASSERT_EQ(writeAnyAgentOperation(s.gen, kListed, 7), 1);
  const WrittenRows seven = s.take();
  ASSERT_EQ(seven.ops.size(), 1u);
  EXPECT_EQ(seven.ops[0].agentType, 7);
  EXPECT_EQ(seven.ops[0].operation, 4);
  EXPECT_EQ(seven.ops[0].opName, "One");
  EXPECT_EQ(seven.ops[0].numPhases, 5);
  ASSERT_EQ(seven.phases.size(), std::size(kPhases));
  for (std::size_t i = 0; i < std::size(kPhases); ++i) expectWritten(seven.phases[i], kPhases[i], seven.ops[0].id);
}

TEST(OperationWriter, AnyAgentOperationWithAnOperationTypeIsWrittenUnderIt) {
  ScriptDir s;
  for (int agentType : {2, 7}) {
    SCOPED_TRACE(agentType);
    // The extra argument replaces the operation type of the written row. For agent 2 its rule
    // still gives phase 2 type 16; unlisted 7 keeps the table's 2147483648.
    ASSERT_EQ(writeAnyAgentOperation(s.gen, kListed, agentType, 38), 1);
    const WrittenRows w = s.take();
    ASSERT_EQ(w.ops.size(), 1u);
    EXPECT_EQ(w.ops[0].agentType, agentType);
    EXPECT_EQ(w.ops[0].operation, 38);
    EXPECT_EQ(w.ops[0].opName, agentType == 2 ? "Two" : "One");
    EXPECT_EQ(byPhase(w.phases).at(2).type, agentType == 2 ? 16 : 2147483648);
  }
}

// A time-out edit holds for its own row; the next row writes the table's time-out again.
constexpr AgentRule kShorterTimeout[] = {{{2}, {cell::control(2, {1, 900000})}}};
// Agent 2 shortens phase 2's cleanup time-out to 900000, while phases 3 and 4 keep the table's
// 600000 and 3600000.
constexpr OperationTable kTimeoutEdited{kTwoAgents, kPhases, kShorterTimeout};
static_assert(rulesFit(kTimeoutEdited));

TEST(OperationWriter, ControlEditChangesOnlyItsRowsTimeout) {
  ScriptDir s;
  ASSERT_EQ(writeListedOperation(s.gen, kTimeoutEdited, 1), 1);
  const WrittenRows one = s.take();
  ASSERT_EQ(writeListedOperation(s.gen, kTimeoutEdited, 2), 1);
  const WrittenRows two = s.take();
  EXPECT_EQ(differingCells(one.phases, two.phases), (std::set<Cell>{{2, "control"}}));
  const auto rows = byPhase(two.phases);
  EXPECT_EQ(rows.at(2).controlMechanism, 1);
  EXPECT_EQ(rows.at(2).cleanupTimeout, 900000);
  EXPECT_EQ(rows.at(3).cleanupTimeout, 600000);  // the table's own value
  EXPECT_EQ(rows.at(4).cleanupTimeout, 3600000);
}

// One agent type's row under two operation types, and a second group with a phase table of its
// own: the lookup takes the operation type, and each group writes its own phases.
constexpr OperationRow kTwoOperations[] = {{1, 23, "Create", 1, 5}, {1, 24, "Update", 1, 5}};
constexpr PhaseRow kOtherPhases[] = {
    {1, "Other", 2, "y", {0, 0, 0, 0}, 0, {1, 600000}, "", 0, 8, 3600, 21600},
};
constexpr OperationRow kThirdAgent[] = {{3, 23, "Third", 10, 1}};
// Each group pairs an operation list with its own phase table. One agent type listed in two groups
// fails groupsFit, as kTwiceListed shows.
constexpr OperationTable kGroups[] = {{kTwoOperations, kPhases, {}}, {kThirdAgent, kOtherPhases, {}}};
static_assert(groupsFit(kGroups));

TEST(OperationWriter, GroupsPickTheRowByAgentTypeAndOperation) {
  ScriptDir s;
  // Operation 24 picks "Update" from the two rows of agent type 1 and writes the first group's
  // five phases.
  ASSERT_EQ(writeListedOperation(s.gen, kGroups, 1, 24), 1);
  const WrittenRows update = s.take();
  ASSERT_EQ(update.ops.size(), 1u);
  EXPECT_EQ(update.ops[0].operation, 24);
  EXPECT_EQ(update.ops[0].opName, "Update");
  EXPECT_EQ(update.phases.size(), std::size(kPhases));

  // Agent 3's only row is in the second group, so that group's single phase is written, with its
  // own time-out.
  ASSERT_EQ(writeListedOperation(s.gen, kGroups, 3), 1);
  const WrittenRows third = s.take();
  ASSERT_EQ(third.phases.size(), 1u);
  EXPECT_EQ(third.phases[0].name, "Other");
  EXPECT_EQ(third.phases[0].cleanupTimeout, 600000);

  const auto before = s.texts();
  // Operation 25 is not listed for agent 1, agent 3 has only operation 23, and agent 2 is in no
  // group; each call returns 2 and writes nothing.
  EXPECT_EQ(writeListedOperation(s.gen, kGroups, 1, 25), 2);
  EXPECT_EQ(writeListedOperation(s.gen, kGroups, 3, 24), 2);
  EXPECT_EQ(writeListedOperation(s.gen, kGroups, 2), 2);
  EXPECT_EQ(s.texts(), before);
}

// Several operations' phases in one table keyed by operation type: each operation writes only its
// own rows, from a fresh entry, so a row with no control mechanism may follow another operation's
// row that has one.
// clang-format off
constexpr OperationRow kKeyedOps[] = {{1000, 31, "Verify", 1, 2}, {1000, 88, "Sync", 1, 1}};
constexpr KeyedPhaseRow kKeyedPhases[] = {
    {31, 1, "Verify A", 5, "x", {1, 1, 10, 1200}, 1, {1, 3600000}, "",   0, 1536, 0,    21600},
    {31, 2, "Verify B", 5, "x", {1, 2, 10, 1200}, 1, {1, 3600000}, "2,", 1, 1536, 3600, 7200},
    {88, 1, "Sync",     9, "y", {1, 1, 5, 1200},  1, {0, 0},       "",   0, 0,    0,    21600},
};
// clang-format on
constexpr KeyedOperationTable kKeyed{kKeyedOps, kKeyedPhases};
static_assert(keyedFit(kKeyed));

TEST(OperationWriter, KeyedTableWritesTheRowsOfTheOperationAsked) {
  ScriptDir s;
  // Sync is written first and so takes id 1, although its row comes after Verify's rows in the
  // table.
  ASSERT_EQ(writeListedOperation(s.gen, kKeyed, 1000, 88), 1);
  const WrittenRows sync = s.take();
  ASSERT_EQ(sync.ops.size(), 1u);
  EXPECT_EQ(sync.ops[0].operation, 88);
  ASSERT_EQ(sync.phases.size(), 1u);
  // The .row part of a keyed row is an ordinary PhaseRow, so the same cell checks apply.
  expectWritten(sync.phases[0], kKeyedPhases[2].row, 1);

  ASSERT_EQ(writeListedOperation(s.gen, kKeyed, 1000, 31), 1);
  const WrittenRows verify = s.take();
  ASSERT_EQ(verify.phases.size(), 2u);
  // Verify is the second operation written, so both its rows carry id 2.
  for (std::size_t i = 0; i < 2; ++i) expectWritten(verify.phases[i], kKeyedPhases[i].row, 2);
  EXPECT_EQ(verify.phases[1].onInt, "2,");

  const auto before = s.texts();
  // Operation 32 has no rows and agent type 1 is not in the list; both calls return 2, and n_hjID
  // stays 2, so a failed lookup uses no id.
  EXPECT_EQ(writeListedOperation(s.gen, kKeyed, 1000, 32), 2);
  EXPECT_EQ(writeListedOperation(s.gen, kKeyed, 1, 31), 2);
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, 2);
}

// A table the setters cannot reproduce does not compile into a builder.
// clang-format off
constexpr PhaseRow kControlDropped[] = {
    {1, "A", 5, "x", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
    {2, "B", 5, "x", {1, 2, 10, 1200}, 1, {0, 0},       "", 0, 0, 0, 21600},
};
// Phase 1 appears twice.
constexpr PhaseRow kRepeatedPhase[] = {
    {1, "A", 5, "x", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
    {1, "B", 5, "x", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
};
constexpr OperationRow kOneAgent[] = {{1, 4, "One", 1, 1}};
constexpr AgentRule kUnlistedAgent[] = {{{2}, {cell::type(1, 16)}}};
// Phase 9 is not in kPhases.
constexpr AgentRule kMissingPhase[] = {{{1}, {cell::type(9, 16)}}};
// Phase 1 has no control mechanism, and an edit cannot give it one ahead of rows that have none.
constexpr AgentRule kControlOnUncontrolledPhase[] = {{{1}, {cell::control(1, {1, 600000})}}};
// clang-format on
static_assert(writableInOrder(kPhases));
// writableInOrder rejects a row whose control is {0, 0} after a row that has a control mechanism,
// and a phase number given twice.
static_assert(!writableInOrder(kControlDropped));
static_assert(!writableInOrder(kRepeatedPhase));
// rulesFit rejects a rule for an agent type not in the list, one for a phase the table lacks, and
// a control set on phase 1.
static_assert(!rulesFit({kOneAgent, kPhases, kUnlistedAgent}));
static_assert(!rulesFit({kOneAgent, kPhases, kMissingPhase}));
static_assert(!rulesFit({kOneAgent, kPhases, kControlOnUncontrolledPhase}));
constexpr OperationTable kTwiceListed[] = {{kOneAgent, kPhases, {}}, {kOneAgent, kOtherPhases, {}}};
static_assert(!groupsFit(kTwiceListed));
// An unlisted agent type is written under the first row, so an empty list cannot fit.
static_assert(!anyAgentFits({{}, kPhases, {}}));

// Keyed tables: an operation without rows, rows of an unlisted operation, one operation's rows
// split apart, one operation listed twice, and a control mechanism dropped within one operation.
// clang-format off
constexpr KeyedPhaseRow kKeyedSplit[] = {
    {31, 1, "A", 5, "x", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
    {88, 1, "B", 5, "x", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
    {31, 2, "C", 5, "x", {1, 2, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
};
constexpr KeyedPhaseRow kKeyedControlDropped[] = {
    {31, 1, "A", 5, "x", {1, 1, 10, 1200}, 1, {1, 1800000}, "", 0, 0, 0, 21600},
    {31, 2, "B", 5, "x", {1, 2, 10, 1200}, 1, {0, 0},       "", 0, 0, 0, 21600},
    {88, 1, "C", 5, "x", {1, 1, 10, 1200}, 1, {0, 0},       "", 0, 0, 0, 21600},
};
constexpr OperationRow kKeyedOpTwice[] = {{1000, 31, "A", 1, 2}, {1000, 31, "B", 1, 2}, {1000, 88, "C", 1, 1}};
// clang-format on
static_assert(!keyedFit({kKeyedOps, std::span(kKeyedPhases).first(2)}));
static_assert(!keyedFit({std::span(kKeyedOps).first(1), kKeyedPhases}));
// In kKeyedControlDropped only 31's phase 2 fails, since Sync's control {0, 0} after another
// operation's row is accepted, as in kKeyedPhases.
static_assert(!keyedFit({kKeyedOps, kKeyedSplit}));
static_assert(!keyedFit({kKeyedOpTwice, kKeyedPhases}));
static_assert(!keyedFit({kKeyedOps, kKeyedControlDropped}));

}  // namespace
