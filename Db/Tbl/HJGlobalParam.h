#pragma once
// Global parameters: a name of up to 128 characters with a value of any length.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

struct KQ_EXPORT HJGlobalParam_t {
  int id = 0;
  char name[129] = {};
  char* value = nullptr;  // owned, allocated with new[]
  long long created = 0;
  long long modified = 0;

  HJGlobalParam_t() = default;
  HJGlobalParam_t(const HJGlobalParam_t&) = delete;
  HJGlobalParam_t& operator=(const HJGlobalParam_t&) = delete;
  ~HJGlobalParam_t() {
    kqFreeRowText(value);
  }
};

class HJGlobalParam_t2;

struct KQ_EXPORT HJGlobalParam_binding {
  using Row = HJGlobalParam_t;
  using Meta = HJGlobalParam_t2;
  // No primary key, although id is the serial and identity column.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "HJGlobalParam",
      .sqlName = "HJGlobalParam",
      .definition = "i|s129|s|x|x|",
      .columns = "id, name, value, created, modified",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .version = "1.120.88.3",
      .header = "Db/Tbl/HJGlobalParam",
      .line = 501,
  };
};

class KQ_EXPORT HJGlobalParam_t2 : public KQRowMeta<HJGlobalParam_binding> {};

class KQ_EXPORT HJGlobalParam : public KQBinding<HJGlobalParam_binding> {
 public:
  explicit HJGlobalParam(DBtran* tran) : KQBinding(tran) {}
};
