// The cloud-application and virtual-server backups: each writes its rows under whatever agent
// type it is given.
#include <gtest/gtest.h>

#include <array>

#include "support/BuilderRuns.h"

namespace {

struct Builds {
  AgentBuilder builder;
  int agentType;  // the one its caller passes
  int operation;
  int maxInstances;
  int numPhases;
};

// Each entry pairs a builder with the agent type its caller passes, its operation number, maximum
// instances 1 and its phase count.
const Builds kBuilds[] = {
    {&PopulateAppConf::populateCloudConnectorBkp, 134, 4, 1, 9},
    {&PopulateAppConf::populateCloudConnectorSnapBkp, 134, 59, 1, 5},
    {&PopulateAppConf::populateVirtualServerUvaBkp, 106, 4, 1, 9},
};

TEST(CloudAndVirtualServer, EachBuilderWritesOneOperationWithPhasesOneToNumPhases) {
  for (const Builds& b : kBuilds)
    expectShapes(shapesOfEach(b.builder, std::array{b.agentType}, b.operation, b.maxInstances, b.numPhases));
}

// Agent types 1, 8, 106, 134 and 1000 must each get the rows of the listed type under their own
// number.
TEST(CloudAndVirtualServer, AnyAgentTypeGetsTheSameRowsUnderItsOwnNumber) {
  for (const Builds& b : kBuilds)
    expectSameRowsForAnyAgentType(b.builder, b.agentType, std::array{1, 8, 106, 134, 1000});
}

TEST(CloudAndVirtualServer, Values) {
  ScriptDir s;
  const auto cloud = byPhase(written(s, call(&PopulateAppConf::populateCloudConnectorBkp, 134)).phases);
  EXPECT_EQ(cloud.at(2).type, 16777216);
  EXPECT_EQ(cloud.at(8).type, 16777216);
  EXPECT_EQ(cloud.at(4).type, 17044992);
  EXPECT_EQ(cloud.at(7).type, 17044992);
  // Phases 4, 7 and 8 all start from 6 and run one program. Phase 4 also names phase 5 on
  // interruption and resumes at phase 3.
  for (int p : {4, 7, 8}) {
    EXPECT_EQ(cloud.at(p).from, 6);
    EXPECT_EQ(cloud.at(p).exec, "prg005.exe");
  }
  EXPECT_EQ(cloud.at(4).onInt, "5,");
  EXPECT_EQ(cloud.at(4).resume, 3);

  const auto server = byPhase(written(s, call(&PopulateAppConf::populateVirtualServerUvaBkp, 106)).phases);
  EXPECT_EQ(server.at(7).name, "Stubbing");
  // This is 2^31, held as a long long. The text check below requires the script to hold it as an
  // unsigned value, followed by the update time-out 10800.
  EXPECT_EQ(server.at(7).type, 2147483648LL);
  EXPECT_EQ(server.at(7).upd, 10800);
  // The stubbing phase runs the same program as phase 4.
  EXPECT_EQ(server.at(7).exec, server.at(4).exec);
  EXPECT_EQ(server.at(9).type, 0);
  EXPECT_NE(s.texts().second.find(", 2147483648, 10800, "), std::string::npos);
}

TEST(CloudAndVirtualServer, WithoutScriptsEachBuilderStopsAtItsFirstRowAndReturns2) {
  for (const Builds& b : kBuilds) expectStopsAtTheFirstFailedInsert(call(b.builder, b.agentType));
}

}  // namespace
