#pragma once
#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Four threads each add 10000 to a plain counter, entering the section around every addition:
// a section that lets two threads in at once loses additions (and ThreadSanitizer reports the race).
template <typename Section>
void expectSectionGuardsACounter(Section& section) {
  long counter = 0;  // deliberately not atomic: only the section guards it
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) {
        section.enter(true);
        ++counter;
        section.leave();
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(40000, counter);
}
