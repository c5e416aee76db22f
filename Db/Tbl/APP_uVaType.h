#pragma once
// The agent types: one row per agent-type number, with its names and per-type settings (the
// settings are texts, whatever unit their names give).
#include "Db/KQBinding.h"

struct KQ_EXPORT APP_uVaType_t {
  int type = 0;
  char name[256] = {};
  int treeType = 0;
  int AppGroup1 = 0;
  char priority[256] = {};
  char caseSensitivity[256] = {};
  char dirOrder[256] = {};
  char dirDelim[256] = {};
  char updateRecoSec[256] = {};
  char chunkSizeMB[256] = {};
  char updateIntervalSec[256] = {};
  int ccpType = 0;
  int isCWEjobValid = 0;
  char displayName[256] = {};
  int indexSpaceSaver = 0;
};

class APP_uVaType_t2;

struct KQ_EXPORT APP_uVaType_binding {
  using Row = APP_uVaType_t;
  using Meta = APP_uVaType_t2;
  // type names the identity column but is no serial column: the identity pointer stays null and
  // an insert writes the type as given.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_uVaType",
      .sqlName = "APP_uVaType",
      .definition = "i|s256|i|i|s256|s256|s256|s256|s256|s256|s256|i|i|s256|i|",
      .columns = "type, name, treeType, AppGroup1, priority, caseSensitivity, dirOrder, dirDelim, updateRecoSec, "
                 "chunkSizeMB, updateIntervalSec, ccpType, isCWEjobValid, displayName, indexSpaceSaver",
      .primaryKey = "type",
      .identity = "type",
      .orderBy = "type",
      .version = "1.121.2.4",
      .header = "Db/Tbl/APP_uVaType",
      .line = 594,
  };
};

class KQ_EXPORT APP_uVaType_t2 : public KQRowMeta<APP_uVaType_binding> {};

class KQ_EXPORT APP_uVaType : public KQBinding<APP_uVaType_binding> {
 public:
  explicit APP_uVaType(DBtran* tran) : KQBinding(tran) {}
};
