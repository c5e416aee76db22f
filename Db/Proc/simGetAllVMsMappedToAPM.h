/*
 * Binds the procedure simGetAllVMsMappedToAPM to a row of seven columns, two of them names held in
 * 511-byte arrays, and the wrapper passes three integer inputs. The row's copy constructor,
 * defined in the .cpp, first builds an all-zero row through the default constructor and then
 * copies each name with the bounded row-text copy.
 */
#pragma once
// The virtual nodes mapped to a physical node, with their names, agent type and licence type.
#include "Db/KQBinding.h"

struct KQ_EXPORT SimGetAllVMsMappedToAPM_t {
  int out_Id = 0;
  int out_VMClientId = 0;
  char out_VMName[511] = {};
  int out_PMClientId = 0;
  char out_PMName[511] = {};
  int out_AppType = 0;
  int out_LicType = 0;

  SimGetAllVMsMappedToAPM_t() = default;
  // Copies at most 510 characters of each name, so a copy is always terminated.
  SimGetAllVMsMappedToAPM_t(const SimGetAllVMsMappedToAPM_t& other);
};

class SimGetAllVMsMappedToAPM_t2;

struct KQ_EXPORT SimGetAllVMsMappedToAPM_binding {
  using Row = SimGetAllVMsMappedToAPM_t;
  using Meta = SimGetAllVMsMappedToAPM_t2;
  // Each sN code matches a char[N] field of the row, here the two 511-byte names, and the codes
  // follow the field order.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_PROCEDURE,
      .className = "SimGetAllVMsMappedToAPM",
      .sqlName = "simGetAllVMsMappedToAPM",
      .definition = "i|i|s511|i|s511|i|i|",
      .columns = "out_Id, out_VMClientId, out_VMName, out_PMClientId, out_PMName, out_AppType, out_LicType",
      .version = "00010006020800030000",
      .header = "Db/Proc/simGetAllVMsMappedToAPM.h",
      .line = 450,
  };
};

class KQ_EXPORT SimGetAllVMsMappedToAPM_t2 : public KQRowMeta<SimGetAllVMsMappedToAPM_binding> {};

class KQ_EXPORT SimGetAllVMsMappedToAPM : public KQBinding<SimGetAllVMsMappedToAPM_binding> {
 public:
  explicit SimGetAllVMsMappedToAPM(DBtran* tran) : KQBinding(tran) {}
  // The three inputs are passed on in the order given.
  void setValues(int first, int second, int third) { setProcedureInputs(first, second, third); }
  void setKQDBValues(KQDBInt* first, KQDBInt* second, KQDBInt* third) {
    bindProcedureInputs(first, second, third);
  }
};
