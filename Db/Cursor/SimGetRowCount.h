#pragma once
// The number of rows of a named table under a condition, counted by a batch of our own.
#include "Db/KQBinding.h"

struct KQ_EXPORT SimGetRowCount_t {
  int rowCount = 0;
};

class SimGetRowCount_t2;

struct KQ_EXPORT SimGetRowCount_binding {
  using Row = SimGetRowCount_t;
  using Meta = SimGetRowCount_t2;
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_CURSOR,
      .className = "SimGetRowCount",
      .sqlName = "SimGetRowCount",
      .definition = "i|",
      .columns = "rowCount",
      .header = "Db/Cursor/SimGetRowCount.h",
      .line = 349,
  };
};

class KQ_EXPORT SimGetRowCount_t2 : public KQRowMeta<SimGetRowCount_binding> {};

class KQ_EXPORT SimGetRowCount : public KQBinding<SimGetRowCount_binding> {
 public:
  // The table name and the condition, in this order.
  static constexpr char batchFormat[] =
      "SET NOCOUNT ON \n\tSET QUOTED_IDENTIFIER ON \n\tselect count(*) from %s where %s \n\t"
      "SET QUOTED_IDENTIFIER ON \n\tSET NOCOUNT OFF";

  explicit SimGetRowCount(DBtran* tran) : KQBinding(tran) {}

  // Both texts go into the batch, so they are taken only in a checked form: the table a plain
  // identifier, the condition integer comparisons of plain column names joined by " AND ".
  // Anything else formats nothing and gives false.
  bool setValues(const char* table, const char* condition);
};
