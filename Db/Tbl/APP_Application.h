/*
 * Binds the table APP_Application to a row of sixteen columns: integer ids, three long long times
 * and two fixed-size texts. id is the primary key, the serial and identity column and the sort
 * order. Six foreign keys tie the row to clients, agent types, instances, backup sets and archive
 * groups. The wrapper adds nothing to KQBinding beyond being built on a transaction.
 */
#pragma once
// The applications (subclients) of the clients: client, agent type, instance, backup set,
// archive groups, subclient name and status, and a GUID.
#include "Db/KQBinding.h"

struct KQ_EXPORT APP_Application_t {
  int id = 0;
  int clientId = 0;
  int appTypeId = 0;
  int instance = 0;
  int backupSet = 0;
  int appNumber = 0;
  // Both this id and dataArchGrpID point at archGroup's id in the foreign-key list.
  int dataArchGrpID = 0;
  int logArchGrpID = 0;
  // Each x code in the definition marks one of these long long columns.
  long long refTime = 0;
  long long modified = 0;
  // 257 bytes hold up to 256 characters plus the NUL, matching s257.
  char subclientName[257] = {};
  int subclientStatus = 0;
  int ccpId = 0;
  long long ccpTime = 0;
  int origTCId = 0;
  // 65 bytes, as the s65 code of the definition gives.
  char GUID[65] = {};
};

class APP_Application_t2;

struct KQ_EXPORT APP_Application_binding {
  using Row = APP_Application_t;
  using Meta = APP_Application_t2;
  // Spelled as generated: "APP_client" and "dataArchGrpId"; the second key to archGroup
  // replaces the first.
  static constexpr KQForeignKey foreignKeys[] = {{"clientId", "APP_client", "id"},
                                                 {"appTypeId", "APP_uVaType", "type"},
                                                 {"instance", "APP_InstanceName", "id"},
                                                 {"backupSet", "APP_BackupSetName", "id"},
                                                 {"dataArchGrpId", "archGroup", "id"},
                                                 {"logArchGrpID", "archGroup", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_Application",
      .sqlName = "APP_Application",
      .definition = "i|i|i|i|i|i|i|i|x|x|s257|i|i|x|i|s65|",
      .columns = "id, clientId, appTypeId, instance, backupSet, appNumber, dataArchGrpID, logArchGrpID, refTime, "
                 "modified, subclientName, subclientStatus, ccpId, ccpTime, origTCId, GUID",
      .primaryKey = "id",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .foreignKeys = foreignKeys,
      .version = "1.38.2.9",
      .header = "Db/Tbl/APP_Application.h",
      .line = 641,
  };
};

class KQ_EXPORT APP_Application_t2 : public KQRowMeta<APP_Application_binding> {};

class KQ_EXPORT APP_Application : public KQBinding<APP_Application_binding> {
 public:
  explicit APP_Application(DBtran* tran) : KQBinding(tran) {}
};
