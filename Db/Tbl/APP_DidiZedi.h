#pragma once
// The managed cells: one row per cell, with its parent cell, names, addresses, SMTP server,
// time zone, operating mode and the GUID of its central server.
#include "Db/KQBinding.h"

struct KQ_EXPORT APP_DidiZedi_t {
  int id = 0;
  int number = 0;
  int clientId = 0;
  int parentId = 0;
  char aliasName[513] = {};
  int flags = 0;
  long long refTime = 0;
  char userName[513] = {};
  // Kept in the database's own form; never written to a log.
  char userPassword[2049] = {};
  char smtpServer[513] = {};
  char timeZone[2049] = {};
  char ipAddress[51] = {};
  long long modified = 0;
  int tcOpMode = 0;
  char drIpAddress[51] = {};
  char encNumber[513] = {};
  char dqGUID[81] = {};
  int type = 0;
};

class APP_DidiZedi_t2;

struct KQ_EXPORT APP_DidiZedi_binding {
  using Row = APP_DidiZedi_t;
  using Meta = APP_DidiZedi_t2;
  // The parent cell is a row of the same table.
  static constexpr KQForeignKey foreignKeys[] = {{"parentId", "APP_DidiZedi", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_DidiZedi",
      .sqlName = "APP_DidiZedi",
      .definition = "i|i|i|i|s513|i|x|s513|s2049|s513|s2049|s51|x|i|s51|s513|s81|i|",
      .columns = "id, number, clientId, parentId, aliasName, flags, refTime, userName, userPassword, smtpServer, "
                 "timeZone, ipAddress, modified, tcOpMode, drIpAddress, encNumber, dqGUID, type",
      .primaryKey = "id",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .foreignKeys = foreignKeys,
      .version = "1.20.278.3",
      .header = "Db/Tbl/APP_DidiZedi",
      .line = 656,
  };
};

class KQ_EXPORT APP_DidiZedi_t2 : public KQRowMeta<APP_DidiZedi_binding> {};

class KQ_EXPORT APP_DidiZedi : public KQBinding<APP_DidiZedi_binding> {
 public:
  explicit APP_DidiZedi(DBtran* tran) : KQBinding(tran) {}
};
