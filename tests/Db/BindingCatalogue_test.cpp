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
#include "Db/Cursor/simGetDrivePoolInfoByID.h"
#include "Db/Proc/RptSaveStorageUsage.h"
#include "Db/Proc/SetFRRepSetMaxConsistPts.h"
#include "Db/Proc/simGetAllPMsMappedToOnlyAVM.h"
#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "Db/Proc/simGetVersionOfClient.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/APP_DidiZedi.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/APP_Platform.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "Db/Tbl/APP_uVaType.h"
#include "Db/Tbl/HJCounter.h"
#include "Db/Tbl/HJGlobalParam.h"
#include "Db/Tbl/JMJobAction.h"
#include "Db/Tbl/MMLibrary.h"
#include "Db/Tbl/NTnotificationRule.h"
#include "Db/Tbl/PatchInstallHistory.h"
#include "Db/Tbl/archFile.h"
#include "Db/TblCommon/simAllVedrumRel.h"
#include "platform/KQPlatformInfo.h"
#include "support/TestDatabase.h"

namespace {

// What a wrapper told its DBtable part and what its row metadata holds, read right after
// construction.
struct Built {
  std::unique_ptr<DBtable> wrapper;
  const void* address = nullptr;
  int kind = 0;
  std::string sqlName;
  std::string columnList;
  std::string description;
  std::string identityName;
  bool identityOnRow = false;
  bool identityNull = false;
  long identityExtra = -1;
  std::string tableVersion;
  std::string procVersion;
  std::string orderBy;
  KQDBRowBase* meta = nullptr;
  KQForeignKeyMap foreignKeys;
  std::vector<std::string> classColumns;
  bool registered = false;
  int flag = -1;
  size_t rowSize = 0;
  size_t indicatorOffset = 0;
};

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
    out.identityOnRow = this->m_identityPtr == this->getDataPtr();
    out.identityNull = this->m_identityPtr == nullptr;
    out.identityExtra = this->m_identityExtra;
    out.tableVersion = this->m_tableVersion != nullptr ? this->m_tableVersion : "";
    out.procVersion = this->m_procVersion;
    out.orderBy = this->getOrderBy();
    out.meta = this->m_rowMeta;
    if (out.meta != nullptr) out.foreignKeys = static_cast<typename W::Meta*>(out.meta)->getForeignKeyMap();
    out.classColumns = W::Meta::m_staticColumnVec;
    out.registered = this->registeredTran() != nullptr;
    out.flag = this->getFlag();
    out.rowSize = sizeof(typename W::Row);
    out.indicatorOffset = static_cast<size_t>(reinterpret_cast<const char*>(this->m_indicators) -
                                              reinterpret_cast<const char*>(this->getDataPtr()));
  }
};

using Builder = std::function<Built(DBtran*)>;

// Leading: constructor arguments before the transaction, for a family that takes any.
template <class W, auto... Leading>
Builder builder() {
  return [](DBtran* tran) {
    Built built;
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
  size_t columnCount;
  const char* definition;
  const char* structDef;  // the definition with b for every x
  const char* columns;
  const char* description;
  const char* version;  // dotted for tables, 20 digits for procedures, "" for cursors
  const char* identity;
  bool identityOnRow;
  const char* orderBy;
  int serialColNum;
  const char* primaryWhere;
  std::vector<std::string> primaryData;  // key columns in key order
  KQForeignKeyMap foreignKeys;
  std::vector<std::pair<int, std::string>> spotColumns;
  const char* header;
  int line;
  // Bytes between the row structure (rounded up to 8) and the indicator array.
  size_t reservedBytes = 0;
};

const std::vector<Entry> kCatalogue = {
    {.className = "JMJobAction",
     .build = builder<JMJobAction>(),
     .sqlName = "JMJobAction",
     .kind = 1,
     .columnCount = 12,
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
     .header = "Db/Tbl/JMJobAction",
     .line = 568},
    {.className = "APP_Application",
     .build = builder<APP_Application>(),
     .sqlName = "APP_Application",
     .kind = 1,
     .columnCount = 16,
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
     .header = "Db/Tbl/APP_Application",
     .line = 641},
    {.className = "APP_VMToPMMap",
     .build = builder<APP_VMToPMMap>(),
     .sqlName = "APP_VMToPMMap",
     .kind = 1,
     .columnCount = 2,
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
     .header = "Db/Tbl/APP_VMToPMMap",
     .line = 452},
    {.className = "SimGetRowCount",
     .build = builder<SimGetRowCount>(),
     .sqlName = "SimGetRowCount",
     .kind = 3,
     .columnCount = 1,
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
     .header = "Db/Cursor/SimGetRowCount",
     .line = 349},
    {.className = "SimGetAllVMsMappedToAPM",
     .build = builder<SimGetAllVMsMappedToAPM>(),
     .sqlName = "simGetAllVMsMappedToAPM",
     .kind = 2,
     .columnCount = 7,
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
     .header = "Db/Proc/simGetAllVMsMappedToAPM",
     .line = 450},
    {.className = "SimGetAllPMsMappedToOnlyAVM",
     .build = builder<SimGetAllPMsMappedToOnlyAVM>(),
     .sqlName = "simGetAllPMsMappedToOnlyAVM",
     .kind = 2,
     .columnCount = 1,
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
     .header = "Db/Proc/simGetAllPMsMappedToOnlyAVM",
     .line = 366},
    {.className = "APP_Client",
     .build = builder<APP_Client>(),
     .sqlName = "APP_Client",
     .kind = 1,
     .columnCount = 24,
     .definition = "i|s511|i|s511|s511|x|x|i|x|s511|s|s511|i|i|i|i|i|i|i|x|i|s65|i|s511|",
     .structDef = "i|s511|i|s511|s511|b|b|i|b|s511|s|s511|i|i|i|i|i|i|i|b|i|s65|i|s511|",
     .columns = "id, name, simOperatingSystemId, net_hostname, client_password, refTime, "
                "modified, offlineEntity, offlineTimeStamp, dqHostName, clientDescription, "
                "jobResultDir, clientSkewTime, kqdPort, evmgrcPort, status, releaseId, "
                "spaceCheckFlags, ccpId, ccpTime, origTCId, GUID, specialClientFlags, displayName",
     .description = "Table APP_Client",
     .version = "1.63.2.10",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "id = ?",
     .primaryData = {"id"},
     .foreignKeys = {{"simOperatingSystem", {{"simOperatingSystemId", "id"}}},
                     {"simAllVedrumRel", {{"releaseId", "id"}}}},
     .spotColumns = {{4, "client_password"}, {9, "dqHostName"}, {16, "releaseId"}},
     .header = "Db/Tbl/APP_Client",
     .line = 746},
    {.className = "APP_ClientProp",
     .build = builder<APP_ClientProp>(),
     .sqlName = "APP_ClientProp",
     .kind = 1,
     .columnCount = 8,
     .definition = "i|i|s2049|i|s2049|x|x|i|",
     .structDef = "i|i|s2049|i|s2049|b|b|i|",
     .columns = "id, componentNameId, attrName, attrType, attrVal, created, modified, ccpId",
     .description = "Table APP_ClientProp",
     .version = "1.11.278.10",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {{"APP_Client", {{"componentNameId", "id"}}}},
     .spotColumns = {{4, "attrVal"}},
     .header = "Db/Tbl/APP_ClientProp",
     .line = 524},
    {.className = "APP_InstanceProp",
     .build = builder<APP_InstanceProp>(),
     .sqlName = "APP_InstanceProp",
     .kind = 1,
     .columnCount = 8,
     .definition = "i|i|s2049|i|s|x|x|i|",
     .structDef = "i|i|s2049|i|s|b|b|i|",
     .columns = "id, componentNameId, attrName, attrType, attrVal, created, modified, ccpId",
     .description = "Table APP_InstanceProp",
     .version = "1.13.278.3",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "id = ?",
     .primaryData = {"id"},
     .foreignKeys = {{"APP_InstanceName", {{"componentNameId", "id"}}}},
     .spotColumns = {{4, "attrVal"}},
     .header = "Db/Tbl/APP_InstanceProp",
     .line = 555},
    {.className = "APP_DidiZedi",
     .build = builder<APP_DidiZedi>(),
     .sqlName = "APP_DidiZedi",
     .kind = 1,
     .columnCount = 18,
     .definition = "i|i|i|i|s513|i|x|s513|s2049|s513|s2049|s51|x|i|s51|s513|s81|i|",
     .structDef = "i|i|i|i|s513|i|b|s513|s2049|s513|s2049|s51|b|i|s51|s513|s81|i|",
     .columns = "id, number, clientId, parentId, aliasName, flags, refTime, userName, "
                "userPassword, smtpServer, timeZone, ipAddress, modified, tcOpMode, drIpAddress, "
                "encNumber, dqGUID, type",
     .description = "Table APP_DidiZedi",
     .version = "1.20.278.3",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "id = ?",
     .primaryData = {"id"},
     .foreignKeys = {{"APP_DidiZedi", {{"parentId", "id"}}}},
     .spotColumns = {{8, "userPassword"}, {16, "dqGUID"}},
     .header = "Db/Tbl/APP_DidiZedi",
     .line = 656},
    {.className = "APP_Platform",
     .build = builder<APP_Platform>(),
     .sqlName = "APP_Platform",
     .kind = 1,
     .columnCount = 4,
     .definition = "i|i|s511|x|",
     .structDef = "i|i|s511|b|",
     .columns = "clientId, platformType, install_dir, refTime",
     .description = "Table APP_Platform",
     .version = "1.4.304.2",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "clientId, platformType",
     .serialColNum = -1,
     .primaryWhere = "clientId = ?AND platformType = ?",
     .primaryData = {"clientId", "platformType"},
     .foreignKeys = {{"APP_Client", {{"clientId", "id"}}}},
     .spotColumns = {{2, "install_dir"}},
     .header = "Db/Tbl/APP_Platform",
     .line = 467},
    {.className = "APP_uVaType",
     .build = builder<APP_uVaType>(),
     .sqlName = "APP_uVaType",
     .kind = 1,
     .columnCount = 15,
     .definition = "i|s256|i|i|s256|s256|s256|s256|s256|s256|s256|i|i|s256|i|",
     .structDef = "i|s256|i|i|s256|s256|s256|s256|s256|s256|s256|i|i|s256|i|",
     .columns = "type, name, treeType, AppGroup1, priority, caseSensitivity, dirOrder, dirDelim, "
                "updateRecoSec, chunkSizeMB, updateIntervalSec, ccpType, isCWEjobValid, "
                "displayName, indexSpaceSaver",
     .description = "Table APP_uVaType",
     .version = "1.121.2.4",
     .identity = "type",
     .identityOnRow = false,
     .orderBy = "type",
     .serialColNum = -1,
     .primaryWhere = "type = ?",
     .primaryData = {"type"},
     .foreignKeys = {},
     .spotColumns = {{9, "chunkSizeMB"}, {14, "indexSpaceSaver"}},
     .header = "Db/Tbl/APP_uVaType",
     .line = 594},
    {.className = "HJGlobalParam",
     .build = builder<HJGlobalParam>(),
     .sqlName = "HJGlobalParam",
     .kind = 1,
     .columnCount = 5,
     .definition = "i|s129|s|x|x|",
     .structDef = "i|s129|s|b|b|",
     .columns = "id, name, value, created, modified",
     .description = "Table HJGlobalParam",
     .version = "1.120.88.3",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{2, "value"}},
     .header = "Db/Tbl/HJGlobalParam",
     .line = 501},
    {.className = "HJCounter",
     .build = builder<HJCounter>(),
     .sqlName = "HJCounter",
     .kind = 1,
     .columnCount = 4,
     .definition = "i|s19|i|i|",
     .structDef = "i|s19|i|i|",
     .columns = "id, name, next_h, next_l",
     .description = "Table HJCounter",
     .version = "1.4.200.2",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "name",
     .serialColNum = 0,
     .primaryWhere = "name = ?",
     .primaryData = {"name"},
     .foreignKeys = {},
     .spotColumns = {{1, "name"}, {3, "next_l"}},
     .header = "Db/Tbl/HJCounter",
     .line = 470},
    {.className = "SimAllVedrumRel",
     .build = builder<SimAllVedrumRel, 0>(),
     .sqlName = "simAllVedrumRel",
     .kind = 1,
     .columnCount = 3,
     .definition = "i|s129|i|",
     .structDef = "i|s129|i|",
     .columns = "id, release, buildNum",
     .description = "Table SimAllVedrumRel",
     .version = "1.17.58.4",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "id",
     .serialColNum = -1,
     .primaryWhere = "id = ?",
     .primaryData = {"id"},
     .foreignKeys = {},
     .spotColumns = {{1, "release"}},
     .header = "Db/TblCommon/simAllVedrumRel",
     .line = 450},
    {.className = "PatchInstallHistory",
     .build = builder<PatchInstallHistory>(),
     .sqlName = "PatchInstallHistory",
     .kind = 1,
     .columnCount = 11,
     .definition = "i|i|i|t|s26|i|s|s|i|s|i|",
     .structDef = "i|i|i|t|s26|i|s|s|i|s|i|",
     .columns = "id, ClientId, simPackageID, OpTime, OpType, HighestSP, AdditionalPatches, "
                "MissingPatches, SpMinorVersion, DummyStr, DummyInt",
     .description = "Table PatchInstallHistory",
     .version = "1.1.132.5",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{3, "OpTime"}, {9, "DummyStr"}},
     .header = "Db/Tbl/PatchInstallHistory",
     .line = 620},
    {.className = "MMLibrary",
     .build = builder<MMLibrary>(),
     .sqlName = "MMLibrary",
     .kind = 1,
     .columnCount = 63,
     .definition = "i|s129|u513|i|i|i|i|i|x|i|i|s17|s33|s33|s33|s65|i|i|x|i|i|s34|s257|i|i|i|i|i|i|i|i|i|i|i|i|"
                   "x|x|x|i|i|x|i|i|i|s257|u|x|x|x|i|i|i|i|i|i|i|i|i|i|i|s|i|i|",
     .structDef = "i|s129|u513|i|i|i|i|i|b|i|i|s17|s33|s33|s33|s65|i|i|b|i|i|s34|s257|i|i|i|i|i|i|i|i|i|i|i|i|"
                  "b|b|b|i|i|b|i|i|i|s257|u|b|b|b|i|i|i|i|i|i|i|i|i|i|i|s|i|i|",
     .columns = "LibraryId, LibraryName, AliasName, LibrarySoftState, LibraryEnabled, "
                "LibraryBroken, LibraryTypeId, BarCodeReaderPresent, LibraryInstallTime, "
                "LowWaterMarkMB, LibraryLicenseType, LibraryVendor, LibraryModel, "
                "FirmwareRevision, SerialNumber, WWNNumber, FiberChannelPort, NumberOfMounts, "
                "LastServiceTime, DriveCount, BaseAddress, ExternalGUID, PrivateData, "
                "LibraryAttribute, MountTimeoutSec, UnmountTimeoutSec, NumberOfSoftErrors, "
                "NumberOfHardErrors, DefaultMediaTypeId, InventoryInProgress, "
                "IsConvertedToSited, LastFullInventoryTime, InventoryJobId_h, InventoryJobId_l, "
                "LibraryStatusReason, OfflineTimeStamp, UseWithinDaysInSec, "
                "DriveCleanIntervalInSec, VMSDirection, CacheMountPeriodInSec, "
                "StdAlnMedRetentionTime, SlotBaseAddress, NumberOfMailSlots, TURIntervalInSec, "
                "ConfigParams, Descript, StdAlnChkIntervalInSec, StdAlnNextChkTime, "
                "ReadRetryIntervalInSec, ReadRetryAttempts, RestrictActivity, "
                "LibraryStatusEventId, StartVMSElementAddress, ExtendedAttributes, "
                "ThresholdPercentage, ThresholdVariation, LibrarySubType, VTLType, origTCId, "
                "origLibraryId, LibSvrConfig, WarningWaterMark, OutOfSpaceAlertInDays",
     .description = "Table MMLibrary",
     .version = "1.74.66.2",
     .identity = "LibraryId",
     .identityOnRow = true,
     .orderBy = "LibraryId",
     .serialColNum = 0,
     .primaryWhere = "LibraryId = ?",
     .primaryData = {"LibraryId"},
     .foreignKeys = {{"MMLibraryType", {{"LibraryTypeId", "LibraryTypeId"}}},
                     {"MMMediaType", {{"DefaultMediaTypeId", "MediaTypeId"}}}},
     .spotColumns = {{2, "AliasName"},
                     {31, "LastFullInventoryTime"},
                     {45, "Descript"},
                     {60, "LibSvrConfig"},
                     {62, "OutOfSpaceAlertInDays"}},
     .header = "Db/Tbl/MMLibrary",
     .line = 1181,
     .reservedBytes = 136},
    {.className = "ArchFile",
     .build = builder<ArchFile>(),
     .sqlName = "archFile",
     .kind = 1,
     .columnCount = 15,
     .definition = "i|u8193|i|i|s2049|i|i|i|i|i|i|i|i|i|i|",
     .structDef = "i|u8193|i|i|s2049|i|i|i|i|i|i|i|i|i|i|",
     .columns = "id, name, didiZediId, archGroupId, objName1, flags, appId, fileType, cTime, "
                "jobId, backupLevel, isValid, cloudId, contentIndexTime, nPushedItems",
     .description = "Table ArchFile",
     .version = "1.55.192.4",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id, didiZediId",
     .serialColNum = 0,
     .primaryWhere = "id = ?AND didiZediId = ?",
     .primaryData = {"id", "didiZediId"},
     .foreignKeys = {{"archGroup", {{"archGroupId", "id"}}}},
     .spotColumns = {{1, "name"}, {14, "nPushedItems"}},
     .header = "Db/Tbl/archFile",
     .line = 610,
     .reservedBytes = 2048},
    {.className = "NTnotificationRule",
     .build = builder<NTnotificationRule>(),
     .sqlName = "NTnotificationRule",
     .kind = 1,
     .columnCount = 21,
     .definition = "i|i|i|s257|i|i|s2049|i|i|i|i|i|i|t|t|t|i|i|s|i|s65|",
     .structDef = "i|i|i|s257|i|i|s2049|i|i|i|i|i|i|t|t|t|i|i|s|i|s65|",
     .columns = "id, categoryId, alertTypeId, notificationName, revision, lastModified, "
                "description, notifType, notifOwner, locale, status, ruleState, ruleState2, "
                "lastTimeTriggered, lastTimeTriggered2, lastTimeChecked, hasAttachments, "
                "hasAttachments2, xmlEntityList, origTCId, GUID",
     .description = "Table NTnotificationRule",
     .version = "1.12.210.3",
     .identity = "id",
     .identityOnRow = true,
     .orderBy = "id",
     .serialColNum = 0,
     .primaryWhere = "id = ?",
     .primaryData = {"id"},
     .foreignKeys = {{"NTcategory", {{"categoryId", "id"}}},
                     {"NTAlertType", {{"alertTypeId", "id"}}},
                     {"UMUsers", {{"notifOwner", "id"}}}},
     .spotColumns = {{13, "lastTimeTriggered"}, {18, "xmlEntityList"}},
     .header = "Db/Tbl/NTnotificationRule",
     .line = 696},
    {.className = "SimGetDrivePoolInfoByID",
     .build = builder<SimGetDrivePoolInfoByID>(),
     .sqlName = "simGetDrivePoolInfoByID",
     .kind = 3,
     .columnCount = 7,
     .definition = "i|s257|i|i|s257|i|s257|",
     .structDef = "i|s257|i|i|s257|i|s257|",
     .columns = "DrivePoolId, DrivePoolName, MasterPoolId, MMClientId, MANet_hostName, "
                "LibraryId, LibraryName",
     .description = "Cursor SimGetDrivePoolInfoByID",
     .version = "",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{4, "MANet_hostName"}},
     .header = "Db/Cursor/simGetDrivePoolInfoByID",
     .line = 428},
    {.className = "SimGetVersionOfClient",
     .build = builder<SimGetVersionOfClient>(),
     .sqlName = "simGetVersionOfClient",
     .kind = 2,
     .columnCount = 3,
     .definition = "s33|s33|i|",
     .structDef = "s33|s33|i|",
     .columns = "o_release, o_buildId, o_releaseID",
     .description = "Procedure SimGetVersionOfClient",
     .version = "00010001021000030000",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{2, "o_releaseID"}},
     .header = "Db/Proc/simGetVersionOfClient",
     .line = 391},
    {.className = "SetFRRepSetMaxConsistPts",
     .build = builder<SetFRRepSetMaxConsistPts>(),
     .sqlName = "SetFRRepSetMaxConsistPts",
     .kind = 2,
     .columnCount = 2,
     .definition = "i|s257|",
     .structDef = "i|s257|",
     .columns = "retVal, errString",
     .description = "Procedure SetFRRepSetMaxConsistPts",
     .version = "00010003030400020000",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{1, "errString"}},
     .header = "Db/Proc/SetFRRepSetMaxConsistPts",
     .line = 377},
    {.className = "RptSaveStorageUsage",
     .build = builder<RptSaveStorageUsage>(),
     .sqlName = "RptSaveStorageUsage",
     .kind = 2,
     .columnCount = 1,
     .definition = "i|",
     .structDef = "i|",
     .columns = "retVal",
     .description = "Procedure RptSaveStorageUsage",
     .version = "00010008003400440000",
     .identity = "",
     .identityOnRow = false,
     .orderBy = "",
     .serialColNum = -1,
     .primaryWhere = "",
     .primaryData = {},
     .foreignKeys = {},
     .spotColumns = {{0, "retVal"}},
     .header = "Db/Proc/RptSaveStorageUsage",
     .line = 365},
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.className; }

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

size_t tokens(const std::string& definition) { return static_cast<size_t>(std::count(definition.begin(), definition.end(), '|')); }

int columnIndex(const Entry& entry, const std::string& name) {
  std::vector<std::string> names = split(entry.columns);
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

class BindingCatalogue : public ::testing::TestWithParam<Entry> {
 protected:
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
  EXPECT_EQ(names.size(), entry.columnCount);
  EXPECT_EQ(tokens(entry.definition), entry.columnCount);
  EXPECT_EQ(built.meta->getData().size(), names.size());
  EXPECT_EQ(built.columnList, entry.columns);
  EXPECT_EQ(built.classColumns, names);
  for (size_t c = 0; c < names.size(); ++c) EXPECT_EQ(built.meta->getColumnName(static_cast<int>(c)), names[c]);
  for (const auto& [index, name] : entry.spotColumns) EXPECT_EQ(built.meta->getColumnName(index), name);
  EXPECT_EQ(built.meta->getStructDef(), entry.structDef);
}

TEST_P(BindingCatalogue, NamesKindAndKeys) {
  const Entry& entry = GetParam();
  DBtran tran;
  Built built = entry.build(&tran);
  ASSERT_NE(built.meta, nullptr);
  EXPECT_EQ(built.sqlName, entry.sqlName);
  EXPECT_EQ(built.meta->getTableName(), entry.className);
  EXPECT_EQ(built.kind, entry.kind);
  EXPECT_EQ(built.meta->getHeaderType(), entry.kind);
  EXPECT_EQ(built.meta->getSerialColNum(), entry.serialColNum);
  EXPECT_EQ(built.meta->getPrimaryWhere(), entry.primaryWhere);

  std::vector<KQDBDataTypeBase*> expectedKey;
  for (const std::string& name : entry.primaryData) {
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
  EXPECT_EQ(built.identityNull, !entry.identityOnRow);
  EXPECT_EQ(built.orderBy, entry.orderBy);
  EXPECT_EQ(built.flag, 0);
  EXPECT_EQ(built.indicatorOffset, (built.rowSize + 7) / 8 * 8 + entry.reservedBytes);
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
  EXPECT_EQ(tran.registeredCount(), 1u);
}

TEST_P(BindingCatalogue, TwoBuiltOneAfterTheOtherFillTheClassOnce) {
  const Entry& entry = GetParam();
  Built first = entry.build(nullptr);
  Built second = entry.build(nullptr);
  EXPECT_EQ(second.classColumns, split(entry.columns)) << "each name once";
  EXPECT_EQ(second.foreignKeys, entry.foreignKeys);
  EXPECT_NE(first.meta->getData()[0], second.meta->getData()[0]) << "each owns its own values";
}

TEST_P(BindingCatalogue, TextModeBuildsNoRowMetadataAndStillRegisters) {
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
  Built built = entry.build(&unopened);
  EXPECT_FALSE(built.registered);
  EXPECT_NE(built.meta, nullptr) << "the constructor went on to the end";

  char address[16];
  std::snprintf(address, sizeof address, "%08x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(built.address)));
  std::string expected = std::string(entry.header) + ":" + std::to_string(entry.line) + " " + entry.className +
                         " Constructor [0x" + address + "], caught an exception\n";
  std::string log = db.readFile("KqDbError.log");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_TRUE(log.ends_with(expected)) << log;
  EXPECT_EQ(DBtable::DBCriticalSection.GetLockOwner(), 0u) << "the registration lock was released";
}

TEST_P(BindingCatalogue, WithoutATransactionItRegistersNowhereAndWritesNothing) {
  Built built = GetParam().build(nullptr);
  EXPECT_FALSE(built.registered);
  EXPECT_EQ(db.readFile("KqDbError.log"), "");
}

// The one wrapper whose host chooses DBtable's second argument.
TEST(SimAllVedrumRelWrapper, PassesItsIntToDBtableAndBindsTheLowerCaseName) {
  TestDatabase db;
  DBtran tran;
  SimAllVedrumRel releases(7, &tran);
  EXPECT_EQ(releases.getFlag(), 7);
  EXPECT_EQ(releases.getSqlName(), "simAllVedrumRel");
  EXPECT_NE(releases.registeredTran(), nullptr);
}

}  // namespace
