#pragma once
// A binding declared with the generated pattern over a test table with one column of every
// token, two primary-key columns, two foreign keys to one table and a spare block: the shapes
// that the server's own objects spread over many families, in one place.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

struct KQTypes_t {
  int id = 0;
  long long big = 0;
  long long stamp = 0;
  float ratio = 0;
  DB_DATETIME taken;
  char code[8] = {};
  char* note = nullptr;
  char tag[6] = {};
  char* memo = nullptr;

  KQTypes_t() = default;
  KQTypes_t(const KQTypes_t&) = delete;
  KQTypes_t& operator=(const KQTypes_t&) = delete;
  ~KQTypes_t() {
    kqFreeRowText(note);
    kqFreeRowText(memo);
  }
};

class KQTypes_t2;

struct KQTypes_binding {
  using Row = KQTypes_t;
  using Meta = KQTypes_t2;
  static constexpr KQForeignKey foreignKeys[] = {
      {"big", "KQOther", "first"}, {"ratio", "KQThird", "id"}, {"stamp", "KQOther", "second"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "KqTypes",
      .sqlName = "KQTypes",
      .definition = "i|b|x|f|t|s8|s|u6|u|",
      .columns = "id, big, stamp, ratio, taken, code, note, tag, memo",
      .primaryKey = "id, code",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id DESC",
      .foreignKeys = foreignKeys,
      .version = "1.2.3.4",
      .header = "tests/support/KQTypesBinding.h",
      .line = 1,
      .spareBytes = 136,
  };
  static constexpr const char* createTable =
      "CREATE TABLE KQTypes (id INTEGER PRIMARY KEY AUTOINCREMENT, big INTEGER, stamp INTEGER, ratio REAL, "
      "taken TEXT, code TEXT, note TEXT, tag TEXT, memo TEXT)";
};

class KQTypes_t2 : public KQRowMeta<KQTypes_binding> {};

class KQTypes : public KQBinding<KQTypes_binding> {
 public:
  explicit KQTypes(DBtran* tran) : KQBinding(tran) {}
  const long long* indicators() const { return m_indicators; }
};
