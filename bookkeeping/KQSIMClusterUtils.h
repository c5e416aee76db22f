#pragma once
// Bookkeeping of the cluster map: which physical-node clients host which virtual-node clients.
#include <cstdint>
#include <list>

#include "Db/Proc/simGetAllVMsMappedToAPM.h"
#include "platform/DBtran.h"
#include "runtime/KQExport.h"

// The map of cluster virtual-node clients to the physical-node clients that host them
// (APP_VMToPMMap), kept and queried inside the host's transaction, which the host commits.
// Every operation writes its progress and failure lines to the platform's debug log under
// "KQSIMClusterUtils::<operation>" and returns 0 or one of the codes below. The agent and
// licence types some operations take only appear in their failure lines.
class KQ_EXPORT KQSIMClusterUtils {
 public:
  static constexpr uint32_t kVirtualCheckFailed = 0x40001CE;  // the platform could not tell
  static constexpr uint32_t kNoVirtualNodes = 0x40001CF;      // map of a physical node unreadable or empty
  static constexpr uint32_t kInsertFailed = 0x40001D5;
  static constexpr uint32_t kDeleteFailed = 0x40001D6;
  static constexpr uint32_t kReadFailed = 0x100000A;
  static constexpr uint32_t kInvalidArguments = 0x4000006;

  KQSIMClusterUtils() {}

  // spare is always set to 0.
  uint32_t IsVirtualClient(int clientId, bool& isVirtual, int& spare, DBtran* tran);
  // The virtual nodes of a physical node; a virtual node has none and is not looked up.
  uint32_t GetListOfVMs(int physicalClientId, std::list<int>& virtualClientIds, DBtran* tran);
  uint32_t GetListOfVMs(int physicalClientId, int appType, int licType, std::list<int>& virtualClientIds,
                        DBtran* tran);
  // Adds the pair unless it is there already.
  uint32_t AddEntryInVMPMMap(int virtualClientId, int physicalClientId, int appType, int licType, DBtran* tran);
  // Removes the rows of the virtual node, of the physical node, or of the pair, by which ids
  // are positive; at least one must be.
  uint32_t RemoveEntryInVMPMMap(int virtualClientId, int physicalClientId, int appType, int licType, DBtran* tran);
  // Rows of a table under a condition: the table a plain name, the condition integer
  // comparisons of plain column names joined by " AND "; anything else is refused unread.
  uint32_t GetRowCount(const char* table, const char* condition, int& count, DBtran* tran);
  // The three full scans below return 0 at the end of the rows; a read error ends them with
  // kReadFailed, and what was read before it stays in the output.

  // Rows of the map for the virtual node, the physical node, both, or (neither id positive)
  // every row.
  uint32_t IsAssociationPresent(int virtualClientId, int unused1, int unused2, int physicalClientId, int& count,
                                DBtran* tran);
  uint32_t GetAllVMsMappedToAPM(int first, int second, int third, std::list<SimGetAllVMsMappedToAPM_t>& rows,
                                DBtran* tran);
  uint32_t GetAllPMsMappedToOnlyAVM(int first, int second, std::list<int>& physicalClientIds, DBtran* tran);
};
