// The Informix and Sybase builders: their rows, the clean-up time-outs that hold for one row
// only, and the snap backup Sybase shares with MySQL.
#include <gtest/gtest.h>

#include "support/BuilderRuns.h"

namespace {

// These builders take an agent type, so they stay member pointers. The two below take none and are
// bound into a BuilderCall once.
constexpr auto kInformixBkp = &PopulateAppConf::populateInformixBkp;
constexpr auto kInformixRst = &PopulateAppConf::populateInformixRst;
constexpr auto kSybaseBkp = &PopulateAppConf::populateSybaseBkp;
const BuilderCall kInformix3rdBkp = call(&PopulateAppConf::populateInformix3rdBkp);
const BuilderCall kSybaseSnapBkp = call(&PopulateAppConf::populateSyBaseSnapBkp);

// Informix uses agent type 3 and Sybase uses 5. The third-party backup writes operation 18 with a
// single phase, numbered 1.
TEST(InformixSybase, EachBuilderWritesOneOperationOfItsAgentType) {
  const Shape shapes[] = {
      {call(kInformixBkp, 3), 3, 4, 6, phaseNumbers(1, 6)},
      {call(kInformixRst, 3), 3, 5, 4, phaseNumbers(1, 4)},
      {kInformix3rdBkp, 3, 18, 1, {1}},
      {call(kSybaseBkp, 5), 5, 4, 4, phaseNumbers(1, 4)},
      {kSybaseSnapBkp, 5, 59, 8, phaseNumbers(1, 8)},
  };
  expectShapes(shapes);
}

// Phases with a time-out of their own leave the next phase at the usual 1800000.
TEST(InformixSybase, InformixTimeOutsHoldForTheirOwnPhasesOnly) {
  // The member-pointer type matches the builders that take a KQAppType and return an int.
  struct Case {
    int (PopulateAppConf::*builder)(KQAppType);
    std::map<int, int> timeouts;
  };
  // The backup's phase 3 and the restore's phases 2 and 3 take 600000, and every other phase takes
  // 1800000.
  const Case cases[] = {
      {kInformixBkp, {{1, 1800000}, {2, 1800000}, {3, 600000}, {4, 1800000}, {5, 1800000}, {6, 1800000}}},
      {kInformixRst, {{1, 1800000}, {2, 600000}, {3, 600000}, {4, 1800000}}},
  };
  ScriptDir s;
  for (const Case& c : cases) {
    std::map<int, int> timeouts;
    for (const WrittenPhase& p : written(s, call(c.builder, 3)).phases) {
      EXPECT_EQ(p.controlMechanism, 1);
      // The time-outs are collected into a map keyed by phase, so the comparison also fails on a
      // missing or extra phase.
      timeouts[p.phase] = p.cleanupTimeout;
    }
    EXPECT_EQ(timeouts, c.timeouts);
  }
}

// Phase 4 runs prg058.exe and does not resume, while phases 2, 3 and 5 resume with 1. Phase 3 is
// also not preemptable.
TEST(InformixSybase, InformixLogBackupRunsTheOracleProgramWithoutResuming) {
  ScriptDir s;
  const auto rows = byPhase(written(s, call(kInformixBkp, 3)).phases);
  EXPECT_EQ(rows.at(4).exec, "prg058.exe");
  EXPECT_EQ(rows.at(4).resume, 0);
  EXPECT_EQ(rows.at(3).pre, 0);
  for (int p : {2, 3, 5}) EXPECT_EQ(rows.at(p).resume, 1) << p;
}

// The only cell that differs is phase 3's program. The 8589934592 of phase 5 needs more than 32
// bits, and the text search shows it was written in full.
TEST(InformixSybase, SybaseSnapBackupIsTheMySQLOneWithItsOwnBackupProgram) {
  ScriptDir s;
  const WrittenRows mysql = written(s, call(&PopulateAppConf::populateMySQLSnapBkp));
  const WrittenRows sybase = written(s, kSybaseSnapBkp);
  EXPECT_EQ(differingCells(mysql.phases, sybase.phases), (std::set<Cell>{{3, "exec"}}));
  const auto rows = byPhase(sybase.phases);
  EXPECT_EQ(rows.at(3).exec, "prg022.exe");
  EXPECT_EQ(rows.at(5).type, 8589934592LL);
  EXPECT_NE(s.texts().second.find(", 8589934592, "), std::string::npos);
}

TEST(InformixSybase, OtherAgentTypesWriteNothingAndReturn2) {
  ScriptDir s;
  // Neither Informix builder accepts Sybase's 5, 2 or 0. The Sybase builder refuses Informix's 3,
  // as well as 4 and 0.
  for (int a : {5, 2, 0}) {
    expectWritesNothing(s, call(kInformixBkp, a), 2);
    expectWritesNothing(s, call(kInformixRst, a), 2);
  }
  for (int a : {3, 4, 0}) expectWritesNothing(s, call(kSybaseBkp, a), 2);
}

TEST(InformixSybase, EachBuilderStopsAtTheFirstFailedInsert) {
  expectStopsAtTheFirstFailedInsert(call(kInformixBkp, 3));
  expectStopsAtTheFirstFailedInsert(call(kInformixRst, 3));
  expectStopsAtTheFirstFailedInsert(kInformix3rdBkp);
  expectStopsAtTheFirstFailedInsert(call(kSybaseBkp, 5));
  expectStopsAtTheFirstFailedInsert(kSybaseSnapBkp);
}

}  // namespace
