// The row-count cursor: which table names and conditions it takes into its batch, the room it
// reserves, and the count it gives on the database.
#include "Db/Cursor/SimGetRowCount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/TestDatabase.h"

namespace {

// Each test gets a fresh database, and TearDown restores bound mode after tests that switch it.
class SimGetRowCountTest : public ::testing::Test {
 protected:
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

// The batch format is 121 characters: five lines joined by newline-tab. The middle line holds two
// %s, the table first, and ends in a space.
TEST_F(SimGetRowCountTest, TheBatchIsFiveLinesAroundOneCountingSelect) {
  const std::string batch = SimGetRowCount::batchFormat;
  EXPECT_EQ(batch.size(), 121u);
  std::vector<std::string> lines;
  size_t start = 0;
  // Each pass cuts out the line before a separator, then moves start past the two separator
  // characters.
  for (size_t join; (join = batch.find("\n\t", start)) != std::string::npos; start = join + 2) {
    lines.push_back(batch.substr(start, join - start));
  }
  lines.push_back(batch.substr(start));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "SET NOCOUNT ON ");
  EXPECT_EQ(lines[1], "SET QUOTED_IDENTIFIER ON ");
  EXPECT_EQ(lines[3], "SET QUOTED_IDENTIFIER ON ");
  EXPECT_EQ(lines[4], "SET NOCOUNT OFF");
  EXPECT_LT(lines[2].find("%s"), lines[2].rfind("%s")) << "the table, then the condition";
  EXPECT_EQ(lines[2].back(), ' ');
}

// setValues takes only a plain identifier as the table and conditions of the form "name op
// integer" joined by " AND " with single spaces. Any other input is refused, and then no call text
// is formatted.
TEST_F(SimGetRowCountTest, OnlyPlainNamesAndIntegerComparisonsAreTaken) {
  const std::string longest(128, 'n');
  struct Case {
    const char* table;
    const char* condition;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"APP_VMToPMMap", "PMClientId = 12", true},
      {"T", "a = 1", true},
      {"_t9", "a_1 <> -5 AND b < 3 AND c <= 4 AND d > 5 AND e >= 6 AND f = 0", true},
      {longest.c_str(), "x = 1", true},
      {"APP VMToPMMap", "PMClientId = 12", false},
      {"dbo.APP_VMToPMMap", "PMClientId = 12", false},
      {"APP_VMToPMMap'", "PMClientId = 12", false},
      {"\"APP_VMToPMMap\"", "PMClientId = 12", false},
      {"APP_VMToPMMap;", "PMClientId = 12", false},
      {"", "PMClientId = 12", false},
      {"9lives", "PMClientId = 12", false},
      {"APP_VMToPMMap", "", false},
      {"APP_VMToPMMap", "name = 'x'", false},
      {"APP_VMToPMMap", "a = 1 OR b = 2", false},
      {"APP_VMToPMMap", "a = 1 and b = 2", false},
      {"APP_VMToPMMap", "a = 1 AND", false},
      {"APP_VMToPMMap", "a = 1 AND  b = 2", false},
      {"APP_VMToPMMap", "a=1", false},
      {"APP_VMToPMMap", "a  = 1", false},
      {"APP_VMToPMMap", "a == 1", false},
      {"APP_VMToPMMap", "a = 1.5", false},
      {"APP_VMToPMMap", "a = -", false},
      {"APP_VMToPMMap", "a = b", false},
      {"APP_VMToPMMap", "(a = 1)", false},
      {"APP_VMToPMMap", "a = 1; DELETE FROM APP_Client", false},
      {"APP_VMToPMMap", "a = 1 ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " / " + c.condition);
    DBtran tran;
    SimGetRowCount count(&tran);
    EXPECT_EQ(count.setValues(c.table, c.condition), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(getOneRow(&count), DB_ERR_NO_CALL_TEXT) << "nothing was formatted";
      continue;
    }
    // The room reserved is twice the batch format's length plus both texts.
    size_t estimate = 2 * (121 + std::strlen(c.table) + std::strlen(c.condition));
    EXPECT_EQ(count.CallDBsprintfWrapper("%s", std::string(estimate, 'x').c_str()), 0);
    EXPECT_EQ(count.CallDBsprintfWrapper("%s", std::string(estimate + 1, 'x').c_str()), DB_ERR_TEXT_TOO_LONG);
  }
  // Null table or condition texts are refused even with no transaction.
  SimGetRowCount count(nullptr);
  EXPECT_FALSE(count.setValues(nullptr, "a = 1"));
  EXPECT_FALSE(count.setValues("T", nullptr));
}

// 2 * (121 + 13 + 15) = 298, from the 13-character table name and the 15-character condition.
TEST_F(SimGetRowCountTest, TheExampleReservesRoomFor298) {
  DBtran tran;
  SimGetRowCount count(&tran);
  ASSERT_TRUE(count.setValues("APP_VMToPMMap", "PMClientId = 15"));
  EXPECT_EQ(count.CallDBsprintfWrapper("%s", std::string(298, 'x').c_str()), 0);
  EXPECT_EQ(count.CallDBsprintfWrapper("%s", std::string(299, 'x').c_str()), DB_ERR_TEXT_TOO_LONG);
}

// Rows are (VMClientId, PMClientId): three have PMClientId 10, two of them also VMClientId of at
// least 2, none PMClientId 12, and all four VMClientId not -1.
TEST_F(SimGetRowCountTest, CountsTheRowsUnderTheConditionInEitherMode) {
  db.exec("INSERT INTO APP_VMToPMMap VALUES (1, 10), (2, 10), (3, 10), (3, 11)");
  struct Case {
    const char* condition;
    int rows;
  };
  for (bool bound : {true, false}) {
    DBtable::b_newDBBase = bound;
    for (Case c : {Case{"PMClientId = 10", 3}, Case{"VMClientId >= 2 AND PMClientId = 10", 2},
                   Case{"PMClientId = 12", 0}, Case{"VMClientId <> -1", 4}}) {
      DBtran tran;
      SimGetRowCount count(&tran);
      ASSERT_TRUE(count.setValues("APP_VMToPMMap", c.condition));
      // openCursor runs the formatted or bound batch, and the single fetch fills rowCount.
      ASSERT_EQ(count.openCursor(), 0) << c.condition;
      ASSERT_EQ(count.fetchCursor(true), 0);
      EXPECT_EQ(count.getDataPtr()->rowCount, c.rows) << c.condition << (bound ? " bound" : " text");
    }
  }
}

}  // namespace
