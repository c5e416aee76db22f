// Every bound object against its catalogue entry: names, kind, definition and columns, keys,
// foreign keys, what the wrapper tells its DBtable part, and how its constructor registers.
// One row of kCatalogue per object; every test below runs for every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Db/Cursor/SimGetRowCount.h"
#include "Db/Proc/simGetAllPMsMappedToOnlyAVM.h"
#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "Db/Tbl/JMJobAction.h"
#include "platform/KQPlatformInfo.h"
#include "support/TestDatabase.h"

namespace {

// What a wrapper told its DBtable part and what its row metadata holds, read right after
// construction.
struct Built {
  // Owns the wrapper, so it outlives the builder's lambda and meta stays readable while a test
  // holds this Built.
  std::unique_ptr<DBtable> wrapper;
  // The Inspect object's own address, which the exception log line is expected to carry.
  const void* address = nullptr;
  int kind = 0;
  std::string sqlName;
  std::string columnList;
  std::string description;
  std::string identityName;
  bool identityOnRow = false;
  bool identityNull = false;
  // Starts at -1, so a read of 0 shows the wrapper set the value itself.
  long identityExtra = -1;
  std::string tableVersion;
  std::string procVersion;
  std::string orderBy;
  KQDBRowBase* meta = nullptr;
  KQForeignKeyMap foreignKeys;
  std::vector<std::string> classColumns;
  bool registered = false;
};

// Derived from the wrapper only to reach its protected members; using W::W keeps every constructor
// of W.
template <class W>
struct Inspect : W {
  using W::W;
  void read(Built& out) {
    out.address = this;
    out.kind = this->m_kind;
    out.sqlName = this->getSqlName();
    out.columnList = this->m_columnList;
    out.description = this->m_description;
    out.identityName = this->m_identityName;
    // True only when the identity pointer is the row's data pointer; a null identity pointer
    // counts as off the row.
    out.identityOnRow = this->m_identityPtr == this->getDataPtr();
    out.identityNull = this->m_identityPtr == nullptr;
    out.identityExtra = this->m_identityExtra;
    // A null table version is read as an empty text, so it compares equal to an empty catalogue
    // version.
    out.tableVersion = this->m_tableVersion != nullptr ? this->m_tableVersion : "";
    out.procVersion = this->m_procVersion;
    out.orderBy = this->getOrderBy();
    out.meta = this->m_rowMeta;
    // Meta is null in text mode, and the cast to W::Meta is needed to reach getForeignKeyMap.
    if (out.meta != nullptr) out.foreignKeys = static_cast<typename W::Meta*>(out.meta)->getForeignKeyMap();
    // The class-wide column vector, shared by every instance of W, unlike the per-object
    // columnList.
    out.classColumns = W::Meta::m_staticColumnVec;
    out.registered = this->registeredTran() != nullptr;
  }
};

using Builder = std::function<Built(DBtran*)>;

// Leading: constructor arguments before the transaction, for a family that takes any.
template <class W, auto... Leading>
Builder builder() {
  // The lambda captures nothing: W and Leading are template arguments, so each catalogue row gets
  // its own function.
  return [](DBtran* tran) {
    Built built;
    // The Leading values go before the transaction, the argument order of every wrapper
    // constructor here.
    auto wrapper = std::make_unique<Inspect<W>>(Leading..., tran);
    wrapper->read(built);
    built.wrapper = std::move(wrapper);
    return built;
  };
}

struct Entry {
  const char* className;
  Builder build;
  const char* sqlName;
  int kind;
  const char* definition;
  const char* structDef;  // the definition with b for every x
  const char* columns;
  const char* description;
  const char* version;  // dotted for tables, 20 digits for procedures, "" for cursors
  const char* identity;
  bool identityOnRow;
  const char* orderBy;
  // -1 when the object has no serial column; APP_Application's id is column 0.
  int serialColNum;
  const char* primaryWhere;
  std::vector<std::string> primaryData;  // key columns in key order
  KQForeignKeyMap foreignKeys;
  // Index and name pairs checked apart from the columns text, e.g. {11, "reason"} for JMJobAction.
  std::vector<std::pair<int, std::string>> spotColumns;
  // header and line together form the location the failed-registration log line has to start with.
  const char* header;
  int line;
};

const std::vector<Entry> kCatalogue = {
    {.className = "JMJobAction",
     .build = builder<JMJobAction>(),
     .sqlName = "JMJobAction",
     .kind = 1,
     .definition = "i|i|i|i|i|i|i|i|x|x|i|s2049|",
     .structDef = "i|i|i|i|i|i|i|i|b|b|i|s2049|",
     .columns = "clientId, mediaAgentID, appType, opType, action, appId, clientGroupId, enableTimeZone, enableTime, "
                "UNCenableTime, instanceID, reason",
     .description = "Table JMJobAction",
     .version = "1.16.276.7",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {{"APP_Client", {{"clientId", "id"}}},
                     {"APP_uVaType", {{"appType", "type"}}},
                     {"APP_Application", {{"appId", "id"}}},
                     {"APP_InstanceName", {{"instanceID", "id"}}}},
     .spotColumns = {{11, "reason"}},
     .header = "Db/Tbl/JMJobAction.h",
     .line = 568},
    {.className = "APP_Application",
     .build = builder<APP_Application>(),
     .sqlName = "APP_Application",
     .kind = 1,
     .definition = "i|i|i|i|i|i|i|i|x|x|s257|i|i|x|i|s65|",
     .structDef = "i|i|i|i|i|i|i|i|b|b|s257|i|i|b|i|s65|",
     .columns = "id, clientId, appTypeId, instance, backupSet, appNumber, dataArchGrpID, logArchGrpID, refTime, "
                "modified, subclientName, subclientStatus, ccpId, ccpTime, origTCId, GUID",
     .description = "Table APP_Application",
     .version = "1.38.2.9",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "id = ?",
     .primaryData = {"id"},
     .foreignKeys = {{"APP_client", {{"clientId", "id"}}},
                     {"APP_uVaType", {{"appTypeId", "type"}}},
                     {"APP_InstanceName", {{"instance", "id"}}},
                     {"APP_BackupSetName", {{"backupSet", "id"}}},
                     {"archGroup", {{"logArchGrpID", "id"}}}},
     .spotColumns = {{14, "origTCId"}},
     .header = "Db/Tbl/APP_Application.h",
     .line = 641},
    {.className = "APP_VMToPMMap",
     .build = builder<APP_VMToPMMap>(),
     .sqlName = "APP_VMToPMMap",
     .kind = 1,
     .definition = "i|i|",
     .structDef = "i|i|",
     .columns = "VMClientId, PMClientId",
     .description = "Table APP_VMToPMMap",
     .version = "1.1.278.1",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "VMClientId, PMClientId",
     .serialColNum = -1,
     .primaryWhere = "VMClientId = ?AND PMClientId = ?",
     .primaryData = {"VMClientId", "PMClientId"},
     .foreignKeys = {{"APP_Client", {{"PMClientId", "id"}}}},
     .spotColumns = {{1, "PMClientId"}},
     .header = "Db/Tbl/APP_VMToPMMap.h",
     .line = 452},
    {.className = "SimGetRowCount",
     .build = builder<SimGetRowCount>(),
     .sqlName = "SimGetRowCount",
     .kind = 3,
     .definition = "i|",
     .structDef = "i|",
     .columns = "rowCount",
     .description = "Cursor SimGetRowCount",
     .version = "",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{0, "rowCount"}},
     .header = "Db/Cursor/SimGetRowCount.h",
     .line = 349},
    {.className = "SimGetAllVMsMappedToAPM",
     .build = builder<SimGetAllVMsMappedToAPM>(),
     .sqlName = "simGetAllVMsMappedToAPM",
     .kind = 2,
     .definition = "i|i|s511|i|s511|i|i|",
     .structDef = "i|i|s511|i|s511|i|i|",
     .columns = "out_Id, out_VMClientId, out_VMName, out_PMClientId, out_PMName, out_AppType, out_LicType",
     .description = "Procedure SimGetAllVMsMappedToAPM",
     .version = "00010006020800030000",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{2, "out_VMName"}, {4, "out_PMName"}},
     .header = "Db/Proc/simGetAllVMsMappedToAPM.h",
     .line = 450},
    {.className = "SimGetAllPMsMappedToOnlyAVM",
     .build = builder<SimGetAllPMsMappedToOnlyAVM>(),
     .sqlName = "simGetAllPMsMappedToOnlyAVM",
     .kind = 2,
     .definition = "i|",
     .structDef = "i|",
     .columns = "out_PMClientId",
     .description = "Procedure SimGetAllPMsMappedToOnlyAVM",
     .version = "00010011029000030000",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{0, "out_PMClientId"}},
     .header = "Db/Proc/simGetAllPMsMappedToOnlyAVM.h",
     .line = 366},
};

// Lets gtest print a failing row by its class name instead of dumping the struct's bytes.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.className; }

// Splits on ", ": "a, b" yields "a" (comma at 1, next start 3), then "b" (npos, so comma becomes
// 4), and start 6 ends the loop; "" yields one empty name.
std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(", ", start);
    if (comma == std::string::npos) comma = list.size();
    names.push_back(list.substr(start, comma - start));
    start = comma + 2;
  }
  return names;
}

// Every column token ends with '|', so "i|i|" counts 2.
size_t tokens(const std::string& definition) { return static_cast<size_t>(std::count(definition.begin(), definition.end(), '|')); }

int columnIndex(const Entry& entry, const std::string& name) {
  std::vector<std::string> names = split(entry.columns);
  // A name that is not in the list gives names.size(), one past the last column.
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

class BindingCatalogue : public ::testing::TestWithParam<Entry> {
 protected:
  // b_newDBBase is static, so the text-mode test would otherwise leave it false for every test
  // that follows.
  void TearDown() override { DBtable::b_newDBBase = true; }
  TestDatabase db;
};

std::string entryName(const ::testing::TestParamInfo<Entry>& info) { return info.param.className; }

INSTANTIATE_TEST_SUITE_P(Objects, BindingCatalogue, ::testing::ValuesIn(kCatalogue), entryName);

TEST_P(BindingCatalogue, ColumnsDefinitionAndColumnListAgree) {
  const Entry& entry = GetParam();
  DBtran tran;
  Built built = entry.build(&tran);
  ASSERT_NE(built.meta, nullptr);
  const std::vector<std::string> names = split(entry.columns);
  // The definition tokens, the metadata values and the column names must all have the same count.
  EXPECT_EQ(tokens(entry.definition), names.size());
  EXPECT_EQ(built.meta->getData().size(), names.size());
  EXPECT_EQ(built.columnList, entry.columns);
  EXPECT_EQ(built.classColumns, names);
  for (size_t c = 0; c < names.size(); ++c) EXPECT_EQ(built.meta->getColumnName(static_cast<int>(c)), names[c]);
  // These fixed indices do not depend on the columns text, so an error in that text that the loop
  // above would share is still caught.
  for (const auto& [index, name] : entry.spotColumns) EXPECT_EQ(built.meta->getColumnName(index), name);
  EXPECT_EQ(built.meta->getStructDef(), entry.structDef);
}

TEST_P(BindingCatalogue, NamesKindAndKeys) {
  const Entry& entry = GetParam();
  DBtran tran;
  Built built = entry.build(&tran);
  ASSERT_NE(built.meta, nullptr);
  EXPECT_EQ(built.sqlName, entry.sqlName);
  // The metadata carries the class name, not the SQL name, e.g. "SimGetAllVMsMappedToAPM" against
  // "simGetAllVMsMappedToAPM".
  EXPECT_EQ(built.meta->getTableName(), entry.className);
  EXPECT_EQ(built.kind, entry.kind);
  EXPECT_EQ(built.meta->getHeaderType(), entry.kind);
  EXPECT_EQ(built.meta->getSerialColNum(), entry.serialColNum);
  EXPECT_EQ(built.meta->getPrimaryWhere(), entry.primaryWhere);

  std::vector<KQDBDataTypeBase*> expectedKey;
  for (const std::string& name : entry.primaryData) {
    // The key is expected as the very value pointers of getData in key order, e.g. indices 0 then
    // 1 for APP_VMToPMMap.
    expectedKey.push_back(built.meta->getData()[static_cast<size_t>(columnIndex(entry, name))]);
  }
  EXPECT_EQ(built.meta->getPrimaryData(), expectedKey);
  for (KQDBDataTypeBase* value : built.meta->getPrimaryData()) EXPECT_NE(value, nullptr);
  EXPECT_EQ(built.foreignKeys, entry.foreignKeys);
}

TEST_P(BindingCatalogue, TheWrapperDescribesItselfToItsDBtablePart) {
  const Entry& entry = GetParam();
  DBtran tran;
  Built built = entry.build(&tran);
  EXPECT_EQ(built.description, entry.description);
  EXPECT_EQ(built.identityName, entry.identity);
  EXPECT_EQ(built.identityOnRow, entry.identityOnRow);
  // The identity pointer is either the row's data pointer or null, never a third value.
  EXPECT_EQ(built.identityNull, !entry.identityOnRow);
  EXPECT_EQ(built.orderBy, entry.orderBy);
  // Which version field must hold the catalogue's version depends on the kind; a cursor has to
  // leave the procedure version empty.
  if (entry.kind == DB_KIND_TABLE) {
    EXPECT_EQ(built.tableVersion, entry.version);
    EXPECT_EQ(built.identityExtra, 0);
    EXPECT_EQ(built.procVersion, "");
  } else if (entry.kind == DB_KIND_PROCEDURE) {
    EXPECT_EQ(built.procVersion, entry.version);
  } else {
    EXPECT_EQ(built.procVersion, "");
  }
  EXPECT_TRUE(built.registered);
  // Building one wrapper must register it with the transaction exactly once.
  EXPECT_EQ(tran.registeredCount(), 1u);
}

TEST_P(BindingCatalogue, TwoBuiltOneAfterTheOtherFillTheClassOnce) {
  const Entry& entry = GetParam();
  // Both are built without a transaction and both stay alive, so the second is built while the
  // first still holds the class data.
  Built first = entry.build(nullptr);
  Built second = entry.build(nullptr);
  // The class-wide column vector is filled by the first build; the second must not append the
  // names again.
  EXPECT_EQ(second.classColumns, split(entry.columns)) << "each name once";
  EXPECT_EQ(second.foreignKeys, entry.foreignKeys);
  // The first value pointers differ, so the two objects share no row storage.
  EXPECT_NE(first.meta->getData()[0], second.meta->getData()[0]) << "each owns its own values";
}

TEST_P(BindingCatalogue, TextModeBuildsNoRowMetadataAndStillRegisters) {
  // Restored to true by TearDown, also when an expectation below fails.
  DBtable::b_newDBBase = false;
  DBtran tran;
  Built built = GetParam().build(&tran);
  EXPECT_EQ(built.meta, nullptr);
  EXPECT_TRUE(built.registered);
}

TEST_P(BindingCatalogue, ARegistrationThatThrowsIsLoggedOnceAndTheConstructorCompletes) {
  const Entry& entry = GetParam();
  // An instance whose database is missing: its transaction has no connection, so registering
  // with it throws.
  kqstandin::registerInstance(KQInstanceInfo{"missing", db.directory(), 1, db.directory() + "/absent.db"});
  KQPlatformInfo::setFocus("missing");
  DBtran unopened;
  // Registering with this transaction throws inside the constructor, which has to catch it and
  // carry on.
  Built built = entry.build(&unopened);
  EXPECT_FALSE(built.registered);
  EXPECT_NE(built.meta, nullptr) << "the constructor went on to the end";

  char address[16];
  // Only the low 32 bits of the address are kept, as 8 zero-padded hex digits, e.g.
  // 0x00007ffd12345678 gives "12345678".
  std::snprintf(address, sizeof address, "%08x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(built.address)));
  // E.g. "Db/Tbl/JMJobAction.h:568 JMJobAction Constructor [0x12345678], caught an exception\n".
  std::string expected = std::string(entry.header) + ":" + std::to_string(entry.line) + " " + entry.className +
                         " Constructor [0x" + address + "], caught an exception\n";
  std::string log = db.readFile("KqDbError.log");
  // A single newline means the exception was logged exactly once.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  // ends_with leaves room for whatever the logger puts before the location on that single line.
  EXPECT_TRUE(log.ends_with(expected)) << log;
  // An owner of 0 means the registration lock was left even though the registration threw.
  EXPECT_EQ(DBtable::DBCriticalSection.GetLockOwner(), 0u) << "the registration lock was released";
}

TEST_P(BindingCatalogue, WithoutATransactionItRegistersNowhereAndWritesNothing) {
  Built built = GetParam().build(nullptr);
  // With no transaction there is nothing to register with, and the error log must stay empty.
  EXPECT_FALSE(built.registered);
  EXPECT_EQ(db.readFile("KqDbError.log"), "");
}

}  // namespace
