#pragma once
// Sets the maximum number of consistency points of the replication sets; gives a result code
// and an error text.
#include "Db/KQBinding.h"

struct KQ_EXPORT SetFRRepSetMaxConsistPts_t {
  int retVal = 0;
  char errString[257] = {};
};

class SetFRRepSetMaxConsistPts_t2;

struct KQ_EXPORT SetFRRepSetMaxConsistPts_binding {
  using Row = SetFRRepSetMaxConsistPts_t;
  using Meta = SetFRRepSetMaxConsistPts_t2;
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_PROCEDURE,
      .className = "SetFRRepSetMaxConsistPts",
      .sqlName = "SetFRRepSetMaxConsistPts",
      .definition = "i|s257|",
      .columns = "retVal, errString",
      .version = "00010003030400020000",
      .header = "Db/Proc/SetFRRepSetMaxConsistPts",
      .line = 377,
  };
};

class KQ_EXPORT SetFRRepSetMaxConsistPts_t2 : public KQRowMeta<SetFRRepSetMaxConsistPts_binding> {};

class KQ_EXPORT SetFRRepSetMaxConsistPts : public KQBinding<SetFRRepSetMaxConsistPts_binding> {
 public:
  explicit SetFRRepSetMaxConsistPts(DBtran* tran) : KQBinding(tran) {}
  // The new maximum number of consistency points.
  void setValues(int maxConsistPts) { setProcedureInputs(maxConsistPts); }
  void setKQDBValues(KQDBInt* maxConsistPts) { bindProcedureInputs(maxConsistPts); }
};
