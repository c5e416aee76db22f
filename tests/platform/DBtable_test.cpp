// The database layer on a real SQLite database: rows by definition string, conditions, order,
// top, cursors, inserts and deletes, and how failures are told from the end of the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Db/DB_DATETIME.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "support/HeapText.h"
#include "support/KQTypesBinding.h"
#include "support/TestDatabase.h"

namespace {

struct Pair_t {
  int vm = 0;
  int pm = 0;
};

// Treats 0 and the codes 100, 101, 102 and 1016 as non-errors, so a test can require a real
// failure without naming its exact code; 100 is the end-of-rows result the cursor tests expect.
bool isError(int code) { return code != 0 && code != 100 && code != 101 && code != 102 && code != 1016; }

// Runs each test twice, once per value of DBtable::b_newDBBase. The indicator expectations below
// show true is the bound mode and false the text mode. Each run starts from a fresh TestDatabase
// that has the KQTypes table.
class DBtableTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Set before any table object exists, so every wrapper the test builds works in the chosen
    // mode.
    DBtable::b_newDBBase = GetParam();
    db.exec(KQTypes_binding::createTable);
  }

  // Drains the current condition, order and top through getNextRow until it stops returning 0. It
  // then requires that the scan ended with 100, not an error, and that the cursor state went back
  // to 0.
  std::vector<std::pair<int, int>> readPairs(APP_VMToPMMap& map) {
    std::vector<std::pair<int, int>> rows;
    int state = 0;
    int rc;
    while ((rc = getNextRow(&map, &state)) == 0) rows.emplace_back(map.getDataPtr()->VMClientId, map.getDataPtr()->PMClientId);
    EXPECT_EQ(rc, 100);
    EXPECT_EQ(state, 0);
    return rows;
  }

  // Writes rows with plain SQL, so setup does not depend on the rowInsert path under test.
  void insertPairs(const std::vector<std::pair<int, int>>& pairs) {
    for (auto [vm, pm] : pairs) db.exec("INSERT INTO APP_VMToPMMap VALUES (" + std::to_string(vm) + ", " + std::to_string(pm) + ")");
  }

  TestDatabase db;
};

INSTANTIATE_TEST_SUITE_P(BoundAndTextMode, DBtableTest, ::testing::Bool());

TEST_P(DBtableTest, EveryTokenRoundTripsThroughInsertAndRead) {
  DBtran tran;
  KQTypes in(&tran);
  KQTypes_t& row = *in.getDataPtr();
  // Is 1 << 40, so the value only round-trips if big keeps all 64 bits.
  row.big = (1LL << 40) + 3;
  row.stamp = -5;
  row.ratio = 1.25f;
  tagTIMESTAMP_STRUCT when{2024, 2, 29, 13, 14, 15, 500000000};
  row.taken = when;
  std::strcpy(row.code, "seven77");
  row.note = heapText(std::string(5000, 'n'));
  std::strcpy(row.tag, "five5");
  ASSERT_EQ(in.rowInsert(true), 0) << in.getErrorStr(in.rowInsert(true));
  // rowInsert writes the new identity back into the row, and the first row of an empty table gets
  // 1.
  EXPECT_EQ(row.id, 1) << "the new identity is written back";
  // typeof shows how the values are stored: big as an integer and ratio as a real. taken is stored
  // as text with nine fraction digits.
  EXPECT_EQ(db.scalar("SELECT typeof(big) || typeof(ratio) || taken FROM KQTypes"),
            "integerreal2024-02-29 13:14:15.500000000");

  KQTypes out(&tran);
  out.setWhere("id = %d", row.id);
  ASSERT_EQ(getOneRow(&out), 0);
  const KQTypes_t& back = *out.getDataPtr();
  EXPECT_EQ(back.id, 1);
  EXPECT_EQ(back.big, (1LL << 40) + 3);
  EXPECT_EQ(back.stamp, -5);
  EXPECT_EQ(back.ratio, 1.25f);
  EXPECT_EQ(back.taken.year, 2024);
  EXPECT_EQ(back.taken.month, 2);
  EXPECT_EQ(back.taken.day, 29);
  EXPECT_EQ(back.taken.hour, 13);
  EXPECT_EQ(back.taken.minute, 14);
  EXPECT_EQ(back.taken.second, 15);
  EXPECT_EQ(back.taken.fraction, 500000000u);
  EXPECT_STREQ(back.code, "seven77");
  ASSERT_NE(back.note, nullptr);
  EXPECT_EQ(std::string(back.note), std::string(5000, 'n'));
  EXPECT_STREQ(back.tag, "five5");
  // memo was never set, so it was inserted as NULL and must read back as a null pointer, not an
  // empty text.
  EXPECT_EQ(back.memo, nullptr) << "a null heap text comes back null";
}

TEST_P(DBtableTest, TextsLongerThanTheirBufferComeBackCutAndTerminated) {
  // Ten characters go into code and eight into tag, both longer than their buffers. memo is NULL
  // so the NULL indicator can be checked.
  db.exec("INSERT INTO KQTypes (id, big, code, note, tag, memo) VALUES (7, 1, 'ABCDEFGHIJ', 'n', 'abcdefgh', NULL)");
  DBtran tran;
  KQTypes out(&tran);
  KQTypes_t& row = *out.getDataPtr();
  row.memo = heapText("stale");  // replaced, not leaked
  out.setWhere("id = %d", 7);
  ASSERT_EQ(getOneRow(&out), 0);
  // Only seven of the ten characters come back, followed by a terminator.
  EXPECT_STREQ(row.code, "ABCDEFG");
  EXPECT_STREQ(row.tag, "abcde");
  ASSERT_NE(row.note, nullptr);
  EXPECT_STREQ(row.note, "n") << "the member after the full buffer is intact";
  EXPECT_EQ(row.memo, nullptr);
  if (GetParam()) {
    // Indicator slot 5 belongs to code and holds the stored length (10), not the cut length. Slot
    // 8 belongs to memo.
    EXPECT_EQ(out.indicators()[5], 10) << "the indicator tells the full length";
    EXPECT_EQ(out.indicators()[8], -1) << "and -1 for NULL";
  } else {
    EXPECT_EQ(out.indicators()[5], 0) << "text mode hands no indicator array over";
  }
}

TEST_P(DBtableTest, ConditionOrderAndTopSelectTheRightRows) {
  // Three of the four rows have PMClientId 10, so the condition leaves VMClientId 1, 2 and 4.
  insertPairs({{1, 10}, {2, 10}, {3, 11}, {4, 10}});
  DBtran tran;
  APP_VMToPMMap map(&tran);

  map.setWhere("PMClientId = %d", 10);
  map.setOrderBy("VMClientId DESC");
  ASSERT_EQ(getOneRow(&map), 0);
  // With a descending order on VMClientId, getOneRow yields the largest of 1, 2 and 4.
  EXPECT_EQ(map.getDataPtr()->VMClientId, 4);

  // Condition and order stay set between calls, so top 2 keeps the first two of the same
  // descending scan.
  map.setTop(2);
  EXPECT_EQ(readPairs(map), (std::vector<std::pair<int, int>>{{4, 10}, {2, 10}}));

  // Top 0 lifts the limit again.
  map.setTop(0);
  map.setOrderBy("VMClientId");
  map.setWhere("VMClientId = %d AND PMClientId = %d", 3, 11);
  EXPECT_EQ(readPairs(map), (std::vector<std::pair<int, int>>{{3, 11}}));

  map.setWhere("VMClientId = %d", 99);
  EXPECT_EQ(getOneRow(&map), 100);
  // A null condition removes the filter, so all four rows come back in ascending order.
  map.setWhere(static_cast<const char*>(nullptr));
  EXPECT_EQ(readPairs(map).size(), 4u);
}

TEST_P(DBtableTest, ConditionValuesAreBoundNeverSpliced) {
  db.exec("INSERT INTO KQTypes (id, code) VALUES (1, 'x'), (2, 'O''Brien')");
  DBtran tran;
  KQTypes table(&tran);
  const char* hostile = "x' OR '1'='1";

  // The value is bound as one text, so the quote and OR inside it match no code and the query
  // finds nothing (100).
  table.setWhere("code = %s", hostile);
  EXPECT_EQ(getOneRow(&table), 100);
  // A placeholder wrapped in quotes is taken as the same bound value, not spliced into the SQL.
  table.setWhere("code = '%s'", hostile);
  EXPECT_EQ(getOneRow(&table), 100);
  table.setWhere("code = '%s'", "O'Brien");
  // The apostrophe in the bound value matches the stored doubled-quote literal.
  ASSERT_EQ(getOneRow(&table), 0);
  EXPECT_EQ(table.getDataPtr()->id, 2);

  struct Refused {
    const char* format;
  };
  // Each format must be refused before it runs. They are: an unsupported conversion, a placeholder
  // inside a literal, a second statement, a bare placeholder as the whole condition, and a
  // placeholder in a quoted identifier.
  for (Refused c : {Refused{"id = %x"}, Refused{"code = 'a%sb'"}, Refused{"id = 1; DROP TABLE KQTypes"},
                    Refused{"%s"}, Refused{"\"%s\" = 1"}}) {
    table.setWhere(c.format, "x");
    int rc = getOneRow(&table);
    EXPECT_EQ(rc, DB_ERR_BAD_CONDITION) << c.format;
  }
  table.setWhere("code = %s", "x");
  // A second statement in the order clause is refused with its own code.
  table.setOrderBy("id; DROP TABLE KQTypes");
  EXPECT_EQ(getOneRow(&table), DB_ERR_BAD_ORDER_BY);
  // Both rows remain, so no refused text reached the database.
  EXPECT_EQ(db.count("KQTypes"), 2);
}

TEST_P(DBtableTest, CursorsEndWith100AndErrorsAreToldApart) {
  insertPairs({{1, 10}, {2, 10}});
  DBtran tran;
  APP_VMToPMMap map(&tran);
  // Fetching before openCursor is refused rather than reported as end of rows.
  EXPECT_EQ(map.fetchCursor(true), DB_ERR_NO_CURSOR);
  ASSERT_EQ(map.openCursor(), 0);
  EXPECT_EQ(map.fetchCursor(true), 0);
  EXPECT_EQ(map.fetchCursor(true), 0);
  // After the two rows, every further fetch keeps returning 100.
  EXPECT_EQ(map.fetchCursor(true), 100);
  EXPECT_EQ(map.fetchCursor(true), 100) << "the end stays the end";
  map.closeCursor();

  map.setWhere("PMClientId = %d", 12);
  // openCursor itself returns 100 when no row matches.
  EXPECT_EQ(map.openCursor(), 100);

  // A value that does not fit its member fails that row, in the middle of the rows.
  db.exec("INSERT INTO APP_VMToPMMap VALUES (3, 1099511627776)");
  map.setWhere(static_cast<const char*>(nullptr));
  map.setOrderBy("VMClientId");
  int state = 0;
  EXPECT_EQ(getNextRow(&map, &state), 0);
  EXPECT_EQ(getNextRow(&map, &state), 0);
  // Rows 1 and 2 read; the third row, with VMClientId 3, fails. The scan then stops with state
  // reset to 0, like a normal end.
  int rc = getNextRow(&map, &state);
  EXPECT_EQ(rc, DB_ERR_VALUE_RANGE);
  EXPECT_EQ(state, 0);
  // The range message names the column that failed.
  EXPECT_NE(std::string(map.getErrorStr(rc)).find("PMClientId"), std::string::npos);

  db.dropTable("APP_VMToPMMap");
  // The table is gone, so opening fails with the database's error, and getErrorStr carries its "no
  // such table" text.
  rc = map.openCursor();
  EXPECT_TRUE(isError(rc)) << rc;
  EXPECT_NE(std::string(map.getErrorStr(rc)).find("no such table"), std::string::npos) << map.getErrorStr(rc);
  state = 0;
  // getNextRow and getOneRow hit the same failure and return the same code as openCursor.
  EXPECT_EQ(getNextRow(&map, &state), rc);
  EXPECT_EQ(getOneRow(&map), rc);
}

TEST_P(DBtableTest, InsertFailuresCarryTheDatabaseMessage) {
  DBtran tran;
  APP_VMToPMMap map(&tran);
  *map.getDataPtr() = APP_VMToPMMap_t{1, 10};
  ASSERT_EQ(map.rowInsert(true), 0);
  // Inserting the same pair a second time must fail with the database's UNIQUE constraint message.
  int duplicate = map.rowInsert(true);
  EXPECT_TRUE(isError(duplicate)) << duplicate;
  EXPECT_NE(std::string(map.getErrorStr(duplicate)).find("UNIQUE"), std::string::npos) << map.getErrorStr(duplicate);

  // From here the TestDatabase makes inserts into this table fail with the given message.
  db.failInserts("APP_VMToPMMap", "map is read-only");
  *map.getDataPtr() = APP_VMToPMMap_t{2, 10};
  int refused = map.rowInsert(true);
  EXPECT_TRUE(isError(refused)) << refused;
  // A different failure gives a different code, and the insert leaves the single row alone.
  EXPECT_NE(refused, duplicate);
  EXPECT_NE(std::string(map.getErrorStr(refused)).find("map is read-only"), std::string::npos);
  EXPECT_EQ(db.count("APP_VMToPMMap"), 1);
}

TEST_P(DBtableTest, DeletesNeedAConditionAndTellWhenNothingMatched) {
  insertPairs({{1, 10}, {2, 10}, {3, 11}});
  DBtran tran;
  APP_VMToPMMap map(&tran);
  // With no condition, rowDelete refuses instead of deleting every row; a condition of only spaces
  // counts as none.
  EXPECT_EQ(map.rowDelete(), DB_ERR_NO_CONDITION);
  map.setWhere("  ");
  EXPECT_EQ(map.rowDelete(), DB_ERR_NO_CONDITION);
  EXPECT_EQ(db.count("APP_VMToPMMap"), 3);

  map.setWhere("PMClientId = %d", 12);
  // A condition that matches nothing returns 100. One matching rows 1 and 2 returns 0 and leaves
  // one row.
  EXPECT_EQ(map.rowDelete(), 100);
  map.setWhere("PMClientId = %d", 10);
  EXPECT_EQ(map.rowDelete(), 0);
  EXPECT_EQ(db.count("APP_VMToPMMap"), 1);

  // From here deletes from the table fail with the given message, which getErrorStr must carry.
  db.failDeletes("APP_VMToPMMap", "keep the map");
  map.setWhere("PMClientId = %d", 11);
  int rc = map.rowDelete();
  EXPECT_TRUE(isError(rc)) << rc;
  EXPECT_NE(std::string(map.getErrorStr(rc)).find("keep the map"), std::string::npos);
}

TEST_P(DBtableTest, ADefinitionThatDoesNotMatchItsColumnsIsRefused) {
  // Written by hand: the generated pattern refuses such a mismatch when it compiles.
  struct Wrong : DBtable {
    Wrong(DBtran* tran, const char* columns, const char* definition) : DBtable("APP_VMToPMMap", 0, tran) {
      m_columnList = columns;
      m_description = "Table APP_VMToPMMap";
      bindRow(&m_row, definition);
      setExtIndicatorArray(m_indicators);
      DBCriticalSection.Lock();
      m_tran->addObject(this);
      DBCriticalSection.Unlock();
    }
    ~Wrong() override { unbindRow(); }
    Pair_t m_row;
    // Holds one slot per column of the two-column row.
    long long m_indicators[2] = {};
  };
  insertPairs({{1, 10}});
  DBtran tran;
  struct Case {
    const char* columns;
    const char* definition;
  };
  // Mismatches in order: one token for two columns, two tokens for one column, a q token, a
  // definition without its closing bar, and a quoted column name. Each must fail binding for both
  // reading and inserting.
  for (Case c : {Case{"VMClientId, PMClientId", "i|"}, Case{"VMClientId", "i|i|"}, Case{"VMClientId, PMClientId", "i|q|"},
                 Case{"VMClientId, PMClientId", "i|i"}, Case{"VMClientId, \"PM\"", "i|i|"}}) {
    Wrong wrong(&tran, c.columns, c.definition);
    EXPECT_EQ(getOneRow(&wrong), DB_ERR_BAD_BINDING) << c.columns << " / " << c.definition;
    EXPECT_EQ(wrong.rowInsert(true), DB_ERR_BAD_BINDING);
  }
}

}  // namespace
