#pragma once
#include <span>

class PopulateAppConf;

// One step of a generator run: a call of an agent entry or builder, and the message the
// driver logs when it returns 2.
struct PopulationStep {
  int (*call)(PopulateAppConf&);
  const char* failureMessage;
};

// The steps in the order they run; the order fixes the operation ids.
std::span<const PopulationStep> populationSteps();
