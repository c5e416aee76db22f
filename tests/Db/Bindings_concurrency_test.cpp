// The first wrappers of a process built on several threads at once: the class-wide members are
// filled once and every thread sees them complete; registrations do not get in each other's way.
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/JMJobAction.h"
#include "support/TestDatabase.h"

namespace {

constexpr int kThreads = 8;

struct Seen {
  std::string lastColumn;
  size_t foreignKeys = 0;
  std::string structDef;
  bool registered = false;
};

template <class Wrapper>
void buildAtOnce(std::vector<Seen>& seen, int lastColumn) {
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Half on a transaction of their own, half on none.
      std::unique_ptr<DBtran> tran = t % 2 == 0 ? std::make_unique<DBtran>() : nullptr;
      start.arrive_and_wait();
      Wrapper wrapper(tran.get());
      // Read right away, without the class-wide lock, as any user of the row metadata does.
      typename Wrapper::Meta meta;
      Seen& mine = seen[static_cast<size_t>(t)];
      mine.lastColumn = meta.getColumnName(lastColumn);
      mine.foreignKeys = meta.getForeignKeyMap().size();
      mine.structDef = meta.getStructDef();
      mine.registered = wrapper.registeredTran() != nullptr;
    });
  }
  for (std::thread& thread : threads) thread.join();
}

TEST(BindingsConcurrency, FirstConstructionOnManyThreadsFillsTheClassOnce) {
  TestDatabase db;
  std::vector<Seen> actions(kThreads);
  std::vector<Seen> applications(kThreads);
  std::thread other([&] { buildAtOnce<APP_Application>(applications, 15); });
  buildAtOnce<JMJobAction>(actions, 11);
  other.join();

  EXPECT_EQ(JMJobAction_t2::m_staticColumnVec.size(), 12u);
  EXPECT_EQ(APP_Application_t2::m_staticColumnVec.size(), 16u);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(actions[t].lastColumn, "reason");
    EXPECT_EQ(actions[t].foreignKeys, 4u);
    EXPECT_EQ(actions[t].structDef, "i|i|i|i|i|i|i|i|b|b|i|s2049|");
    EXPECT_EQ(actions[t].registered, t % 2 == 0);
    EXPECT_EQ(applications[t].lastColumn, "GUID");
    EXPECT_EQ(applications[t].foreignKeys, 5u);
    EXPECT_EQ(applications[t].registered, t % 2 == 0);
  }
}

}  // namespace
