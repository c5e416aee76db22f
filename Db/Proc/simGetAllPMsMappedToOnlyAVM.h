/*
 * Binds the procedure simGetAllPMsMappedToOnlyAVM to rows that each carry one integer client id. A
 * wrapper opened on a transaction passes two integer inputs, as plain values or as bound KQDBInt
 * objects.
 */
#pragma once
// The physical nodes that are mapped only to a virtual node.
#include "Db/KQBinding.h"

struct KQ_EXPORT SimGetAllPMsMappedToOnlyAVM_t {
  int out_PMClientId = 0;
};

class SimGetAllPMsMappedToOnlyAVM_t2;

struct KQ_EXPORT SimGetAllPMsMappedToOnlyAVM_binding {
  using Row = SimGetAllPMsMappedToOnlyAVM_t;
  using Meta = SimGetAllPMsMappedToOnlyAVM_t2;
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_PROCEDURE,
      .className = "SimGetAllPMsMappedToOnlyAVM",
      .sqlName = "simGetAllPMsMappedToOnlyAVM",
      .definition = "i|",
      .columns = "out_PMClientId",
      .version = "00010011029000030000",
      .header = "Db/Proc/simGetAllPMsMappedToOnlyAVM.h",
      .line = 366,
  };
};

class KQ_EXPORT SimGetAllPMsMappedToOnlyAVM_t2 : public KQRowMeta<SimGetAllPMsMappedToOnlyAVM_binding> {};

class KQ_EXPORT SimGetAllPMsMappedToOnlyAVM : public KQBinding<SimGetAllPMsMappedToOnlyAVM_binding> {
 public:
  explicit SimGetAllPMsMappedToOnlyAVM(DBtran* tran) : KQBinding(tran) {}
  // The inputs go on in the order given, so swapping first and second swaps what the procedure
  // receives.
  void setValues(int first, int second) { setProcedureInputs(first, second); }
  void setKQDBValues(KQDBInt* first, KQDBInt* second) { bindProcedureInputs(first, second); }
};
