#pragma once
// Named counters: a name of up to 18 characters with the two halves next_h and next_l.
#include "Db/KQBinding.h"

struct KQ_EXPORT HJCounter_t {
  int id = 0;
  char name[19] = {};
  int next_h = 0;
  int next_l = 0;

  HJCounter_t() = default;
  HJCounter_t(const HJCounter_t&) = default;
  // Member by member; the name with the bounded copy, so the target stays terminated.
  HJCounter_t& operator=(const HJCounter_t& other);
};

class HJCounter_t2;

struct KQ_EXPORT HJCounter_binding {
  using Row = HJCounter_t;
  using Meta = HJCounter_t2;
  // The key is the counter's name; id stays the serial and identity column.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "HJCounter",
      .sqlName = "HJCounter",
      .definition = "i|s19|i|i|",
      .columns = "id, name, next_h, next_l",
      .primaryKey = "name",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "name",
      .version = "1.4.200.2",
      .header = "Db/Tbl/HJCounter",
      .line = 470,
  };
};

class KQ_EXPORT HJCounter_t2 : public KQRowMeta<HJCounter_binding> {};

class KQ_EXPORT HJCounter : public KQBinding<HJCounter_binding> {
 public:
  explicit HJCounter(DBtran* tran) : KQBinding(tran) {}
  // The given row becomes the wrapper's row (a copy), for the operations that follow.
  void setValues(HJCounter_t* row);
};
