// The document builders: the backup, with sixteen phases for agent type 46 and eighteen for 78,
// and the sixteen-phase snap backup; how the two agent types differ in each.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

constexpr AgentBuilder kBackup = &PopulateAppConf::populateSharePointBkp;
constexpr AgentBuilder kSnap = &PopulateAppConf::populateSharePointSnapBkp;

TEST(Document, EachAgentTypeWritesOneOperationWithPhasesOneToNumPhases) {
  // The backup is checked per agent type because the phase counts differ: 16 for 46 and 18 for 78.
  // The snap backup has 16 phases for both, under operation 59.
  expectShapes(shapesOfEach(kBackup, std::array{46}, 4, 1, 16));
  expectShapes(shapesOfEach(kBackup, std::array{78}, 4, 1, 18));
  expectShapes(shapesOfEach(kSnap, std::array{46, 78}, 59, 1, 16));
}

TEST(Document, BackupOf46DiffersFrom78OnlyWhereNamed) {
  ScriptDir s;
  const WrittenRows v2 = written(s, call(kBackup, 78));
  const WrittenRows doc = written(s, call(kBackup, 46));
  // Phases 17 and 18 exist only for 78, so they show up as whole-row differences. The other
  // differences are single cells in phases 7 to 14.
  EXPECT_EQ(differingCells(v2.phases, doc.phases),
            (std::set<Cell>{{7, "name"}, {7, "exec"},
                            {8, "from"}, {8, "exec"}, {8, "type"},
                            {9, "from"}, {9, "exec"}, {9, "type"},
                            {10, "type"}, {11, "type"}, {12, "type"}, {13, "type"},
                            {14, "exec"}, {14, "type"},
                            {17, "row"}, {18, "row"}}));

  const auto d = byPhase(doc.phases);
  EXPECT_EQ(d.at(7).name, "Create Index");
  // For agent type 46, phases 7 to 9 start from 2 and run one program. For 78, phases 8 and 9
  // start from 6.
  for (int p : {7, 8, 9}) {
    EXPECT_EQ(d.at(p).from, 2) << p;
    EXPECT_EQ(d.at(p).exec, "prg101.exe") << p;
  }
  // Agent type 46 uses type 8192 across phases 8 to 13, while 78 uses 5632 in phases 8 and 9.
  for (int p : {8, 9, 10, 11, 12, 13}) EXPECT_EQ(d.at(p).type, 8192) << p;
  EXPECT_EQ(d.at(10).from, 6);
  EXPECT_EQ(d.at(10).exec, "prg060.exe");
  EXPECT_EQ(d.at(14).exec, "prg107.exe");
  EXPECT_EQ(d.at(14).type, 267776);
  EXPECT_EQ(d.at(16).name, "Archive Index");

  const auto v = byPhase(v2.phases);
  for (int p : {8, 9}) {
    EXPECT_EQ(v.at(p).from, 6) << p;
    EXPECT_EQ(v.at(p).exec, "prg060.exe") << p;
    EXPECT_EQ(v.at(p).type, 5632) << p;
  }
}

TEST(Document, BackupOf78EndsWithStubbingAndFinalize) {
  ScriptDir s;
  const auto v = byPhase(written(s, call(kBackup, 78)).phases);
  EXPECT_EQ(v.at(17).name, "Stubbing");
  // This is 2^31, held as a long long. The text check below requires it written unsigned, next to
  // the update time-out 10800.
  EXPECT_EQ(v.at(17).type, 2147483648LL);
  EXPECT_EQ(v.at(17).upd, 10800);
  EXPECT_EQ(v.at(18).name, "Finalize");
  EXPECT_EQ(v.at(18).upd, 10800);
  EXPECT_NE(s.texts().second.find(", 2147483648, 10800, "), std::string::npos);
}

TEST(Document, SnapBackupOf78DiffersFrom46OnlyWhereNamed) {
  ScriptDir s;
  const WrittenRows doc = written(s, call(kSnap, 46));
  const WrittenRows v2 = written(s, call(kSnap, 78));
  // The snap backup differs only in phases 7 and 8: in name, in program, and in the type of phase
  // 8.
  EXPECT_EQ(differingCells(doc.phases, v2.phases),
            (std::set<Cell>{{7, "name"}, {7, "exec"}, {8, "exec"}, {8, "type"}}));
  const auto v = byPhase(v2.phases);
  EXPECT_EQ(v.at(7).name, "Scan");
  EXPECT_EQ(v.at(7).exec, "prg102.exe");
  EXPECT_EQ(v.at(8).exec, "prg108.exe");
  EXPECT_EQ(v.at(8).type, 17044992);

  // Both agent types share these settings. Phase 9 names phase 14 on interruption and does not
  // resume, while phase 12 resumes at itself.
  for (const WrittenRows* w : {&doc, &v2}) {
    const auto rows = byPhase(w->phases);
    EXPECT_EQ(rows.at(9).onInt, "14,");
    EXPECT_EQ(rows.at(9).resume, 0);
    EXPECT_EQ(rows.at(12).resume, 12);
    EXPECT_EQ(rows.at(16).type, 8192);
  }
  // Agent type 78's phase 7 is "Scan" in both operations, with different programs.
  EXPECT_EQ(byPhase(written(s, call(kBackup, 78)).phases).at(7).exec, "prg112.exe");
}

TEST(Document, AgentTypesOutsideTheTablesReturn2WithoutWriting) {
  ScriptDir s;
  // Agent type 89 is on the mail archiving list, and 1 and 8 are neither 46 nor 78.
  for (AgentBuilder builder : {kBackup, kSnap})
    for (int agentType : {1, 8, 89}) expectWritesNothing(s, call(builder, agentType), 2);
  // None of the rejected calls may change n_hjID.
  EXPECT_EQ(n_hjID, 0);
}

TEST(Document, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  // Both builders are run with agent type 46.
  for (AgentBuilder builder : {kBackup, kSnap}) expectStopsAtTheFirstFailedInsert(call(builder, 46));
}

}  // namespace
