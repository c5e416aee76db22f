#pragma once
// A builder meeting an insert that fails: without the operation script it writes nothing, and
// without the phase script it stops after the operation row; both times it returns 2.
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "support/WrittenRows.h"

inline void expectStopsAtTheFirstFailedInsert(const std::function<int(PopulateAppConf&)>& build) {
  ScriptDir s;
  FILE* opScript = s.gen.m_opScript;
  FILE* phaseScript = s.gen.m_phaseScript;
  const auto before = s.texts();

  s.gen.m_opScript = nullptr;
  EXPECT_EQ(build(s.gen), 2);
  s.gen.m_opScript = opScript;
  EXPECT_EQ(s.texts(), before);
  EXPECT_EQ(n_hjID, 0);

  s.gen.m_phaseScript = nullptr;
  EXPECT_EQ(build(s.gen), 2);
  s.gen.m_phaseScript = phaseScript;
  const WrittenRows w = s.take();
  EXPECT_EQ(w.ops.size(), 1u);
  EXPECT_TRUE(w.phases.empty());
}
