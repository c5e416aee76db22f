// Rows that own texts of any length: null when new, each set text released by the row's
// destructor, and a read that replaces the host's text releases the old one. The address
// sanitizer build turns any leak, double release or mismatched release here into a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/HJGlobalParam.h"
#include "Db/Tbl/MMLibrary.h"
#include "Db/Tbl/NTnotificationRule.h"
#include "Db/Tbl/PatchInstallHistory.h"
#include "support/HeapText.h"
#include "support/TestDatabase.h"

namespace {

struct APP_ClientCase {
  using Wrapper = APP_Client;
  static constexpr const char* table = "APP_Client";
  static inline const std::vector<char* APP_Client_t::*> owned = {&APP_Client_t::clientDescription};
};
struct APP_InstancePropCase {
  using Wrapper = APP_InstanceProp;
  static constexpr const char* table = "APP_InstanceProp";
  static inline const std::vector<char* APP_InstanceProp_t::*> owned = {&APP_InstanceProp_t::attrVal};
};
struct HJGlobalParamCase {
  using Wrapper = HJGlobalParam;
  static constexpr const char* table = "HJGlobalParam";
  static inline const std::vector<char* HJGlobalParam_t::*> owned = {&HJGlobalParam_t::value};
};
struct PatchInstallHistoryCase {
  using Wrapper = PatchInstallHistory;
  static constexpr const char* table = "PatchInstallHistory";
  static inline const std::vector<char* PatchInstallHistory_t::*> owned = {
      &PatchInstallHistory_t::AdditionalPatches, &PatchInstallHistory_t::MissingPatches,
      &PatchInstallHistory_t::DummyStr};
};
struct MMLibraryCase {
  using Wrapper = MMLibrary;
  static constexpr const char* table = "MMLibrary";
  static inline const std::vector<char* MMLibrary_t::*> owned = {&MMLibrary_t::Descript, &MMLibrary_t::LibSvrConfig};
};
struct NTnotificationRuleCase {
  using Wrapper = NTnotificationRule;
  static constexpr const char* table = "NTnotificationRule";
  static inline const std::vector<char* NTnotificationRule_t::*> owned = {&NTnotificationRule_t::xmlEntityList};
};

template <class Case>
class OwnedRowTexts : public ::testing::Test {
 protected:
  using Row = typename Case::Wrapper::Row;
  void TearDown() override { DBtable::b_newDBBase = true; }

  TestDatabase db;
};

using Rows = ::testing::Types<APP_ClientCase, APP_InstancePropCase, HJGlobalParamCase, PatchInstallHistoryCase,
                              MMLibraryCase, NTnotificationRuleCase>;
TYPED_TEST_SUITE(OwnedRowTexts, Rows);

TYPED_TEST(OwnedRowTexts, ANewRowOwnsNothing) {
  typename TestFixture::Row row;
  for (auto member : TypeParam::owned) EXPECT_EQ(row.*member, nullptr);
}

// What the destructor releases is checked by the address sanitizer build: a text left behind
// is a leak, one released twice or with the wrong delete an error.
TYPED_TEST(OwnedRowTexts, TheDestructorReleasesEverySetTextAndOnlyThose) {
  const size_t count = TypeParam::owned.size();
  // All set, then each one alone with the others null.
  for (size_t only = 0; only <= count; ++only) {
    typename TestFixture::Row row;
    for (size_t m = 0; m < count; ++m) {
      if (only == count || only == m) row.*TypeParam::owned[m] = heapText("text " + std::to_string(m));
    }
  }
}

TYPED_TEST(OwnedRowTexts, AReadReplacesTheHostsTextsAndANullLeavesNone) {
  using Row = typename TestFixture::Row;
  const std::string stored(5000, 'v');
  {
    DBtran tran;
    typename TypeParam::Wrapper in(&tran);
    for (char* Row::*member : TypeParam::owned) in.getDataPtr()->*member = heapText(stored);
    ASSERT_EQ(in.rowInsert(true), 0);
  }
  DBtran tran;
  typename TypeParam::Wrapper out(&tran);
  for (char* Row::*member : TypeParam::owned) out.getDataPtr()->*member = heapText("the host's own");
  ASSERT_EQ(getOneRow(&out), 0);
  for (char* Row::*member : TypeParam::owned) {
    ASSERT_NE(out.getDataPtr()->*member, nullptr);
    EXPECT_EQ(std::string(out.getDataPtr()->*member), stored);
  }

  this->db.exec(std::string("DELETE FROM ") + TypeParam::table);
  {
    DBtran write;
    typename TypeParam::Wrapper empty(&write);
    ASSERT_EQ(empty.rowInsert(true), 0) << "every owned text NULL";
  }
  ASSERT_EQ(getOneRow(&out), 0);
  for (char* Row::*member : TypeParam::owned) EXPECT_EQ(out.getDataPtr()->*member, nullptr);
}

}  // namespace
