// Every bound table through the database and back, in bound and in text mode: a distinct value
// in every column (texts at their longest), inserted by the wrapper, checked column by column
// in the database, then read back by another wrapper and compared member by member.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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
#include "support/HeapText.h"
#include "support/TestDatabase.h"

namespace {

// Column name and the member's value as the database shows it as text.
using Columns = std::vector<std::pair<std::string, std::string>>;

// length characters running through the alphabet from first.
std::string letters(size_t length, char first) {
  // Starts as length nul characters and overwrites each one, so the result has exactly length
  // characters and letters(0, x) is empty. Each character is first plus i modulo 26, so the
  // pattern repeats every 26: letters(28, 'a') is "abcdefghijklmnopqrstuvwxyzab".
  std::string text(length, '\0');
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(first + i % 26);
  return text;
}

// Fills a fixed char array to its full capacity, N - 1 characters plus the terminator, so these
// rows carry texts at their longest.
template <size_t N>
void fillText(char (&text)[N], char first) {
  // letters(N - 1, first) has N - 1 characters and c_str() adds the nul, so copying N bytes writes
  // exactly the array and ends it with '\0'. For char[8] and 'a' that is "abcdefg" and a
  // terminator.
  std::memcpy(text, letters(N - 1, first).c_str(), N);
}

// Every integer column, int or long long, goes through this one overload. Its expected text is the
// plain decimal form with a leading minus for negatives: -(1LL << 35) - 20 becomes "-34359738388",
// which CAST(... AS TEXT) must give back.
std::string str(long long value) { return std::to_string(value); }

// A heap text of the given length that the row takes over.
char* ownedText(size_t length, char first) { return heapText(letters(length, first)); }

// Accepts heap texts and fixed arrays alike, since arrays decay to non-null pointers. A null
// pointer becomes the marker "(null)" instead of reaching the std::string constructor, which must
// not be given nullptr. The comparison then fails and names the column.
std::string text(const char* owned) { return owned != nullptr ? owned : "(null)"; }

// A timestamp as the database holds it: "YYYY-MM-DD hh:mm:ss", ".fffffffff" when it has a fraction.
std::string stamp(const DB_DATETIME& t) {
  // 48 bytes hold the 19-character date and time, the 10-character fraction and the terminator,
  // with room to spare.
  char buffer[48];
  // n is the length of the first part, 19 for a four-digit year, and marks where the fraction is
  // written next.
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day, t.hour,
                        t.minute, t.second);
  // Only a nonzero fraction is appended, as nine zero-padded digits, into the space left after
  // those n characters. {2026, 3, 15, 14, 38, 34, 123456789} gives "2026-03-15
  // 14:38:34.123456789", while a fraction of 0 leaves "2026-03-15 14:38:34".
  if (t.fraction != 0) std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), ".%09u", t.fraction);
  return buffer;
}

// Each ...Case type gives the typed test five things: the wrapper type, whose Row is the plain
// struct; the table name; fill, which sets every member; select, which sets a where that finds the
// inserted row; and columns, which lists every member as text in column order. Values differ from
// column to column, so a value that lands in the wrong column shows up.
struct JMJobActionCase {
  using Wrapper = JMJobAction;
  // Used unquoted in the DELETE and in each SELECT, so it must be the table's name as the database
  // knows it.
  static constexpr const char* table = "JMJobAction";
  // Called twice per pass, once on the expected row and once on the inserting wrapper's own row,
  // so it must give the same values both times. It sets every column and leaves nothing to
  // defaults.
  static void fill(JMJobAction_t& r) {
    r.clientId = 11;
    r.mediaAgentID = 12;
    r.appType = 13;
    r.opType = 14;
    r.action = 15;
    r.appId = 16;
    r.clientGroupId = 17;
    r.enableTimeZone = -18;
    // Above 32 bits: 2^40 + 19 = 1099511627795, which survives the trip intact only if the column
    // and its binding are 64 bits wide.
    r.enableTime = (1LL << 40) + 19;
    // Negative and above 32 bits: -(2^35) - 20 = -34359738388, which checks sign and width
    // together.
    r.UNCenableTime = -(1LL << 35) - 20;
    r.instanceID = 21;
    fillText(r.reason, 'a');
  }
  // setWhere takes a printf-style format. The table is emptied before each insert, so matching the
  // key alone finds the one row.
  static void select(JMJobAction& w, const JMJobAction_t& r) { w.setWhere("clientId = %d", r.clientId); }
  // The same list checks the database column by column and then compares the read-back row with
  // the written one. A member left out here therefore goes unchecked on both sides.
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

// The 64-bit columns here sit near different powers of two: 2^33 + 9 = 8589934601, 2^34 + 10 and
// 2^36 + 14. Swapping any two of them changes the comparison.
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
    // Texts start at different letters in alternating case ('A' here, 'k' for GUID), so the two
    // text columns carry different strings.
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

// This table has no single id and is keyed by both client ids.
struct APP_VMToPMMapCase {
  using Wrapper = APP_VMToPMMap;
  static constexpr const char* table = "APP_VMToPMMap";
  static void fill(APP_VMToPMMap_t& r) {
    r.VMClientId = 31;
    r.PMClientId = 32;
  }
  // Both ids go into the where. %d fits them because they are ints.
  static void select(APP_VMToPMMap& w, const APP_VMToPMMap_t& r) {
    w.setWhere("VMClientId = %d AND PMClientId = %d", r.VMClientId, r.PMClientId);
  }
  static Columns columns(const APP_VMToPMMap_t& r) {
    return {{"VMClientId", str(r.VMClientId)}, {"PMClientId", str(r.PMClientId)}};
  }
};

// Many fixed texts plus one heap text. Its negative and 64-bit values cover both signs in both
// widths.
struct APP_ClientCase {
  using Wrapper = APP_Client;
  static constexpr const char* table = "APP_Client";
  static void fill(APP_Client_t& r) {
    r.id = 1007;
    fillText(r.name, 'a');
    r.simOperatingSystemId = -1002;
    fillText(r.net_hostname, 'B');
    fillText(r.client_password, 'c');
    // -(2^38) - 5 = -274877906949, a negative 64-bit value.
    r.refTime = -(1LL << 38) - 5;
    r.modified = (1LL << 39) - 6;
    r.offlineEntity = 1007;
    r.offlineTimeStamp = (1LL << 41) - 8;
    fillText(r.dqHostName, 'D');
    // clientDescription is a heap text, not an array: 4000 characters starting at 'e', handed to
    // the row through ownedText. It is compared through text(), so a null read-back is reported
    // rather than dereferenced.
    r.clientDescription = ownedText(4000, 'e');
    fillText(r.jobResultDir, 'F');
    r.clientSkewTime = 1012;
    r.kqdPort = 1013;
    r.evmgrcPort = -1014;
    r.status = 1015;
    r.releaseId = 1016;
    r.spaceCheckFlags = -1017;
    r.ccpId = 1018;
    // -(2^52) - 19 = -4503599627370515, the largest magnitude in this row. It checks that no
    // digits are lost when the value travels as text.
    r.ccpTime = -(1LL << 52) - 19;
    r.origTCId = -1020;
    fillText(r.GUID, 'g');
    r.specialClientFlags = 1022;
    fillText(r.displayName, 'H');
  }
  static void select(APP_Client& w, const APP_Client_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const APP_Client_t& r) {
    return {{"id", str(r.id)},
            {"name", r.name},
            {"simOperatingSystemId", str(r.simOperatingSystemId)},
            {"net_hostname", r.net_hostname},
            {"client_password", r.client_password},
            {"refTime", str(r.refTime)},
            {"modified", str(r.modified)},
            {"offlineEntity", str(r.offlineEntity)},
            {"offlineTimeStamp", str(r.offlineTimeStamp)},
            {"dqHostName", r.dqHostName},
            {"clientDescription", text(r.clientDescription)},
            {"jobResultDir", r.jobResultDir},
            {"clientSkewTime", str(r.clientSkewTime)},
            {"kqdPort", str(r.kqdPort)},
            {"evmgrcPort", str(r.evmgrcPort)},
            {"status", str(r.status)},
            {"releaseId", str(r.releaseId)},
            {"spaceCheckFlags", str(r.spaceCheckFlags)},
            {"ccpId", str(r.ccpId)},
            {"ccpTime", str(r.ccpTime)},
            {"origTCId", str(r.origTCId)},
            {"GUID", r.GUID},
            {"specialClientFlags", str(r.specialClientFlags)},
            {"displayName", r.displayName}};
  }
};

// A row with one fixed text for the attribute name and one for its value.
struct APP_ClientPropCase {
  using Wrapper = APP_ClientProp;
  static constexpr const char* table = "APP_ClientProp";
  static void fill(APP_ClientProp_t& r) {
    r.id = 2007;
    r.componentNameId = 2001;
    fillText(r.attrName, 'a');
    r.attrType = 2003;
    // Here attrVal is a fixed array filled by fillText, yet columns still passes it through
    // text(). The array decays to a non-null pointer, so the call simply copies the string.
    fillText(r.attrVal, 'B');
    r.created = -(1LL << 38) - 5;
    r.modified = (1LL << 39) - 6;
    r.ccpId = 2007;
  }
  static void select(APP_ClientProp& w, const APP_ClientProp_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const APP_ClientProp_t& r) {
    return {{"id", str(r.id)},
            {"componentNameId", str(r.componentNameId)},
            {"attrName", r.attrName},
            {"attrType", str(r.attrType)},
            {"attrVal", text(r.attrVal)},
            {"created", str(r.created)},
            {"modified", str(r.modified)},
            {"ccpId", str(r.ccpId)}};
  }
};

struct APP_InstancePropCase {
  using Wrapper = APP_InstanceProp;
  static constexpr const char* table = "APP_InstanceProp";
  static void fill(APP_InstanceProp_t& r) {
    r.id = 3007;
    r.componentNameId = 3001;
    fillText(r.attrName, 'a');
    r.attrType = 3003;
    // In this table attrVal is a heap text instead, 3400 characters starting at 'B'. The columns
    // list keeps the same shape as for APP_ClientProp.
    r.attrVal = ownedText(3400, 'B');
    r.created = -(1LL << 38) - 5;
    r.modified = (1LL << 39) - 6;
    r.ccpId = 3007;
  }
  static void select(APP_InstanceProp& w, const APP_InstanceProp_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const APP_InstanceProp_t& r) {
    return {{"id", str(r.id)},
            {"componentNameId", str(r.componentNameId)},
            {"attrName", r.attrName},
            {"attrType", str(r.attrType)},
            {"attrVal", text(r.attrVal)},
            {"created", str(r.created)},
            {"modified", str(r.modified)},
            {"ccpId", str(r.ccpId)}};
  }
};

// Nine fixed texts in one row, from aliasName to dqGUID, each starting at its own letter. modified
// holds 2^45 - 12 = 35184372088820.
struct APP_DidiZediCase {
  using Wrapper = APP_DidiZedi;
  static constexpr const char* table = "APP_DidiZedi";
  static void fill(APP_DidiZedi_t& r) {
    r.id = 4007;
    r.number = 4001;
    r.clientId = -4002;
    r.parentId = 4003;
    fillText(r.aliasName, 'a');
    r.flags = -4005;
    r.refTime = (1LL << 39) - 6;
    fillText(r.userName, 'B');
    fillText(r.userPassword, 'c');
    fillText(r.smtpServer, 'D');
    fillText(r.timeZone, 'e');
    fillText(r.ipAddress, 'F');
    r.modified = (1LL << 45) - 12;
    r.tcOpMode = 4013;
    fillText(r.drIpAddress, 'g');
    fillText(r.encNumber, 'H');
    fillText(r.dqGUID, 'i');
    r.type = -4017;
  }
  static void select(APP_DidiZedi& w, const APP_DidiZedi_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const APP_DidiZedi_t& r) {
    return {{"id", str(r.id)},
            {"number", str(r.number)},
            {"clientId", str(r.clientId)},
            {"parentId", str(r.parentId)},
            {"aliasName", r.aliasName},
            {"flags", str(r.flags)},
            {"refTime", str(r.refTime)},
            {"userName", r.userName},
            {"userPassword", r.userPassword},
            {"smtpServer", r.smtpServer},
            {"timeZone", r.timeZone},
            {"ipAddress", r.ipAddress},
            {"modified", str(r.modified)},
            {"tcOpMode", str(r.tcOpMode)},
            {"drIpAddress", r.drIpAddress},
            {"encNumber", r.encNumber},
            {"dqGUID", r.dqGUID},
            {"type", str(r.type)}};
  }
};

// Keyed by clientId and platformType together.
struct APP_PlatformCase {
  using Wrapper = APP_Platform;
  static constexpr const char* table = "APP_Platform";
  static void fill(APP_Platform_t& r) {
    r.clientId = 5007;
    r.platformType = 5001;
    fillText(r.install_dir, 'a');
    r.refTime = -(1LL << 36) - 3;
  }
  // Both key columns go into the where, as with APP_VMToPMMap.
  static void select(APP_Platform& w, const APP_Platform_t& r) {
    w.setWhere("clientId = %d AND platformType = %d", r.clientId, r.platformType);
  }
  static Columns columns(const APP_Platform_t& r) {
    return {{"clientId", str(r.clientId)},
            {"platformType", str(r.platformType)},
            {"install_dir", r.install_dir},
            {"refTime", str(r.refTime)}};
  }
};

struct APP_uVaTypeCase {
  using Wrapper = APP_uVaType;
  static constexpr const char* table = "APP_uVaType";
  static void fill(APP_uVaType_t& r) {
    r.type = 6007;
    fillText(r.name, 'a');
    r.treeType = -6002;
    r.AppGroup1 = 6003;
    // priority, caseSensitivity, dirOrder, dirDelim, updateRecoSec, chunkSizeMB and
    // updateIntervalSec are char arrays in this row. They are filled with letters and checked as
    // text like any other string column.
    fillText(r.priority, 'B');
    fillText(r.caseSensitivity, 'c');
    fillText(r.dirOrder, 'D');
    fillText(r.dirDelim, 'e');
    fillText(r.updateRecoSec, 'F');
    fillText(r.chunkSizeMB, 'g');
    fillText(r.updateIntervalSec, 'H');
    r.ccpType = -6011;
    r.isCWEjobValid = 6012;
    fillText(r.displayName, 'i');
    r.indexSpaceSaver = -6014;
  }
  static void select(APP_uVaType& w, const APP_uVaType_t& r) { w.setWhere("type = %d", r.type); }
  static Columns columns(const APP_uVaType_t& r) {
    return {{"type", str(r.type)},
            {"name", r.name},
            {"treeType", str(r.treeType)},
            {"AppGroup1", str(r.AppGroup1)},
            {"priority", r.priority},
            {"caseSensitivity", r.caseSensitivity},
            {"dirOrder", r.dirOrder},
            {"dirDelim", r.dirDelim},
            {"updateRecoSec", r.updateRecoSec},
            {"chunkSizeMB", r.chunkSizeMB},
            {"updateIntervalSec", r.updateIntervalSec},
            {"ccpType", str(r.ccpType)},
            {"isCWEjobValid", str(r.isCWEjobValid)},
            {"displayName", r.displayName},
            {"indexSpaceSaver", str(r.indexSpaceSaver)}};
  }
};

// One fixed text, name, and one heap text, value, with two 64-bit times of opposite sign.
struct HJGlobalParamCase {
  using Wrapper = HJGlobalParam;
  static constexpr const char* table = "HJGlobalParam";
  static void fill(HJGlobalParam_t& r) {
    r.id = 7007;
    fillText(r.name, 'a');
    // value is a 3200-character heap text, compared through text().
    r.value = ownedText(3200, 'B');
    r.created = -(1LL << 36) - 3;
    r.modified = (1LL << 37) - 4;
  }
  static void select(HJGlobalParam& w, const HJGlobalParam_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const HJGlobalParam_t& r) {
    return {{"id", str(r.id)},
            {"name", r.name},
            {"value", text(r.value)},
            {"created", str(r.created)},
            {"modified", str(r.modified)}};
  }
};

struct HJCounterCase {
  using Wrapper = HJCounter;
  static constexpr const char* table = "HJCounter";
  static void fill(HJCounter_t& r) {
    r.id = 8007;
    fillText(r.name, 'a');
    // next_h and next_l carry opposite signs, so mixing up the two halves would be caught.
    r.next_h = -8002;
    r.next_l = 8003;
  }
  // Selects by name rather than id. fillText from 'a' yields only the lowercase letters a to z, so
  // the name can be pasted between single quotes with nothing to escape.
  static void select(HJCounter& w, const HJCounter_t& r) { w.setWhere("name = '%s'", r.name); }
  static Columns columns(const HJCounter_t& r) {
    return {{"id", str(r.id)},
            {"name", r.name},
            {"next_h", str(r.next_h)},
            {"next_l", str(r.next_l)}};
  }
};

// The release wrapper with DBtable's second argument at 0, built on a transaction alone.
struct SimAllVedrumRelOnTran : SimAllVedrumRel {
  // Gives the test the one-argument form Wrapper(&tran) that it builds every wrapper with: the
  // base receives 0 first and the transaction second.
  explicit SimAllVedrumRelOnTran(DBtran* tran) : SimAllVedrumRel(0, tran) {}
};

struct SimAllVedrumRelCase {
  using Wrapper = SimAllVedrumRelOnTran;
  static constexpr const char* table = "simAllVedrumRel";
  static void fill(SimAllVedrumRel_t& r) {
    r.id = 9007;
    fillText(r.release, 'a');
    r.buildNum = -9002;
  }
  static void select(SimAllVedrumRel& w, const SimAllVedrumRel_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const SimAllVedrumRel_t& r) {
    return {{"id", str(r.id)},
            {"release", r.release},
            {"buildNum", str(r.buildNum)}};
  }
};

struct PatchInstallHistoryCase {
  using Wrapper = PatchInstallHistory;
  static constexpr const char* table = "PatchInstallHistory";
  static void fill(PatchInstallHistory_t& r) {
    r.id = 10007;
    r.ClientId = 10001;
    r.simPackageID = -10002;
    // An aggregate in the ODBC field order: year, month, day, hour, minute, second, fraction. The
    // zero fraction means stamp gives "2012-04-04 03:21:33" with no fractional part.
    r.OpTime = tagTIMESTAMP_STRUCT{2012, 4, 4, 3, 21, 33, 0};
    fillText(r.OpType, 'a');
    r.HighestSP = -10005;
    // Three heap texts of different lengths (3600, 3700, 3900) and different starting letters, so
    // exchanging any two of them changes both length and content.
    r.AdditionalPatches = ownedText(3600, 'B');
    r.MissingPatches = ownedText(3700, 'c');
    r.SpMinorVersion = -10008;
    r.DummyStr = ownedText(3900, 'D');
    r.DummyInt = 10010;
  }
  static void select(PatchInstallHistory& w, const PatchInstallHistory_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const PatchInstallHistory_t& r) {
    return {{"id", str(r.id)},
            {"ClientId", str(r.ClientId)},
            {"simPackageID", str(r.simPackageID)},
            {"OpTime", stamp(r.OpTime)},
            {"OpType", r.OpType},
            {"HighestSP", str(r.HighestSP)},
            {"AdditionalPatches", text(r.AdditionalPatches)},
            {"MissingPatches", text(r.MissingPatches)},
            {"SpMinorVersion", str(r.SpMinorVersion)},
            {"DummyStr", text(r.DummyStr)},
            {"DummyInt", str(r.DummyInt)}};
  }
};

// The largest row. Most columns are numeric, with several fixed texts and two heap texts.
struct MMLibraryCase {
  using Wrapper = MMLibrary;
  static constexpr const char* table = "MMLibrary";
  static void fill(MMLibrary_t& r) {
    r.LibraryId = 11007;
    fillText(r.LibraryName, 'a');
    fillText(r.AliasName, 'B');
    r.LibrarySoftState = 11003;
    r.LibraryEnabled = 11004;
    r.LibraryBroken = -11005;
    r.LibraryTypeId = 11006;
    r.BarCodeReaderPresent = 11007;
    r.LibraryInstallTime = (1LL << 41) - 8;
    r.LowWaterMarkMB = 11009;
    r.LibraryLicenseType = 11010;
    fillText(r.LibraryVendor, 'c');
    fillText(r.LibraryModel, 'D');
    fillText(r.FirmwareRevision, 'e');
    fillText(r.SerialNumber, 'F');
    fillText(r.WWNNumber, 'g');
    r.FiberChannelPort = 11016;
    r.NumberOfMounts = -11017;
    // 2^51 - 18 = 2251799813685230.
    r.LastServiceTime = (1LL << 51) - 18;
    r.DriveCount = 11019;
    r.BaseAddress = -11020;
    fillText(r.ExternalGUID, 'H');
    fillText(r.PrivateData, 'i');
    r.LibraryAttribute = -11023;
    r.MountTimeoutSec = 11024;
    r.UnmountTimeoutSec = 11025;
    r.NumberOfSoftErrors = -11026;
    r.NumberOfHardErrors = 11027;
    r.DefaultMediaTypeId = 11028;
    r.InventoryInProgress = -11029;
    r.IsConvertedToSited = 11030;
    r.LastFullInventoryTime = 11031;
    // The _h and _l halves get opposite signs, so their column order is checked.
    r.InventoryJobId_h = -11032;
    r.InventoryJobId_l = 11033;
    r.LibraryStatusReason = 11034;
    r.OfflineTimeStamp = -(1LL << 48) - 35;
    r.UseWithinDaysInSec = (1LL << 49) - 36;
    r.DriveCleanIntervalInSec = -(1LL << 50) - 37;
    r.VMSDirection = -11038;
    r.CacheMountPeriodInSec = 11039;
    r.StdAlnMedRetentionTime = (1LL << 33) - 40;
    r.SlotBaseAddress = -11041;
    r.NumberOfMailSlots = 11042;
    r.TURIntervalInSec = 11043;
    fillText(r.ConfigParams, 'J');
    // Descript and LibSvrConfig (9000 characters) are the longest texts in this file.
    r.Descript = ownedText(7500, 'k');
    r.StdAlnChkIntervalInSec = (1LL << 39) - 46;
    r.StdAlnNextChkTime = -(1LL << 40) - 47;
    r.ReadRetryIntervalInSec = (1LL << 41) - 48;
    r.ReadRetryAttempts = 11049;
    r.RestrictActivity = -11050;
    r.LibraryStatusEventId = 11051;
    r.StartVMSElementAddress = 11052;
    r.ExtendedAttributes = -11053;
    r.ThresholdPercentage = 11054;
    r.ThresholdVariation = 11055;
    r.LibrarySubType = -11056;
    r.VTLType = 11057;
    r.origTCId = 11058;
    r.origLibraryId = -11059;
    r.LibSvrConfig = ownedText(9000, 'L');
    r.WarningWaterMark = 11061;
    r.OutOfSpaceAlertInDays = -11062;
  }
  static void select(MMLibrary& w, const MMLibrary_t& r) { w.setWhere("LibraryId = %d", r.LibraryId); }
  static Columns columns(const MMLibrary_t& r) {
    return {{"LibraryId", str(r.LibraryId)},
            {"LibraryName", r.LibraryName},
            {"AliasName", r.AliasName},
            {"LibrarySoftState", str(r.LibrarySoftState)},
            {"LibraryEnabled", str(r.LibraryEnabled)},
            {"LibraryBroken", str(r.LibraryBroken)},
            {"LibraryTypeId", str(r.LibraryTypeId)},
            {"BarCodeReaderPresent", str(r.BarCodeReaderPresent)},
            {"LibraryInstallTime", str(r.LibraryInstallTime)},
            {"LowWaterMarkMB", str(r.LowWaterMarkMB)},
            {"LibraryLicenseType", str(r.LibraryLicenseType)},
            {"LibraryVendor", r.LibraryVendor},
            {"LibraryModel", r.LibraryModel},
            {"FirmwareRevision", r.FirmwareRevision},
            {"SerialNumber", r.SerialNumber},
            {"WWNNumber", r.WWNNumber},
            {"FiberChannelPort", str(r.FiberChannelPort)},
            {"NumberOfMounts", str(r.NumberOfMounts)},
            {"LastServiceTime", str(r.LastServiceTime)},
            {"DriveCount", str(r.DriveCount)},
            {"BaseAddress", str(r.BaseAddress)},
            {"ExternalGUID", r.ExternalGUID},
            {"PrivateData", r.PrivateData},
            {"LibraryAttribute", str(r.LibraryAttribute)},
            {"MountTimeoutSec", str(r.MountTimeoutSec)},
            {"UnmountTimeoutSec", str(r.UnmountTimeoutSec)},
            {"NumberOfSoftErrors", str(r.NumberOfSoftErrors)},
            {"NumberOfHardErrors", str(r.NumberOfHardErrors)},
            {"DefaultMediaTypeId", str(r.DefaultMediaTypeId)},
            {"InventoryInProgress", str(r.InventoryInProgress)},
            {"IsConvertedToSited", str(r.IsConvertedToSited)},
            {"LastFullInventoryTime", str(r.LastFullInventoryTime)},
            {"InventoryJobId_h", str(r.InventoryJobId_h)},
            {"InventoryJobId_l", str(r.InventoryJobId_l)},
            {"LibraryStatusReason", str(r.LibraryStatusReason)},
            {"OfflineTimeStamp", str(r.OfflineTimeStamp)},
            {"UseWithinDaysInSec", str(r.UseWithinDaysInSec)},
            {"DriveCleanIntervalInSec", str(r.DriveCleanIntervalInSec)},
            {"VMSDirection", str(r.VMSDirection)},
            {"CacheMountPeriodInSec", str(r.CacheMountPeriodInSec)},
            {"StdAlnMedRetentionTime", str(r.StdAlnMedRetentionTime)},
            {"SlotBaseAddress", str(r.SlotBaseAddress)},
            {"NumberOfMailSlots", str(r.NumberOfMailSlots)},
            {"TURIntervalInSec", str(r.TURIntervalInSec)},
            {"ConfigParams", r.ConfigParams},
            {"Descript", text(r.Descript)},
            {"StdAlnChkIntervalInSec", str(r.StdAlnChkIntervalInSec)},
            {"StdAlnNextChkTime", str(r.StdAlnNextChkTime)},
            {"ReadRetryIntervalInSec", str(r.ReadRetryIntervalInSec)},
            {"ReadRetryAttempts", str(r.ReadRetryAttempts)},
            {"RestrictActivity", str(r.RestrictActivity)},
            {"LibraryStatusEventId", str(r.LibraryStatusEventId)},
            {"StartVMSElementAddress", str(r.StartVMSElementAddress)},
            {"ExtendedAttributes", str(r.ExtendedAttributes)},
            {"ThresholdPercentage", str(r.ThresholdPercentage)},
            {"ThresholdVariation", str(r.ThresholdVariation)},
            {"LibrarySubType", str(r.LibrarySubType)},
            {"VTLType", str(r.VTLType)},
            {"origTCId", str(r.origTCId)},
            {"origLibraryId", str(r.origLibraryId)},
            {"LibSvrConfig", text(r.LibSvrConfig)},
            {"WarningWaterMark", str(r.WarningWaterMark)},
            {"OutOfSpaceAlertInDays", str(r.OutOfSpaceAlertInDays)}};
  }
};

// A mix of ints and two fixed texts, keyed by id and didiZediId.
struct ArchFileCase {
  using Wrapper = ArchFile;
  static constexpr const char* table = "archFile";
  static void fill(ArchFile_t& r) {
    r.id = 12007;
    fillText(r.name, 'a');
    r.didiZediId = -12002;
    r.archGroupId = 12003;
    fillText(r.objName1, 'B');
    r.flags = -12005;
    r.appId = 12006;
    r.fileType = 12007;
    r.cTime = -12008;
    r.jobId = 12009;
    r.backupLevel = 12010;
    r.isValid = -12011;
    r.cloudId = 12012;
    r.contentIndexTime = 12013;
    r.nPushedItems = -12014;
  }
  // didiZediId is negative, and %d prints it with its minus sign: "id = 12007 AND didiZediId =
  // -12002".
  static void select(ArchFile& w, const ArchFile_t& r) {
    w.setWhere("id = %d AND didiZediId = %d", r.id, r.didiZediId);
  }
  static Columns columns(const ArchFile_t& r) {
    return {{"id", str(r.id)},
            {"name", r.name},
            {"didiZediId", str(r.didiZediId)},
            {"archGroupId", str(r.archGroupId)},
            {"objName1", r.objName1},
            {"flags", str(r.flags)},
            {"appId", str(r.appId)},
            {"fileType", str(r.fileType)},
            {"cTime", str(r.cTime)},
            {"jobId", str(r.jobId)},
            {"backupLevel", str(r.backupLevel)},
            {"isValid", str(r.isValid)},
            {"cloudId", str(r.cloudId)},
            {"contentIndexTime", str(r.contentIndexTime)},
            {"nPushedItems", str(r.nPushedItems)}};
  }
};

// The only row with more than one timestamp column, plus one heap text.
struct NTnotificationRuleCase {
  using Wrapper = NTnotificationRule;
  static constexpr const char* table = "NTnotificationRule";
  static void fill(NTnotificationRule_t& r) {
    r.id = 13007;
    r.categoryId = 13001;
    r.alertTypeId = -13002;
    fillText(r.notificationName, 'a');
    r.revision = 13004;
    r.lastModified = -13005;
    fillText(r.description, 'B');
    r.notifType = 13007;
    r.notifOwner = -13008;
    r.locale = 13009;
    r.status = 13010;
    r.ruleState = -13011;
    r.ruleState2 = 13012;
    // The three timestamps differ in every field, so a swap between them is caught.
    r.lastTimeTriggered = tagTIMESTAMP_STRUCT{2025, 2, 14, 13, 31, 23, 0};
    // The only timestamp with a nonzero fraction, which covers stamp's fractional branch; it is
    // expected as "2026-03-15 14:38:34.123456789".
    r.lastTimeTriggered2 = tagTIMESTAMP_STRUCT{2026, 3, 15, 14, 38, 34, 123456789};
    r.lastTimeChecked = tagTIMESTAMP_STRUCT{2027, 4, 16, 15, 45, 45, 0};
    r.hasAttachments = 13016;
    r.hasAttachments2 = -13017;
    // xmlEntityList is a 4800-character heap text.
    r.xmlEntityList = ownedText(4800, 'c');
    r.origTCId = 13019;
    fillText(r.GUID, 'D');
  }
  static void select(NTnotificationRule& w, const NTnotificationRule_t& r) { w.setWhere("id = %d", r.id); }
  static Columns columns(const NTnotificationRule_t& r) {
    return {{"id", str(r.id)},
            {"categoryId", str(r.categoryId)},
            {"alertTypeId", str(r.alertTypeId)},
            {"notificationName", r.notificationName},
            {"revision", str(r.revision)},
            {"lastModified", str(r.lastModified)},
            {"description", r.description},
            {"notifType", str(r.notifType)},
            {"notifOwner", str(r.notifOwner)},
            {"locale", str(r.locale)},
            {"status", str(r.status)},
            {"ruleState", str(r.ruleState)},
            {"ruleState2", str(r.ruleState2)},
            {"lastTimeTriggered", stamp(r.lastTimeTriggered)},
            {"lastTimeTriggered2", stamp(r.lastTimeTriggered2)},
            {"lastTimeChecked", stamp(r.lastTimeChecked)},
            {"hasAttachments", str(r.hasAttachments)},
            {"hasAttachments2", str(r.hasAttachments2)},
            {"xmlEntityList", text(r.xmlEntityList)},
            {"origTCId", str(r.origTCId)},
            {"GUID", r.GUID}};
  }
};

// The fixture is instantiated per Case, so each table gets its own fresh copy.
template <class Case>
class BindingRoundTrip : public ::testing::Test {
 protected:
  // b_newDBBase is a class-wide switch. The test sets it for each pass and leaves it false after
  // the text-mode pass, so restoring true here keeps the next test from starting in text mode.
  void TearDown() override { DBtable::b_newDBBase = true; }
  // A fresh test database for each test and each table type.
  TestDatabase db;
};

using Tables = ::testing::Types<JMJobActionCase, APP_ApplicationCase, APP_VMToPMMapCase, APP_ClientCase,
                                APP_ClientPropCase, APP_InstancePropCase, APP_DidiZediCase, APP_PlatformCase,
                                APP_uVaTypeCase, HJGlobalParamCase, HJCounterCase, SimAllVedrumRelCase,
                                PatchInstallHistoryCase, MMLibraryCase, ArchFileCase, NTnotificationRuleCase>;
// Instantiates the test below once for each Case in Tables. A new table is covered only once its
// Case is added there.
TYPED_TEST_SUITE(BindingRoundTrip, Tables);

// For each mode the test inserts through one wrapper, reads the raw columns with SQL, and then
// loads the row through a second wrapper.
TYPED_TEST(BindingRoundTrip, EveryColumnGoesInAndComesBackInBothModes) {
  using Case = TypeParam;
  // Bound mode runs first and text mode second, against the same table.
  for (bool bound : {true, false}) {
    // Tags every failure with the pass it came from.
    SCOPED_TRACE(bound ? "bound mode" : "text mode");
    // Set before any wrapper of this pass is built.
    DBtable::b_newDBBase = bound;
    // Empties the table so that each pass, including the text-mode pass after the bound one,
    // inserts into an empty table and the unfiltered SELECTs below read the one new row.
    this->db.exec(std::string("DELETE FROM ") + Case::table);

    // The expected row, filled exactly as the wrapper's row is and kept apart from any wrapper.
    typename Case::Wrapper::Row written;
    Case::fill(written);
    {
      // The inserting transaction and wrapper live in this block, so both are gone, and the insert
      // is committed, before the database is read directly.
      DBtran tran;
      // An ASSERT failure ends the whole test, including any pass still to come.
      ASSERT_EQ(tran.startTran(), 0);
      typename Case::Wrapper in(&tran);
      Case::fill(*in.getDataPtr());
      // On a nonzero code, getErrorStr puts the wrapper's explanation into the failure message.
      int rc = in.rowInsert(true);
      ASSERT_EQ(rc, 0) << in.getErrorStr(rc);
      // Committing is required before the direct reads below can see the row.
      ASSERT_EQ(tran.commitTran(false), 0);
    }
    // Checks the database itself, not the wrappers: each column is cast to TEXT and must equal the
    // expected text. The name is double-quoted so mixed-case names and words such as type, number
    // or release are read as identifiers, and it is printed on a mismatch.
    for (const auto& [column, value] : Case::columns(written)) {
      EXPECT_EQ(this->db.scalar("SELECT CAST(\"" + column + "\" AS TEXT) FROM " + Case::table), value) << column;
    }

    // A second transaction and wrapper, so the values read back come from the database and not
    // from the inserting wrapper's memory.
    DBtran tran;
    typename Case::Wrapper out(&tran);
    // The where is built from the expected row, whose key values match those inserted.
    Case::select(out, written);
    // 0 means a row was found and loaded into out's row.
    int rc = getOneRow(&out);
    ASSERT_EQ(rc, 0) << out.getErrorStr(rc);
    // Comparing the two lists compares every member at once, and on a mismatch gtest prints both
    // lists with their column names.
    EXPECT_EQ(Case::columns(*out.getDataPtr()), Case::columns(written));
  }
}

}  // namespace
