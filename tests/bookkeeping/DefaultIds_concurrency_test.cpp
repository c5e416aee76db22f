// The first rows of a process prepared on several threads at once: each thread, whether it looks
// the default application id and instance up itself or waits for another that does, writes its
// row with both ids.
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "bookkeeping/populateactivity.h"
#include "support/TestDatabase.h"

namespace {

constexpr int kThreads = 8;

TEST(DefaultIdsConcurrency, FirstUseOnManyThreadsGivesEveryRowTheCommittedIds) {
  TestDatabase db;
  db.exec("INSERT INTO APP_Application (id, clientId, appTypeId, instance) VALUES (5, 1, 2, 3), (77, 1, 1000, 9)");

  std::latch start(kThreads);
  std::vector<std::thread> threads;
  std::vector<char> inserted(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      DBtran tran;
      PopulateActivity activity(&tran);
      start.arrive_and_wait();
      // Each row commits on its own; the writers take turns at the database.
      inserted[static_cast<size_t>(t)] = activity.populateMediaAgent(nullptr, 100 + t);
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(inserted[static_cast<size_t>(t)]) << "thread " << t;
  EXPECT_EQ(db.count("JMJobAction"), kThreads);
  EXPECT_EQ(db.count("JMJobAction", "appId = 77 AND instanceID = 9"), kThreads);
}

}  // namespace
