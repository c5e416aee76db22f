// The drive-pool cursor: the batch it formats for one id, the room it reserves, and the one row
// it gives on the database, NULLs included.
#include "Db/Cursor/simGetDrivePoolInfoByID.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/TestDatabase.h"

namespace {

// The eighteen lines of the batch, with the pool id in the tenth.
std::string expectedBatch(const std::string& id) {
  // Every line but the last ends in a blank. The tenth holds the id, written with two blanks
  // before its "=".
  const std::vector<std::string> lines = {
      "SET NOCOUNT ON ",
      "SET NOCOUNT ON ",
      "DECLARE @DrivePoolId\tinteger ",
      "DECLARE @DrivePoolName\tvarchar(256) ",
      "DECLARE @MasterPoolId\tinteger ",
      "DECLARE @MMClientId\t\tinteger ",
      "DECLARE @MANet_hostName varchar(256) ",
      "DECLARE @LibraryId\t\tinteger ",
      "DECLARE @LibraryName\tvarchar(256) ",
      "SET @DrivePoolId  = " + id + " ",
      "SET @DrivePoolName = (select DrivePoolName from MMDrivePool where DrivePoolId = @DrivePoolId ) ",
      "SET @MasterPoolId = (select MasterPoolId from MMDrivePool where DrivePoolId = @DrivePoolId) ",
      "SET @MMClientId = (select ClientId from MMDrivePool where DrivePoolId = @DrivePoolId) ",
      "SET @MANet_hostName = (select net_hostName from APP_Client where id = @MMClientId) ",
      "SET @LibraryId = (select LibraryId from MMMasterPool where MasterPoolId = @MasterPoolId) ",
      "SET @LibraryName = (select AliasName from MMLibrary where LibraryId = @LibraryId) ",
      "select @DrivePoolId, @DrivePoolName, @MasterPoolId, @MMClientId, @MANet_hostName, @LibraryId, @LibraryName ",
      "SET NOCOUNT OFF",
  };
  std::string batch = lines[0];
  // Each line after the first is preceded by a newline and a tab. The batch therefore starts
  // unindented and has no trailing newline.
  for (size_t i = 1; i < lines.size(); ++i) batch += "\n\t" + lines[i];
  return batch;
}

// Inherits the cursor's constructors and only adds a read of the protected indicator array.
struct DrivePoolCursor : SimGetDrivePoolInfoByID {
  using SimGetDrivePoolInfoByID::SimGetDrivePoolInfoByID;
  // One indicator per selected column, in select order: 0 is the pool id, 4 the host name and 6
  // the library name.
  const long long* indicators() const { return m_indicators; }
};

class SimGetDrivePoolInfoByIDTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.exec("INSERT INTO APP_Client (id, net_hostname) VALUES (5, 'ma-five.example')");
    db.exec("INSERT INTO MMLibrary (LibraryId, LibraryName, AliasName) VALUES (2, 'lib-two', 'alias-two')");
    // Master pool 9 leads to library 2. Master pool 8 names library 404, which has no row.
    db.exec("INSERT INTO MMMasterPool VALUES (9, 2), (8, 404)");
    // Pool 3 resolves fully. Pool 4's client 77 has no APP_Client row.
    db.exec("INSERT INTO MMDrivePool VALUES (3, 'pool-three', 9, 5), (4, 'pool-four', 8, 77)");
  }
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

TEST_F(SimGetDrivePoolInfoByIDTest, TheBatchForOneIdByteForByteInEitherMode) {
  // sizeof counts the terminating NUL, hence the -1. The 959 characters are those of the format
  // with "%d" still in it.
  EXPECT_EQ(sizeof SimGetDrivePoolInfoByID::batchFormat - 1, 959u);
  EXPECT_EQ(SimGetDrivePoolInfoByID::batchFormat, expectedBatch("%d"));
  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound mode" : "text mode");
    DBtable::b_newDBBase = bound;
    DBtran tran;
    SimGetDrivePoolInfoByID cursor(&tran);
    cursor.setValues(7);
    EXPECT_EQ(cursor.getCallText(), expectedBatch("7"));
    // Checks that the id sits alone on its own line, between the separators on either side.
    EXPECT_NE(cursor.getCallText().find("\n\tSET @DrivePoolId  = 7 \n\t"), std::string::npos);
  }
}

TEST_F(SimGetDrivePoolInfoByIDTest, TheRoomReservedIsTwiceTheBatchAndTwelveWhateverTheId) {
  DBtran tran;
  SimGetDrivePoolInfoByID cursor(&tran);
  for (int id : {7, INT_MIN}) {
    cursor.setValues(id);
    EXPECT_EQ(cursor.getCallText(), expectedBatch(std::to_string(id)));
    // The accepted limit is 1942 = 2 × (959 + 12). It is the same for id 7 and for INT_MIN, so the
    // room does not grow or shrink with the width of the id.
    EXPECT_EQ(cursor.CallDBsprintfWrapper("%s", std::string(1942, 'x').c_str()), 0) << id;
    // setValues runs again so that the refused fill starts from the same text as the accepted one,
    // not from the text the accepted fill left.
    cursor.setValues(id);
    EXPECT_NE(cursor.CallDBsprintfWrapper("%s", std::string(1943, 'x').c_str()), 0) << id;
  }
}

TEST_F(SimGetDrivePoolInfoByIDTest, APoolGivesItsOneRowOfLookups) {
  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound mode" : "text mode");
    DBtable::b_newDBBase = bound;
    DBtran tran;
    SimGetDrivePoolInfoByID cursor(&tran);
    cursor.setValues(3);
    int state = 0;
    // A return of 0 means a row was fetched. On anything else the message shows the cursor's first
    // error text.
    ASSERT_EQ(getNextRow(&cursor, &state), 0) << cursor.getErrorStr(0);
    const SimGetDrivePoolInfoByID_t& row = *cursor.getDataPtr();
    EXPECT_EQ(row.DrivePoolId, 3);
    EXPECT_STREQ(row.DrivePoolName, "pool-three");
    EXPECT_EQ(row.MasterPoolId, 9);
    EXPECT_EQ(row.MMClientId, 5);
    EXPECT_STREQ(row.MANet_hostName, "ma-five.example");
    EXPECT_EQ(row.LibraryId, 2);
    EXPECT_STREQ(row.LibraryName, "alias-two") << "the library's alias name, not its name";
    // Once the single row has been read, the next fetch returns 100.
    EXPECT_EQ(getNextRow(&cursor, &state), 100) << "exactly one row";
  }
}

// Pool 404 has no MMDrivePool row. Every lookup yields NULL, yet the final select of variables
// still produces a row.
TEST_F(SimGetDrivePoolInfoByIDTest, AMissingPoolGivesOneRowOfNulls) {
  DBtran tran;
  DrivePoolCursor cursor(&tran);
  cursor.setValues(404);
  int state = 0;
  ASSERT_EQ(getNextRow(&cursor, &state), 0);
  const SimGetDrivePoolInfoByID_t& row = *cursor.getDataPtr();
  EXPECT_EQ(row.DrivePoolId, 404);
  // Only the echoed input is non-NULL. Its indicator is 4, against -1 for each NULL column.
  EXPECT_EQ(cursor.indicators()[0], 4) << "the input itself";
  for (int c = 1; c < 7; ++c) EXPECT_EQ(cursor.indicators()[c], -1) << "column " << c << " is NULL";
  // NULL columns read back as empty strings and zero integers.
  EXPECT_STREQ(row.DrivePoolName, "");
  EXPECT_EQ(row.MasterPoolId, 0);
  EXPECT_EQ(row.MMClientId, 0);
  EXPECT_STREQ(row.MANet_hostName, "");
  EXPECT_EQ(row.LibraryId, 0);
  EXPECT_STREQ(row.LibraryName, "");
  EXPECT_EQ(getNextRow(&cursor, &state), 100);
}

TEST_F(SimGetDrivePoolInfoByIDTest, ALookupThatFindsNothingLeavesWhatDependsOnItNull) {
  // Pool 4: its client has no row, its master pool names a library that does not exist.
  DBtran tran;
  DrivePoolCursor cursor(&tran);
  cursor.setValues(4);
  // getOneRow is enough here, because the batch never returns more than its one row.
  ASSERT_EQ(getOneRow(&cursor), 0);
  const SimGetDrivePoolInfoByID_t& row = *cursor.getDataPtr();
  EXPECT_STREQ(row.DrivePoolName, "pool-four");
  EXPECT_EQ(row.MasterPoolId, 8);
  EXPECT_EQ(row.MMClientId, 77);
  EXPECT_EQ(row.LibraryId, 404);
  EXPECT_EQ(cursor.indicators()[4], -1) << "no such client, no host name";
  EXPECT_EQ(cursor.indicators()[6], -1) << "no such library, no alias";
}

}  // namespace
