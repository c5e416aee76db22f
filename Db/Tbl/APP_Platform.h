/*
 * Binds the table APP_Platform, whose row is keyed by the pair clientId and platformType and
 * sorted the same way. It names no serial or identity column, and clientId refers to APP_Client's
 * id.
 */
#pragma once
// Platform type and installation directory of a client, one row per client and platform type.
#include "Db/KQBinding.h"

struct KQ_EXPORT APP_Platform_t {
  int clientId = 0;
  int platformType = 0;
  // 511 bytes hold up to 510 characters plus the NUL, as the s511 code gives.
  char install_dir[511] = {};
  long long refTime = 0;
};

class APP_Platform_t2;

struct KQ_EXPORT APP_Platform_binding {
  using Row = APP_Platform_t;
  using Meta = APP_Platform_t2;
  static constexpr KQForeignKey foreignKeys[] = {{"clientId", "APP_Client", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_Platform",
      .sqlName = "APP_Platform",
      .definition = "i|i|s511|x|",
      .columns = "clientId, platformType, install_dir, refTime",
      .primaryKey = "clientId, platformType",
      .orderBy = "clientId, platformType",
      .foreignKeys = foreignKeys,
      .version = "1.4.304.2",
      .header = "Db/Tbl/APP_Platform",
      .line = 467,
  };
};

class KQ_EXPORT APP_Platform_t2 : public KQRowMeta<APP_Platform_binding> {};

class KQ_EXPORT APP_Platform : public KQBinding<APP_Platform_binding> {
 public:
  explicit APP_Platform(DBtran* tran) : KQBinding(tran) {}
};
