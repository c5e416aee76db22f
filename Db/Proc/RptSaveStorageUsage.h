/*
 * Binds the stored procedure RptSaveStorageUsage to a one-column result row that holds its integer
 * return code. The wrapper is built on a database transaction and takes its single integer input
 * either as a value or as a bound KQDBInt.
 */
#pragma once
// The reporting procedure that saves storage usage; gives a result code.
#include "Db/KQBinding.h"

struct KQ_EXPORT RptSaveStorageUsage_t {
  int retVal = 0;
};

class RptSaveStorageUsage_t2;

struct KQ_EXPORT RptSaveStorageUsage_binding {
  using Row = RptSaveStorageUsage_t;
  using Meta = RptSaveStorageUsage_t2;
  // One int code for one column: the definition and columns strings list the row's fields in the
  // same order.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_PROCEDURE,
      .className = "RptSaveStorageUsage",
      .sqlName = "RptSaveStorageUsage",
      .definition = "i|",
      .columns = "retVal",
      .version = "00010008003400440000",
      .header = "Db/Proc/RptSaveStorageUsage",
      .line = 365,
  };
};

class KQ_EXPORT RptSaveStorageUsage_t2 : public KQRowMeta<RptSaveStorageUsage_binding> {};

class KQ_EXPORT RptSaveStorageUsage : public KQBinding<RptSaveStorageUsage_binding> {
 public:
  explicit RptSaveStorageUsage(DBtran* tran) : KQBinding(tran) {}
  // Passed through to the procedure.
  void setValues(int input) { setProcedureInputs(input); }
  void setKQDBValues(KQDBInt* input) { bindProcedureInputs(input); }
};
