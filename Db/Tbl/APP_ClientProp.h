/*
 * Binds the table APP_ClientProp to a row whose attribute name and value each sit in a 2049-byte
 * array, so one row takes over four kilobytes. componentNameId refers to APP_Client's id, and rows
 * sort by id. The value is bounded here, unlike in the instance attribute rows, so the row copies
 * as a plain struct.
 */
#pragma once
// Attribute rows (name, type, value) of a client.
#include "Db/KQBinding.h"

struct KQ_EXPORT APP_ClientProp_t {
  int id = 0;
  int componentNameId = 0;
  // 2049 bytes hold up to 2048 characters plus the NUL.
  char attrName[2049] = {};
  int attrType = 0;
  char attrVal[2049] = {};
  long long created = 0;
  long long modified = 0;
  int ccpId = 0;
};

class APP_ClientProp_t2;

struct KQ_EXPORT APP_ClientProp_binding {
  using Row = APP_ClientProp_t;
  using Meta = APP_ClientProp_t2;
  static constexpr KQForeignKey foreignKeys[] = {{"componentNameId", "APP_Client", "id"}};
  // No primary key, although id is the serial and identity column.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_ClientProp",
      .sqlName = "APP_ClientProp",
      .definition = "i|i|s2049|i|s2049|x|x|i|",
      .columns = "id, componentNameId, attrName, attrType, attrVal, created, modified, ccpId",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .foreignKeys = foreignKeys,
      .version = "1.11.278.10",
      .header = "Db/Tbl/APP_ClientProp",
      .line = 524,
  };
};

class KQ_EXPORT APP_ClientProp_t2 : public KQRowMeta<APP_ClientProp_binding> {};

class KQ_EXPORT APP_ClientProp : public KQBinding<APP_ClientProp_binding> {
 public:
  explicit APP_ClientProp(DBtran* tran) : KQBinding(tran) {}
};
