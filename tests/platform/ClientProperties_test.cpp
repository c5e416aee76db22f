// Whether a client is a cluster virtual node, answered from the client tables.
#include "platform/ClientProperties.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/DBresult.h"
#include "platform/DBtran.h"
#include "support/TestDatabase.h"

namespace {

class ClientPropertiesTest : public ::testing::Test {
 protected:
  // Client 1 has only an unrelated attribute and client 2 a single "Is Virtual Node" of '1'.
  // Client 3 has '1' then '0', and client 4 the non-numeric 'yes'. APP_Client has no client 99.
  void SetUp() override {
    db.exec("INSERT INTO APP_Client (id, name) VALUES (1, 'physical'), (2, 'virtual'), (3, 'was-virtual'), (4, 'odd')");
    db.exec(
        "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(1, 'Some Other Attribute', 1, '1'), (2, 'Is Virtual Node', 1, '1'), (3, 'Is Virtual Node', 1, '1'), "
        "(3, 'Is Virtual Node', 1, '0'), (4, 'Is Virtual Node', 1, 'yes')");
  }
  TestDatabase db;
};

TEST_F(ClientPropertiesTest, TheNewestVirtualNodeAttributeDecides) {
  DBtran tran;
  struct Case {
    int client;
    bool isVirtual;
  };
  for (Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
    // Starts from the opposite of the expected answer, so the check proves isVirtualClient wrote
    // the flag. Client 3 must read false, so its later '0' row wins.
    bool isVirtual = !c.isVirtual;
    EXPECT_EQ(ClientProperties(c.client).isVirtualClient(isVirtual, &tran), 0) << c.client;
    EXPECT_EQ(isVirtual, c.isVirtual) << c.client;
  }
}

TEST_F(ClientPropertiesTest, FailuresHaveCodesAndReadableTexts) {
  DBtran tran;
  struct Case {
    int client;
    int code;
    const char* text;
  };
  // Client 99 has no APP_Client row and client 4's value is not a number. Each error code must
  // come with a text naming the client id, and isVirtual must be reset to false.
  for (Case c : {Case{99, DB_ERR_NO_CLIENT, "No such client: client id 99"},
                 Case{4, DB_ERR_BAD_ATTRIBUTE, "not a number: \"yes\" for client id 4"}}) {
    ClientProperties client(c.client);
    bool isVirtual = true;
    int rc = client.isVirtualClient(isVirtual, &tran);
    EXPECT_EQ(rc, c.code);
    EXPECT_FALSE(isVirtual);
    EXPECT_NE(std::string(client.getErrorString(rc)).find(c.text), std::string::npos) << client.getErrorString(rc);
  }

  ClientProperties none(1);
  bool isVirtual = true;
  // A null transaction is refused with DB_ERR_NO_CONNECTION.
  EXPECT_EQ(none.isVirtualClient(isVirtual, nullptr), DB_ERR_NO_CONNECTION);

  // With the table gone, the query fails with a code above DB_SQLITE_ERROR_BASE, and the error
  // text carries SQLite's message.
  db.dropTable("APP_ClientProp");
  ClientProperties client(2);
  int rc = client.isVirtualClient(isVirtual, &tran);
  EXPECT_GT(rc, DB_SQLITE_ERROR_BASE);
  EXPECT_NE(std::string(client.getErrorString(rc)).find("no such table: APP_ClientProp"), std::string::npos)
      << client.getErrorString(rc);
}

}  // namespace
