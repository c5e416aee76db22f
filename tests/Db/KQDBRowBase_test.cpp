// Row metadata base and the timestamp member.
#include "Db/KQDBRowBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "Db/DB_DATETIME.h"

namespace {

// A row with three column slots, the middle one null, so the base destructor and assignment meet a
// null entry.
class TwoColumns : public KQDBRowBase {
 public:
  TwoColumns() {
    // The row owns these objects, and the base destructor frees them.
    m_columnVec = {new KQDBInt(1), nullptr, new KQDB_string("x")};
    m_generated = true;
  }
  int getSerialColNum() override { return -1; }
  std::string getTableName() override { return "TwoColumns"; }
  std::string getPrimaryWhere() override { return ""; }
  std::vector<KQDBDataTypeBase*> getPrimaryData() override { return {}; }
  void setTableName(std::string) override {}
  const char* getColumnName_t2(const int& index) const override { return index == 0 ? "first" : "second"; }
  void pushColumnName(const char*) override {}
};

// Copying a row would leave two owners of the same column objects.
static_assert(!std::is_copy_constructible_v<KQDBRowBase>, "value objects belong to one row");

// fillForTime changes each 'x' type code to 'b' and keeps every other code, the lengths and the
// separators. An empty definition stays empty.
TEST(KQDBRowBase, FillForTimeTurnsEveryXIntoB) {
  struct Case {
    const char* definition;
    const char* stored;
  };
  for (Case c : {Case{"i|i|x|x|s2049|", "i|i|b|b|s2049|"}, Case{"i|s511|u|t|", "i|s511|u|t|"}, Case{"", ""}}) {
    EXPECT_EQ(KQDBRowBase::fillForTime(c.definition), c.stored);
  }
}

TEST(KQDBRowBase, OwnsItsValuesSkipsNullEntriesAndCopiesNothing) {
  TwoColumns row;
  EXPECT_EQ(row.getColumnName(1), "second");
  EXPECT_EQ(row.getData().size(), 3u);
  EXPECT_EQ(row.getStructDef(), "");
  EXPECT_EQ(row.getHeaderType(), -1);
  EXPECT_FALSE(row.searchForeignKey("APP_Client"));
  TwoColumns other;
  KQDBRowBase& base = other;
  // Assignment through the base returns the target but leaves its column objects in place, so the
  // two rows still hold different pointers.
  EXPECT_EQ(&(base = row), &base);
  EXPECT_NE(other.getData()[0], row.getData()[0]);
  // Both are destroyed here, each freeing its own values and skipping the null entry.
}

// The class-wide lock is a static that exists before any row is built. A second lock after unLock
// would block if the release had not restored the count.
TEST(KQDBRowBase, TheClassWideLockExistsBeforeAnyRow) {
  ASSERT_NE(KQDBRowBase::s_semColumnVec, nullptr);
  TwoColumns row;
  row.lock();
  row.unLock();
  row.lock();  // a second hold after the release proves the count came back to one
  row.unLock();
}

// Assignment copies the timestamp fields and the flag but empties the cached text. clear zeroes
// the fields and the flag.
TEST(DB_DATETIME, AssignmentKeepsTheFlagAndLeavesTheTextEmpty) {
  DB_DATETIME source;
  // Fields in order: year, month, day, hour, minute, second, fraction.
  tagTIMESTAMP_STRUCT when{2023, 12, 31, 23, 59, 58, 7};
  source = when;
  std::strcpy(source.text, "cached text");
  source.flag = 3;

  DB_DATETIME target;
  std::strcpy(target.text, "old");
  target = source;
  EXPECT_EQ(target.year, 2023);
  EXPECT_EQ(target.second, 58);
  EXPECT_EQ(target.fraction, 7u);
  EXPECT_EQ(target.flag, 3);
  EXPECT_STREQ(target.text, "");

  target.clear();
  EXPECT_EQ(target.year, 0);
  EXPECT_EQ(target.flag, 0);
}

}  // namespace
