/*
 * Creates a SQLite database file in a fresh temporary directory with the server tables and stored
 * procedure bodies, then registers an instance whose log directory and database path point there
 * and focuses the platform on it. Tests then run SQL through exec, read one value with scalar or
 * count, and make inserts or deletes fail by adding aborting triggers, or drop a table entirely.
 * The destructor clears the registered instances and closes the connection; the directory goes
 * with its member afterwards.
 */
#include "support/TestDatabase.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/KQPlatformInfo.h"

// The name under which the database's instance is registered and focused.
const char* const TestDatabase::kInstanceName = "kqtest";

namespace {

// The server tables, with the columns of their bindings in column order.
const char* const kSchema = R"SQL(
CREATE TABLE JMJobAction (
  clientId INTEGER, mediaAgentID INTEGER, appType INTEGER, opType INTEGER, action INTEGER,
  appId INTEGER, clientGroupId INTEGER, enableTimeZone INTEGER, enableTime INTEGER,
  UNCenableTime INTEGER, instanceID INTEGER, reason TEXT);
CREATE TABLE APP_Application (
  id INTEGER PRIMARY KEY AUTOINCREMENT, clientId INTEGER, appTypeId INTEGER, instance INTEGER,
  backupSet INTEGER, appNumber INTEGER, dataArchGrpID INTEGER, logArchGrpID INTEGER,
  refTime INTEGER, modified INTEGER, subclientName TEXT, subclientStatus INTEGER, ccpId INTEGER,
  ccpTime INTEGER, origTCId INTEGER, GUID TEXT);
CREATE TABLE APP_VMToPMMap (
  VMClientId INTEGER NOT NULL, PMClientId INTEGER NOT NULL, PRIMARY KEY (VMClientId, PMClientId));
CREATE TABLE APP_Client (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, simOperatingSystemId INTEGER, net_hostname TEXT,
  client_password TEXT, refTime INTEGER, modified INTEGER, offlineEntity INTEGER,
  offlineTimeStamp INTEGER, dqHostName TEXT, clientDescription TEXT, jobResultDir TEXT,
  clientSkewTime INTEGER, kqdPort INTEGER, evmgrcPort INTEGER, status INTEGER, releaseId INTEGER,
  spaceCheckFlags INTEGER, ccpId INTEGER, ccpTime INTEGER, origTCId INTEGER, GUID TEXT,
  specialClientFlags INTEGER, displayName TEXT);
CREATE TABLE APP_ClientProp (
  id INTEGER PRIMARY KEY AUTOINCREMENT, componentNameId INTEGER, attrName TEXT, attrType INTEGER,
  attrVal TEXT, created INTEGER, modified INTEGER, ccpId INTEGER);
CREATE TABLE APP_InstanceProp (
  id INTEGER PRIMARY KEY AUTOINCREMENT, componentNameId INTEGER, attrName TEXT, attrType INTEGER,
  attrVal TEXT, created INTEGER, modified INTEGER, ccpId INTEGER);
CREATE TABLE APP_DidiZedi (
  id INTEGER PRIMARY KEY AUTOINCREMENT, number INTEGER, clientId INTEGER, parentId INTEGER,
  aliasName TEXT, flags INTEGER, refTime INTEGER, userName TEXT, userPassword TEXT, smtpServer TEXT,
  timeZone TEXT, ipAddress TEXT, modified INTEGER, tcOpMode INTEGER, drIpAddress TEXT,
  encNumber TEXT, dqGUID TEXT, type INTEGER);
CREATE TABLE APP_Platform (
  clientId INTEGER NOT NULL, platformType INTEGER NOT NULL, install_dir TEXT, refTime INTEGER,
  PRIMARY KEY (clientId, platformType));
CREATE TABLE APP_uVaType (
  type INTEGER PRIMARY KEY, name TEXT, treeType INTEGER, AppGroup1 INTEGER, priority TEXT,
  caseSensitivity TEXT, dirOrder TEXT, dirDelim TEXT, updateRecoSec TEXT, chunkSizeMB TEXT,
  updateIntervalSec TEXT, ccpType INTEGER, isCWEjobValid INTEGER, displayName TEXT,
  indexSpaceSaver INTEGER);
CREATE TABLE HJGlobalParam (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, value TEXT, created INTEGER, modified INTEGER);
CREATE TABLE HJCounter (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, next_h INTEGER, next_l INTEGER);
CREATE TABLE simAllVedrumRel (id INTEGER PRIMARY KEY, "release" TEXT, buildNum INTEGER);
CREATE TABLE PatchInstallHistory (
  id INTEGER PRIMARY KEY AUTOINCREMENT, ClientId INTEGER, simPackageID INTEGER, OpTime TEXT,
  OpType TEXT, HighestSP INTEGER, AdditionalPatches TEXT, MissingPatches TEXT,
  SpMinorVersion INTEGER, DummyStr TEXT, DummyInt INTEGER);
CREATE TABLE MMLibrary (
  LibraryId INTEGER PRIMARY KEY AUTOINCREMENT, LibraryName TEXT, AliasName TEXT,
  LibrarySoftState INTEGER, LibraryEnabled INTEGER, LibraryBroken INTEGER, LibraryTypeId INTEGER,
  BarCodeReaderPresent INTEGER, LibraryInstallTime INTEGER, LowWaterMarkMB INTEGER,
  LibraryLicenseType INTEGER, LibraryVendor TEXT, LibraryModel TEXT, FirmwareRevision TEXT,
  SerialNumber TEXT, WWNNumber TEXT, FiberChannelPort INTEGER, NumberOfMounts INTEGER,
  LastServiceTime INTEGER, DriveCount INTEGER, BaseAddress INTEGER, ExternalGUID TEXT,
  PrivateData TEXT, LibraryAttribute INTEGER, MountTimeoutSec INTEGER, UnmountTimeoutSec INTEGER,
  NumberOfSoftErrors INTEGER, NumberOfHardErrors INTEGER, DefaultMediaTypeId INTEGER,
  InventoryInProgress INTEGER, IsConvertedToSited INTEGER, LastFullInventoryTime INTEGER,
  InventoryJobId_h INTEGER, InventoryJobId_l INTEGER, LibraryStatusReason INTEGER,
  OfflineTimeStamp INTEGER, UseWithinDaysInSec INTEGER, DriveCleanIntervalInSec INTEGER,
  VMSDirection INTEGER, CacheMountPeriodInSec INTEGER, StdAlnMedRetentionTime INTEGER,
  SlotBaseAddress INTEGER, NumberOfMailSlots INTEGER, TURIntervalInSec INTEGER, ConfigParams TEXT,
  Descript TEXT, StdAlnChkIntervalInSec INTEGER, StdAlnNextChkTime INTEGER,
  ReadRetryIntervalInSec INTEGER, ReadRetryAttempts INTEGER, RestrictActivity INTEGER,
  LibraryStatusEventId INTEGER, StartVMSElementAddress INTEGER, ExtendedAttributes INTEGER,
  ThresholdPercentage INTEGER, ThresholdVariation INTEGER, LibrarySubType INTEGER, VTLType INTEGER,
  origTCId INTEGER, origLibraryId INTEGER, LibSvrConfig TEXT, WarningWaterMark INTEGER,
  OutOfSpaceAlertInDays INTEGER);
CREATE TABLE archFile (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, didiZediId INTEGER NOT NULL, archGroupId INTEGER,
  objName1 TEXT, flags INTEGER, appId INTEGER, fileType INTEGER, cTime INTEGER, jobId INTEGER,
  backupLevel INTEGER, isValid INTEGER, cloudId INTEGER, contentIndexTime INTEGER,
  nPushedItems INTEGER, UNIQUE (id, didiZediId));
CREATE TABLE NTnotificationRule (
  id INTEGER PRIMARY KEY AUTOINCREMENT, categoryId INTEGER, alertTypeId INTEGER,
  notificationName TEXT, revision INTEGER, lastModified INTEGER, description TEXT,
  notifType INTEGER, notifOwner INTEGER, locale INTEGER, status INTEGER, ruleState INTEGER,
  ruleState2 INTEGER, lastTimeTriggered TEXT, lastTimeTriggered2 TEXT, lastTimeChecked TEXT,
  hasAttachments INTEGER, hasAttachments2 INTEGER, xmlEntityList TEXT, origTCId INTEGER, GUID TEXT);
CREATE TABLE MMDrivePool (
  DrivePoolId INTEGER PRIMARY KEY, DrivePoolName TEXT, MasterPoolId INTEGER, ClientId INTEGER);
CREATE TABLE MMMasterPool (MasterPoolId INTEGER PRIMARY KEY, LibraryId INTEGER);
CREATE TABLE KQProcedure (name TEXT PRIMARY KEY COLLATE NOCASE, body TEXT NOT NULL);
)SQL";

// Procedure bodies. simGetAllVMsMappedToAPM(physical client, agent type, licence type): the
// virtual nodes mapped to the physical node, the two types echoed.
// simGetAllPMsMappedToOnlyAVM(virtual client, unused): the physical nodes of that virtual
// node that host no other virtual node.
const char* const kVMsOfAPM =
    "SELECT m.rowid, m.VMClientId, v.name, m.PMClientId, p.name, ?2, ?3 FROM APP_VMToPMMap m "
    "LEFT JOIN APP_Client v ON v.id = m.VMClientId LEFT JOIN APP_Client p ON p.id = m.PMClientId "
    "WHERE m.PMClientId = ?1 ORDER BY m.VMClientId";
// The subquery collects the physical clients mapped to any other virtual client, so only those
// hosting ?1 alone remain, ascending. Example: map rows (V1,P1), (V1,P2) and (V2,P2) with ?1 = V1
// give P1 only.
const char* const kPMsOnlyOfAVM =
    "SELECT PMClientId FROM APP_VMToPMMap WHERE VMClientId = ?1 AND PMClientId NOT IN "
    "(SELECT PMClientId FROM APP_VMToPMMap WHERE VMClientId <> ?1) ORDER BY PMClientId";

// Wraps text in quote and doubles every quote inside it, the way SQL escapes: quoted("it's", '\'')
// gives 'it''s'. Identifiers are quoted with '"' the same way.
std::string quoted(const std::string& text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    out += c;
    if (c == quote) out += c;
  }
  out += quote;
  return out;
}

}  // namespace

TestDatabase::TestDatabase() : m_directory(m_tempDir.path().string()), m_path(m_directory + "/server.db") {
  // A failed open throws before anything is registered or focused.
  if (sqlite3_open(m_path.c_str(), &m_db) != SQLITE_OK) throw std::runtime_error("TestDatabase: cannot create");
  // While another connection holds a lock, statements on this connection keep retrying for up to
  // 5000 ms before returning SQLITE_BUSY.
  sqlite3_busy_timeout(m_db, 5000);
  // In WAL mode, readers on other connections can go on reading while one connection writes.
  exec("PRAGMA journal_mode=WAL");
  // sqlite3_exec runs every statement of the script in turn, so this single call creates all the
  // tables; an error throws with the whole script in its message.
  exec(kSchema);
  // Procedures are rows of KQProcedure keyed by name without regard to case; their bodies refer to
  // their arguments by position, ?1 to ?3.
  addProcedure("simGetAllVMsMappedToAPM", kVMsOfAPM);
  addProcedure("simGetAllPMsMappedToOnlyAVM", kPMsOnlyOfAVM);

  // The log directory and the database path both lie in the temporary directory, the same
  // directory that readFile reads names from.
  KQInstanceInfo instance;
  instance.name = kInstanceName;
  instance.logDirectory = m_directory;
  instance.domainId = 1;
  instance.databasePath = m_path;
  kqstandin::registerInstance(instance);
  // Focuses the platform on the instance just registered, by its name.
  KQPlatformInfo::setFocus(kInstanceName);
}

TestDatabase::~TestDatabase() {
  // The temporary directory, and with it the database file and any logs, is removed only after
  // this body, when the members are destroyed.
  kqstandin::clearInstances();
  sqlite3_close(m_db);
}

void TestDatabase::exec(const std::string& sql) {
  char* message = nullptr;
  // The error text from sqlite3_exec is copied before sqlite3_free releases it; the exception
  // carries that text and the whole SQL.
  if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message != nullptr ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("TestDatabase: " + text + " in: " + sql);
  }
}

// Returns the first column of the first row as text, or an empty string when there is no row or
// the value is NULL; only the first step is taken, and later rows are ignored.
std::string TestDatabase::scalar(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("TestDatabase: ") + sqlite3_errmsg(m_db) + " in: " + sql);
  }
  std::string value;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  // The statement is finalized before any step error is thrown, so no statement is left open
  // either way.
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error("TestDatabase: step failed in: " + sql);
  return value;
}

// Example: count("archFile", "flags = 1") runs SELECT COUNT(*) FROM "archFile" WHERE flags = 1.
// The table name is quoted, but the where text is inserted exactly as given. COUNT always yields a
// row of digits for stoll.
long long TestDatabase::count(const std::string& table, const std::string& where) {
  std::string sql = "SELECT COUNT(*) FROM " + quoted(table, '"');
  if (!where.empty()) sql += " WHERE " + where;
  return std::stoll(scalar(sql));
}

void TestDatabase::addProcedure(const std::string& name, const std::string& body) {
  // INSERT OR REPLACE overwrites a procedure of the same name, compared without regard to case, so
  // a test can replace one of the bodies set up in the constructor.
  exec("INSERT OR REPLACE INTO KQProcedure (name, body) VALUES (" + quoted(name, '\'') + ", " + quoted(body, '\'') +
       ")");
}

void TestDatabase::failInserts(const std::string& table, const std::string& message) {
  // BEFORE INSERT with RAISE(ABORT) makes each insert into the table fail with message as its
  // error text. The trigger name is fixed per table, so calling this twice for one table throws.
  exec("CREATE TRIGGER " + quoted("fault_insert_" + table, '"') + " BEFORE INSERT ON " + quoted(table, '"') +
       " BEGIN SELECT RAISE(ABORT, " + quoted(message, '\'') + "); END");
}

void TestDatabase::failDeletes(const std::string& table, const std::string& message) {
  // The same for deletes under its own trigger name, so inserts and deletes can both be made to
  // fail on one table.
  exec("CREATE TRIGGER " + quoted("fault_delete_" + table, '"') + " BEFORE DELETE ON " + quoted(table, '"') +
       " BEGIN SELECT RAISE(ABORT, " + quoted(message, '\'') + "); END");
}

// After this, every statement that names the table fails with a no-such-table error.
void TestDatabase::dropTable(const std::string& table) { exec("DROP TABLE " + quoted(table, '"')); }

// Reads a file of the temporary directory whole; a missing file gives an empty string.
std::string TestDatabase::readFile(const std::string& name) const {
  std::ifstream in(m_directory + "/" + name);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}
