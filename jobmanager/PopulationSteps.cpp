#include "jobmanager/PopulationSteps.h"

#include <array>

#include "jobmanager/populateappconf.h"

namespace {

// The agent catalogue's steps join this table as their entries are built.
constexpr std::array<PopulationStep, 0> kSteps{};

}  // namespace

std::span<const PopulationStep> populationSteps() { return kSteps; }
