#pragma once
// The population steps of a generator run, their runner and the driver's log line.
#include <span>

#include "jobmanager/CatalogueCalls.h"

class KQLogMgr;

// One step of a generator run: a call of an agent entry or builder, and the message the
// driver logs when it returns 2.
struct PopulationStep {
  catalogue::Call call;
  const char* failureMessage;
};

// The steps in the order they run; the order fixes the operation ids.
std::span<const PopulationStep> populationSteps();

// Runs the steps in order and, when the generator has a log manager, logs the message of each
// step that returns 2; a failed step never stops the steps after it.
void runPopulationSteps(PopulateAppConf& gen, std::span<const PopulationStep> steps);

// One line of the generator's driver in the log, as a critical event of PopulateAppConf::populate;
// nothing without a log manager.
void logDriverLine(KQLogMgr* log, const char* message);
