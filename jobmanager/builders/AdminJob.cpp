// The central server's administrative jobs: one builder for 36 operation types, each written as
// one operation of agent type 1000 with its own phases.
#include "jobmanager/OperationWriter.h"
#include "jobmanager/builders/AdminJobTables.h"
#include "jobmanager/populateappconf.h"

namespace admin_job_rows {
namespace {

constexpr KeyedOperationTable kAdminJob{kAdminJobOperations, kAdminJobPhases};
static_assert(keyedFit(kAdminJob));

}  // namespace
}  // namespace admin_job_rows

using namespace admin_job_rows;

// An operation type the table does not list writes nothing and returns 2.
int PopulateAppConf::populateAdminJob(KQOpType op) {
  return writeListedOperation(*this, kAdminJob, KQ_APP_CENTRAL_SERVER, op);
}
