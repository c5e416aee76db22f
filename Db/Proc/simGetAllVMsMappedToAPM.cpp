// The copy of one virtual-node row; both names go through the bounded row-text copy.
#include "Db/Proc/simGetAllVMsMappedToAPM.h"

#include "Db/KQRowText.h"

SimGetAllVMsMappedToAPM_t::SimGetAllVMsMappedToAPM_t(const SimGetAllVMsMappedToAPM_t& other)
    : SimGetAllVMsMappedToAPM_t() {
  out_Id = other.out_Id;
  out_VMClientId = other.out_VMClientId;
  kqCopyRowText(out_VMName, other.out_VMName);
  out_PMClientId = other.out_PMClientId;
  kqCopyRowText(out_PMName, other.out_PMName);
  out_AppType = other.out_AppType;
  out_LicType = other.out_LicType;
}
