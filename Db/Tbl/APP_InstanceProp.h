/*
 * Binds the table APP_InstanceProp to a row like the client attribute row, but with the value on
 * the heap rather than in an array. The row owns that value: its copy operations are deleted and
 * its destructor releases it with kqFreeRowText. id is the key, and rows refer to APP_InstanceName
 * through componentNameId.
 */
#pragma once
// Attribute rows (name, type, value) of an instance; the value is a text of any length.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

struct KQ_EXPORT APP_InstanceProp_t {
  int id = 0;
  int componentNameId = 0;
  char attrName[2049] = {};
  int attrType = 0;
  // A bare s in the definition marks this unbounded text, and the pointer is null in a new row.
  char* attrVal = nullptr;  // owned, allocated with new[]
  long long created = 0;
  long long modified = 0;
  int ccpId = 0;

  APP_InstanceProp_t() = default;
  // Deleted so that no two rows share one attrVal and both release it.
  APP_InstanceProp_t(const APP_InstanceProp_t&) = delete;
  APP_InstanceProp_t& operator=(const APP_InstanceProp_t&) = delete;
  ~APP_InstanceProp_t() {
    kqFreeRowText(attrVal);
  }
};

class APP_InstanceProp_t2;

struct KQ_EXPORT APP_InstanceProp_binding {
  using Row = APP_InstanceProp_t;
  using Meta = APP_InstanceProp_t2;
  static constexpr KQForeignKey foreignKeys[] = {{"componentNameId", "APP_InstanceName", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_InstanceProp",
      .sqlName = "APP_InstanceProp",
      .definition = "i|i|s2049|i|s|x|x|i|",
      .columns = "id, componentNameId, attrName, attrType, attrVal, created, modified, ccpId",
      .primaryKey = "id",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .foreignKeys = foreignKeys,
      .version = "1.13.278.3",
      .header = "Db/Tbl/APP_InstanceProp",
      .line = 555,
  };
};

class KQ_EXPORT APP_InstanceProp_t2 : public KQRowMeta<APP_InstanceProp_binding> {};

class KQ_EXPORT APP_InstanceProp : public KQBinding<APP_InstanceProp_binding> {
 public:
  explicit APP_InstanceProp(DBtran* tran) : KQBinding(tran) {}
};
