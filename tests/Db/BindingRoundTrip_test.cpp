// Every bound table through the database and back, in bound and in text mode: a distinct value
// in every column (texts at their longest), inserted by the wrapper, checked column by column
// in the database, then read back by another wrapper and compared member by member.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "Db/Tbl/JMJobAction.h"
#include "support/TestDatabase.h"

namespace {

// Column name and the member's value as the database shows it as text.
using Columns = std::vector<std::pair<std::string, std::string>>;

template <size_t N>
void fillText(char (&text)[N], char first) {
  for (size_t i = 0; i + 1 < N; ++i) text[i] = static_cast<char>(first + i % 26);
  text[N - 1] = '\0';
}

std::string str(long long value) { return std::to_string(value); }

struct JMJobActionCase {
  using Wrapper = JMJobAction;
  static constexpr const char* table = "JMJobAction";
  static void fill(JMJobAction_t& r) {
    r.clientId = 11;
    r.mediaAgentID = 12;
    r.appType = 13;
    r.opType = 14;
    r.action = 15;
    r.appId = 16;
    r.clientGroupId = 17;
    r.enableTimeZone = -18;
    r.enableTime = (1LL << 40) + 19;
    r.UNCenableTime = -(1LL << 35) - 20;
    r.instanceID = 21;
    fillText(r.reason, 'a');
  }
  static void select(JMJobAction& w, const JMJobAction_t& r) { w.setWhere("clientId = %d", r.clientId); }
  static Columns columns(const JMJobAction_t& r) {
    return {{"clientId", str(r.clientId)},
            {"mediaAgentID", str(r.mediaAgentID)},
            {"appType", str(r.appType)},
            {"opType", str(r.opType)},
            {"action", str(r.action)},
            {"appId", str(r.appId)},
            {"clientGroupId", str(r.clientGroupId)},
            {"enableTimeZone", str(r.enableTimeZone)},
            {"enableTime", str(r.enableTime)},
            {"UNCenableTime", str(r.UNCenableTime)},
            {"instanceID", str(r.instanceID)},
            {"reason", r.reason}};
  }
};

struct APP_ApplicationCase {
  using Wrapper = APP_Application;
  static constexpr const char* table = "APP_Application";
  static void fill(APP_Application_t& r) {
    r.id = 4242;
    r.clientId = 2;
    r.appTypeId = 1000;
    r.instance = 4;
    r.backupSet = 5;
    r.appNumber = 6;
    r.dataArchGrpID = 7;
    r.logArchGrpID = 8;
    r.refTime = (1LL << 33) + 9;
    r.modified = (1LL << 34) + 10;
    fillText(r.subclientName, 'A');
    r.subclientStatus = 12;
    r.ccpId = 13;
    r.ccpTime = (1LL << 36) + 14;
    r.origTCId = 15;
    fillText(r.GUID, 'k');
  }
  static void select(APP_Application& w, const APP_Application_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const APP_Application_t& r) {
    return {{"id", str(r.id)},
            {"clientId", str(r.clientId)},
            {"appTypeId", str(r.appTypeId)},
            {"instance", str(r.instance)},
            {"backupSet", str(r.backupSet)},
            {"appNumber", str(r.appNumber)},
            {"dataArchGrpID", str(r.dataArchGrpID)},
            {"logArchGrpID", str(r.logArchGrpID)},
            {"refTime", str(r.refTime)},
            {"modified", str(r.modified)},
            {"subclientName", r.subclientName},
            {"subclientStatus", str(r.subclientStatus)},
            {"ccpId", str(r.ccpId)},
            {"ccpTime", str(r.ccpTime)},
            {"origTCId", str(r.origTCId)},
            {"GUID", r.GUID}};
  }
};

struct APP_VMToPMMapCase {
  using Wrapper = APP_VMToPMMap;
  static constexpr const char* table = "APP_VMToPMMap";
  static void fill(APP_VMToPMMap_t& r) {
    r.VMClientId = 31;
    r.PMClientId = 32;
  }
  static void select(APP_VMToPMMap& w, const APP_VMToPMMap_t& r) {
    w.setWhere("VMClientId = %d AND PMClientId = %d", r.VMClientId, r.PMClientId);
  }
  static Columns columns(const APP_VMToPMMap_t& r) {
    return {{"VMClientId", str(r.VMClientId)}, {"PMClientId", str(r.PMClientId)}};
  }
};

template <class Case>
class BindingRoundTrip : public ::testing::Test {
 protected:
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

using Tables = ::testing::Types<JMJobActionCase, APP_ApplicationCase, APP_VMToPMMapCase>;
TYPED_TEST_SUITE(BindingRoundTrip, Tables);

TYPED_TEST(BindingRoundTrip, EveryColumnGoesInAndComesBackInBothModes) {
  using Case = TypeParam;
  for (bool bound : {true, false}) {
    SCOPED_TRACE(bound ? "bound mode" : "text mode");
    DBtable::b_newDBBase = bound;
    this->db.exec(std::string("DELETE FROM ") + Case::table);

    typename Case::Wrapper::Row written;
    Case::fill(written);
    {
      DBtran tran;
      ASSERT_EQ(tran.startTran(), 0);
      typename Case::Wrapper in(&tran);
      Case::fill(*in.getDataPtr());
      int rc = in.rowInsert(true);
      ASSERT_EQ(rc, 0) << in.getErrorStr(rc);
      ASSERT_EQ(tran.commitTran(false), 0);
    }
    for (const auto& [column, value] : Case::columns(written)) {
      EXPECT_EQ(this->db.scalar("SELECT CAST(" + column + " AS TEXT) FROM " + Case::table), value) << column;
    }

    DBtran tran;
    typename Case::Wrapper out(&tran);
    Case::select(out, written);
    int rc = getOneRow(&out);
    ASSERT_EQ(rc, 0) << out.getErrorStr(rc);
    EXPECT_EQ(Case::columns(*out.getDataPtr()), Case::columns(written));
  }
}

}  // namespace
