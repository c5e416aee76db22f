#pragma once
// The cluster map: one row per virtual-node client and a physical-node client that hosts it.
#include "Db/KQBinding.h"

struct KQ_EXPORT APP_VMToPMMap_t {
  int VMClientId = 0;
  int PMClientId = 0;
};

class APP_VMToPMMap_t2;

struct KQ_EXPORT APP_VMToPMMap_binding {
  using Row = APP_VMToPMMap_t;
  using Meta = APP_VMToPMMap_t2;
  // Both keys name APP_Client: the class keeps the second.
  static constexpr KQForeignKey foreignKeys[] = {{"VMClientId", "APP_Client", "id"},
                                                 {"PMClientId", "APP_Client", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_VMToPMMap",
      .sqlName = "APP_VMToPMMap",
      .definition = "i|i|",
      .columns = "VMClientId, PMClientId",
      .primaryKey = "VMClientId, PMClientId",
      .orderBy = "VMClientId, PMClientId",
      .foreignKeys = foreignKeys,
      .version = "1.1.278.1",
      .header = "Db/Tbl/APP_VMToPMMap.h",
      .line = 452,
  };
};

class KQ_EXPORT APP_VMToPMMap_t2 : public KQRowMeta<APP_VMToPMMap_binding> {};

class KQ_EXPORT APP_VMToPMMap : public KQBinding<APP_VMToPMMap_binding> {
 public:
  explicit APP_VMToPMMap(DBtran* tran) : KQBinding(tran) {}
};
