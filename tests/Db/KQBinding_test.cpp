// The generated pattern itself, on shapes the server's objects spread over many families: a
// value object for every token, a two-column key, two foreign keys to one table, procedure
// inputs of both widths and the wrapper's layout.
#include "Db/KQBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KQTypesBinding.h"
#include "support/TestDatabase.h"

namespace {

// A two-column row for the procedure test: one int and one long long, the two input widths.
struct KqEcho_t {
  int small = 0;
  long long wide = 0;
};

class KqEcho_t2;

struct KqEcho_binding {
  using Row = KqEcho_t;
  using Meta = KqEcho_t2;
  // definition gives one token per column in order: i for small and b for the 64-bit wide, the
  // same token JMJobAction's 64-bit columns show.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_PROCEDURE,
      .className = "KqEcho",
      .sqlName = "kqEcho",
      .definition = "i|b|",
      .columns = "small, wide",
      .version = "00010002000300040005",
      .header = "tests/Db/KQBinding_test.cpp",
      .line = 2,
  };
};

class KqEcho_t2 : public KQRowMeta<KqEcho_binding> {};

class KqEcho : public KQBinding<KqEcho_binding> {
 public:
  explicit KqEcho(DBtran* tran) : KQBinding(tran) {}
  // setValues takes plain values; setKQDBValues takes value objects instead.
  void setValues(int small, long long wide) { setProcedureInputs(small, wide); }
  void setKQDBValues(KQDBInt* small, KQDBInt64* wide) { bindProcedureInputs(small, wide); }
};

// Reads what a wrapper told its DBtable part.
struct TypesInspect : KQTypes {
  using KQTypes::KQTypes;
  KQDBRowBase* meta() const { return m_rowMeta; }
  const void* identityPtr() const { return m_identityPtr; }
  const char* tableVersion() const { return m_tableVersion; }
  // The distance in bytes from the start of the row member to the indicator storage.
  size_t indicatorOffset() const {
    return static_cast<size_t>(reinterpret_cast<const char*>(m_indicators) - reinterpret_cast<const char*>(&m_row));
  }
};

class KQBindingTest : public ::testing::Test {
 protected:
  // Each test starts with the KqTypes table created in a fresh database.
  void SetUp() override { db.exec(KQTypes_binding::createTable); }
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

TEST_F(KQBindingTest, EveryTokenGetsItsValueObjectInColumnOrder) {
  KQTypes_t2 meta;
  // One type code per column in declared order: the two 64-bit columns give 4, and all four string
  // columns, fixed or not, give 6.
  const std::vector<int> expectedCodes{1, 4, 4, 2, 5, 6, 6, 6, 6};
  std::vector<KQDBDataTypeBase*> values = meta.getData();
  ASSERT_EQ(values.size(), expectedCodes.size());
  for (size_t c = 0; c < values.size(); ++c) {
    EXPECT_EQ(values[c]->getDataType(), expectedCodes[c]) << meta.getColumnName(static_cast<int>(c));
    // Fresh metadata holds no values yet, so every value object starts null.
    EXPECT_TRUE(values[c]->isInternalNull());
  }
  EXPECT_EQ(meta.getStructDef(), "i|b|b|f|t|s8|s|u6|u|") << "x stored as b, u kept";
  EXPECT_EQ(meta.getTableName(), "KqTypes") << "the class name, not the SQL name";
  EXPECT_EQ(meta.getHeaderType(), 1);
  EXPECT_EQ(meta.getSerialColNum(), 0);
}

TEST_F(KQBindingTest, KeysFollowTheirDeclaredOrder) {
  KQTypes_t2 meta;
  // The exact text is pinned, including the missing space before AND.
  EXPECT_EQ(meta.getPrimaryWhere(), "id = ?AND code = ?");
  std::vector<KQDBDataTypeBase*> key = meta.getPrimaryData();
  ASSERT_EQ(key.size(), 2u);
  // The key entries are the same objects as columns 0 and 5, not copies.
  EXPECT_EQ(key[0], meta.getData()[0]);
  EXPECT_EQ(key[1], meta.getData()[5]);

  KQForeignKeyMap expected{{"KQOther", {{"stamp", "second"}}}, {"KQThird", {{"ratio", "id"}}}};
  EXPECT_EQ(meta.getForeignKeyMap(), expected) << "the later key to one table replaces the earlier";
}

TEST_F(KQBindingTest, ClassMembersAreFilledOnceAndShared) {
  KQTypes_t2 first;
  KQTypes_t2 second;
  EXPECT_TRUE(KQTypes_t2::s_isInitialized.load());
  EXPECT_EQ(KQTypes_t2::m_staticColumnVec.size(), 9u);
  // The column layout is shared by the class, but each metadata object has its own value objects.
  EXPECT_NE(first.getData()[0], second.getData()[0]) << "each row metadata owns its own values";

  second.setTableName("Renamed");
  EXPECT_EQ(first.getTableName(), "Renamed") << "the name belongs to the class";
}

TEST_F(KQBindingTest, TheWrapperPlacesItsPartsAndPointsItsIdentityAtTheRow) {
  DBtran tran;
  TypesInspect table(&tran);
  EXPECT_EQ(table.identityPtr(), table.getDataPtr());
  EXPECT_STREQ(table.tableVersion(), "1.2.3.4");
  EXPECT_EQ(table.getOrderBy(), "id DESC");
  // Indicators start after the row rounded up to a multiple of 8, plus 136 bytes. A 100-byte row
  // would put them at 104 + 136 = 240.
  EXPECT_EQ(table.indicatorOffset(), (sizeof(KQTypes_t) + 7) / 8 * 8 + 136);
  ASSERT_NE(table.meta(), nullptr);
  EXPECT_NE(dynamic_cast<KQTypes_t2*>(table.meta()), nullptr);
}

TEST_F(KQBindingTest, ProcedureInputsOfBothWidthsInBoundAndTextMode) {
  // The procedure registered here selects its two parameters back as one row.
  db.addProcedure("kqEcho", "SELECT ?1, ?2");
  const long long wide = (1LL << 40) + 7;
  for (bool bound : {true, false}) {
    DBtable::b_newDBBase = bound;
    DBtran tran;
    KqEcho echo(&tran);
    echo.setValues(-12, wide);
    ASSERT_EQ(getOneRow(&echo), 0) << (bound ? "bound" : "text");
    EXPECT_EQ(echo.getDataPtr()->small, -12);
    EXPECT_EQ(echo.getDataPtr()->wide, wide);
  }
  // Text mode reserves 14 per int, 26 per long long and 1 per comma: 41 here.
  DBtran tran;
  KqEcho echo(&tran);
  echo.setValues(1, 2);
  // 41 characters must fit and 42 must not, which pins the reserved length exactly.
  EXPECT_EQ(echo.CallDBsprintfWrapper("%s", std::string(41, '1').c_str()), 0);
  EXPECT_NE(echo.CallDBsprintfWrapper("%s", std::string(42, '1').c_str()), 0);
}

}  // namespace
