// Transactions on a real SQLite database: commit and rollback, what a second transaction sees,
// registration of tables, and either side going first without leaving the other dangling.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Db/Tbl/APP_VMToPMMap.h"
#include "platform/KQPlatformInfo.h"
#include "support/TestDatabase.h"

namespace {

// Uses a short-lived wrapper that registers with tran and unregisters when it goes out of scope.
// Returns the rowInsert code.
int insertPair(DBtran& tran, int vm, int pm) {
  APP_VMToPMMap map(&tran);
  *map.getDataPtr() = APP_VMToPMMap_t{vm, pm};
  return map.rowInsert(true);
}

// Returns 0 when the pair exists and 100 when it does not.
int findPair(DBtran& tran, int vm, int pm) {
  APP_VMToPMMap map(&tran);
  map.setWhere("VMClientId = %d AND PMClientId = %d", vm, pm);
  return getOneRow(&map);
}

class DBtranTest : public ::testing::Test {
 protected:
  TestDatabase db;
};

TEST_F(DBtranTest, CommitKeepsAndRollbackDiscards) {
  DBtran tran;
  ASSERT_EQ(tran.startTran(), 0);
  // A second start while one is open is a state error, as is a commit with none open.
  EXPECT_EQ(tran.startTran(), DB_ERR_TRAN_STATE);
  ASSERT_EQ(insertPair(tran, 1, 10), 0);
  EXPECT_EQ(findPair(tran, 1, 10), 0) << "a transaction reads its own rows";
  ASSERT_EQ(tran.rollbackTran(), 0);
  EXPECT_EQ(db.count("APP_VMToPMMap"), 0);
  EXPECT_EQ(tran.commitTran(false), DB_ERR_TRAN_STATE);

  ASSERT_EQ(tran.startTran(), 0);
  ASSERT_EQ(insertPair(tran, 2, 20), 0);
  ASSERT_EQ(tran.commitTran(false), 0);
  EXPECT_EQ(db.count("APP_VMToPMMap", "VMClientId = 2"), 1);
}

TEST_F(DBtranTest, ASecondTransactionOnTheSameThreadSeesOnlyCommittedRows) {
  db.exec("INSERT INTO APP_VMToPMMap VALUES (1, 10)");
  DBtran host;
  ASSERT_EQ(host.startTran(), 0);
  ASSERT_EQ(insertPair(host, 2, 20), 0);

  {
    DBtran own;
    ASSERT_EQ(own.startTran(), 0);
    EXPECT_EQ(findPair(own, 1, 10), 0);
    // The host's uncommitted row is invisible to the second transaction, while the row committed
    // before it is visible.
    EXPECT_EQ(findPair(own, 2, 20), 100);
    EXPECT_EQ(own.commitTran(false), 0);
  }

  ASSERT_EQ(host.commitTran(false), 0);
  DBtran after;
  // A transaction that was never started can still read, and sees the committed row.
  EXPECT_EQ(findPair(after, 2, 20), 0);
}

TEST_F(DBtranTest, DestroyingAnOpenTransactionRollsBack) {
  {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    ASSERT_EQ(insertPair(tran, 1, 10), 0);
  }
  // The destructor rolled the open transaction back, so no row was kept.
  EXPECT_EQ(db.count("APP_VMToPMMap"), 0);
}

TEST_F(DBtranTest, ATableDestroyedFirstUnregisters) {
  DBtran tran;
  {
    APP_VMToPMMap map(&tran);
    EXPECT_EQ(map.registeredTran(), &tran);
    EXPECT_EQ(tran.registeredCount(), 1u);
    // Opening a cursor on the empty table returns 100.
    ASSERT_EQ(map.openCursor(), 100);
  }
  // The wrapper's destructor removed itself from the transaction, which stays usable for new
  // wrappers.
  EXPECT_EQ(tran.registeredCount(), 0u);
  EXPECT_EQ(insertPair(tran, 1, 10), 0);
}

TEST_F(DBtranTest, ATransactionDestroyedFirstReleasesItsTables) {
  db.exec("INSERT INTO APP_VMToPMMap VALUES (1, 10), (2, 10)");
  auto tran = std::make_unique<DBtran>();
  APP_VMToPMMap map(tran.get());
  ASSERT_EQ(map.openCursor(), 0);
  ASSERT_EQ(map.fetchCursor(true), 0);
  // Destroys the transaction with the wrapper's cursor open. The wrapper must then report that it
  // has no cursor and no transaction rather than use the gone one.
  tran.reset();  // with the cursor still open

  EXPECT_EQ(map.registeredTran(), nullptr);
  EXPECT_EQ(map.fetchCursor(true), DB_ERR_NO_CURSOR);
  EXPECT_EQ(getOneRow(&map), DB_ERR_NOT_REGISTERED);
  *map.getDataPtr() = APP_VMToPMMap_t{3, 10};
  EXPECT_EQ(map.rowInsert(true), DB_ERR_NOT_REGISTERED);
  map.setWhere("VMClientId = %d", 1);
  EXPECT_EQ(map.rowDelete(), DB_ERR_NOT_REGISTERED);
}

TEST_F(DBtranTest, RegistrationFailuresThrowAndTheWrapperCompletes) {
  DBtran tran;
  // Registering null throws, and so does registering a wrapper that already belongs to another
  // transaction.
  EXPECT_THROW(tran.addObject(nullptr), std::invalid_argument);

  DBtran other;
  APP_VMToPMMap map(&tran);
  EXPECT_THROW(other.addObject(&map), std::runtime_error) << "one table, one transaction";
  // Registering again with its own transaction is accepted and does not add a second entry.
  EXPECT_NO_THROW(tran.addObject(&map));
  EXPECT_EQ(tran.registeredCount(), 1u);

  // An instance whose database does not exist: no connection, so nothing can register.
  KQInstanceInfo missing{"missing", db.directory(), 1, db.directory() + "/absent.db"};
  kqstandin::registerInstance(missing);
  KQPlatformInfo::setFocus("missing");
  DBtran unopened;
  EXPECT_NE(unopened.openResult(), 0);
  // startTran reports the same failure that opening gave.
  EXPECT_EQ(unopened.startTran(), unopened.openResult());
  {
    APP_VMToPMMap orphan(&unopened);
    // Without a connection the constructor cannot register the wrapper, so every read returns
    // DB_ERR_NOT_REGISTERED.
    EXPECT_EQ(orphan.registeredTran(), nullptr);
    EXPECT_EQ(getOneRow(&orphan), DB_ERR_NOT_REGISTERED);
  }
}

TEST_F(DBtranTest, AWrapperWithoutATransactionCannotRead) {
  APP_VMToPMMap map(nullptr);
  EXPECT_EQ(map.registeredTran(), nullptr);
  int rc = getOneRow(&map);
  EXPECT_EQ(rc, DB_ERR_NOT_REGISTERED);
  // A null transaction also gives DB_ERR_NOT_REGISTERED, with a message saying the read was tried
  // without a transaction.
  EXPECT_NE(std::string(map.getErrorStr(rc)).find("without a transaction"), std::string::npos);
}

}  // namespace
