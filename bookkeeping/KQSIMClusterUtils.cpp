// The cluster-map operations, through the map's table, procedure and cursor bindings, each
// telling its progress and failures in the debug log.
#include "bookkeeping/KQSIMClusterUtils.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Db/Cursor/SimGetRowCount.h"
#include "Db/Proc/simGetAllPMsMappedToOnlyAVM.h"
#include "Db/Tbl/APP_VMToPMMap.h"
#include "platform/ClientProperties.h"
#include "runtime/KQSimEvMgr.h"

namespace {

// The format attribute lets the compiler check each caller's arguments against its printf-style
// format, as for the failure lines built below.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Makes two passes over the arguments: the first only measures, and the second writes into a
// string of exactly that length. For "[%d]" and 42 the length is 4 and text becomes "[42]"; a
// negative length from a format error yields an empty string.
std::string formatted(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list measure;
  // vsnprintf consumes a va_list, so the measuring pass works on a copy and leaves arguments fresh
  // for the write.
  va_copy(measure, arguments);
  int length = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // size()+1 lets vsnprintf put its terminator into the slot std::string keeps after its last
  // char, so no char of the length is lost to it.
  if (length > 0) vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

// Lets a null table or condition still print through %s in GetRowCount's failure line.
const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

// A condition on the map's client ids, held twice: as the format the database layer binds the
// ids into, and as the text it reads as in the debug lines.
class MapCondition {
 public:
  // The virtual-node term when its id is positive, then the physical-node term when its id is
  // positive, after " AND " when the virtual-node term was written and after
  // joinWithoutVirtual when not.
  MapCondition(const char* virtualLabel, const char* joinWithoutVirtual, int virtualClientId, int physicalClientId) {
    // For virtual 5, physical 7 and the label " VMClientId = ", format_ becomes " VMClientId = %d
    // AND  PMClientId = %d", text_ becomes " VMClientId = 5 AND  PMClientId = 7" and ids_ becomes
    // {5, 7}. With neither id positive, all three stay empty.
    if (virtualClientId > 0) addTerm(virtualLabel, virtualClientId);
    if (physicalClientId > 0) {
      addText(virtualClientId > 0 ? " AND " : joinWithoutVirtual);
      addTerm(" PMClientId = ", physicalClientId);
    }
  }

  const char* text() const { return text_.c_str(); }

  void applyTo(DBtable& table) const {
    // setWhere takes the ids as variadic arguments, so their count must match the %d's in format_.
    // addTerm adds one of each, so ids_.size() is 0, 1 or 2 and picks the call.
    switch (ids_.size()) {
      case 0: table.setWhere(format_.c_str()); break;
      case 1: table.setWhere(format_.c_str(), ids_[0]); break;
      default: table.setWhere(format_.c_str(), ids_[0], ids_[1]); break;
    }
  }

 private:
  void addText(const char* text) {
    format_ += text;
    text_ += text;
  }
  void addTerm(const char* label, int id) {
    addText(label);
    format_ += "%d";
    text_ += std::to_string(id);
    ids_.push_back(id);
  }

  // format_ and text_ receive the same literal text; they differ only where addTerm puts %d in one
  // and the id's digits in the other.
  std::string format_;
  std::string text_;
  std::vector<int> ids_;
};

// Reads every row, calling onRow after each is in the row structure. The result that ended the
// reading: DB_NODATA at the end of the rows, any other value a read error.
template <class OnRow>
int forEachRow(DBtable& table, OnRow onRow) {
  // state starts at 0 and is handed by pointer to every getNextRow call of this scan; a result of
  // 0 means a row arrived, and onRow runs.
  int state = 0;
  int result;
  while ((result = getNextRow(&table, &state, -1, 0)) == 0) onRow();
  return result;
}

// A scan that ended on a read error: what was collected stays with the caller.
uint32_t scanFailed(KQSimEvMgr& log, const char* function, const char* object, DBtable& table, int result) {
  log.Debug(function, " %s: getNextRow() failed with error [%s].", object, table.getErrorStr(result));
  return KQSIMClusterUtils::kReadFailed;
}

// Both forms of GetListOfVMs; they differ only in their failure line.
uint32_t listVirtualNodes(KQSIMClusterUtils& utils, int physicalClientId, std::list<int>& virtualClientIds,
                          DBtran* tran, const std::string& failureLine) {
  const char* function = "KQSIMClusterUtils::GetListOfVMs";
  // Cleared first, so the list never keeps rows from an earlier call; rows fetched before a fetch
  // error stay in it.
  virtualClientIds.clear();
  bool isVirtual = false;
  int spare = 0;
  // A failed check returns its own code, kVirtualCheckFailed, without the failure line; a virtual
  // node then returns 0 with an empty list.
  if (uint32_t code = utils.IsVirtualClient(physicalClientId, isVirtual, spare, tran); code != 0) return code;

  KQSimEvMgr log;
  if (isVirtual) {
    log.Debug(function, "The passed in client id [%d] is NOT a physical node. No need to look for virtual nodes.",
              physicalClientId);
    return 0;
  }
  APP_VMToPMMap map(tran);
  map.setWhere("PMClientId = %d", physicalClientId);
  int result = map.openCursor();
  // DB_NODATA from openCursor goes to the failure line and kNoVirtualNodes, whereas a cursor that
  // opens and then fetches nothing at once returns 0 with an empty list.
  if (result == DB_NODATA) {
    log.Debug(function, "%s", "openCursor for APP_VMToPMMap returned DB_NODATA.");
  } else if (result != 0) {
    log.Debug(function, "opencursor for APP_VMToPMMap failed. Error : %s", map.getErrorStr(result));
  } else {
    while ((result = map.fetchCursor(true)) == 0) virtualClientIds.push_back(map.getDataPtr()->VMClientId);
    if (result == DB_NODATA) {
      log.Debug(function, "%s",
                "fetchCursor for APP_VMToPMMap returned DB_NODATA. So done getting all entries from the "
                "APP_VMToPMMap table.");
      map.closeCursor();
      return 0;
    }
    log.Debug(function, "fetchCursor for APP_VMToPMMap failed. Error : %s", map.getErrorStr(result));
    // Only a cursor that opened is closed; an open failure falls straight through to the failure
    // line.
    map.closeCursor();
  }
  log.Debug(function, "%s", failureLine.c_str());
  return KQSIMClusterUtils::kNoVirtualNodes;
}

}  // namespace

// Both outputs are reset before the platform is asked, so a failed check leaves isVirtual false.
uint32_t KQSIMClusterUtils::IsVirtualClient(int clientId, bool& isVirtual, int& spare, DBtran* tran) {
  const char* function = "KQSIMClusterUtils::IsVirtualClient";
  isVirtual = false;
  spare = 0;
  KQSimEvMgr log;
  ClientProperties properties(clientId);
  if (int answer = properties.isVirtualClient(isVirtual, tran); answer != 0) {
    log.Debug(function, "clientProp.isVirtualClient() failed. Error : [%s]", properties.getErrorString(answer));
    log.Debug(function, "Parameters passed: iClientId = [%d]", clientId);
    return kVirtualCheckFailed;
  }
  if (isVirtual)
    log.Debug(function, "Client id [%d] is a virtual node.", clientId);
  else
    log.Debug(function, "Client id [%d] is a physical node.", clientId);
  return 0;
}

uint32_t KQSIMClusterUtils::GetListOfVMs(int physicalClientId, std::list<int>& virtualClientIds, DBtran* tran) {
  // The failure line is formatted on every call, including calls where it goes unused.
  return listVirtualNodes(*this, physicalClientId, virtualClientIds, tran,
                          formatted("Failed: Parameters passed: iPhysicalClientId = [%d]", physicalClientId));
}

uint32_t KQSIMClusterUtils::GetListOfVMs(int physicalClientId, int appType, int licType,
                                         std::list<int>& virtualClientIds, DBtran* tran) {
  return listVirtualNodes(
      *this, physicalClientId, virtualClientIds, tran,
      formatted("Failed: Parameters passed: iPhysicalClientId = [%d], AppType [%d], LicType [%d]", physicalClientId,
                appType, licType));
}

uint32_t KQSIMClusterUtils::AddEntryInVMPMMap(int virtualClientId, int physicalClientId, int appType, int licType,
                                              DBtran* tran) {
  const char* function = "KQSIMClusterUtils::AddEntryInVMPMMap";
  KQSimEvMgr log;
  APP_VMToPMMap map(tran);
  map.setWhere("VMClientId = %d AND PMClientId = %d", virtualClientId, physicalClientId);
  uint32_t code;
  // Reads the pair first. 0 means it exists and the call succeeds without writing, DB_NODATA leads
  // to the insert, and any other result is a read failure.
  int result = getOneRow(&map, false, -1, 0);
  if (result == 0) {
    log.Debug(function, " A row with VMClientId [%d], PMClientId [%d], AppType [%d], LicType [%d] is already present",
              virtualClientId, physicalClientId, appType, licType);
    return 0;
  }
  if (result == DB_NODATA) {
    // Only the two ids are set in the map's row before rowInsert; appType and licType appear only
    // in log lines.
    APP_VMToPMMap_t* row = map.getDataPtr();
    row->VMClientId = virtualClientId;
    row->PMClientId = physicalClientId;
    result = map.rowInsert(true);
    if (result == 0) return 0;
    log.Debug(function, "Failed to insert a record into APP_VMToPMMap table. Error : %s", map.getErrorStr(result));
    code = kInsertFailed;
  } else {
    log.Debug(function, " obj::getOneRow() failed with error [%s].", map.getErrorStr(result));
    code = kReadFailed;
  }
  // Shared by the insert failure and the read failure, which differ only in the code returned.
  log.Debug(function,
            "Failed: Parameters passed: iVMClientId = [%d], iPMClientId = [%d], iAppType = [%d], iLicType = [%d]",
            virtualClientId, physicalClientId, appType, licType);
  return code;
}

uint32_t KQSIMClusterUtils::RemoveEntryInVMPMMap(int virtualClientId, int physicalClientId, int appType, int licType,
                                                 DBtran* tran) {
  const char* function = "KQSIMClusterUtils::RemoveEntryInVMPMMap";
  KQSimEvMgr log;
  uint32_t code;
  // With both ids non-positive the condition would be empty, so the call is refused before any
  // table is touched; (0, 7) instead deletes the rows with PMClientId 7.
  if (virtualClientId <= 0 && physicalClientId <= 0) {
    log.Debug(function, "%s", "Invalid arguments passed. Both VMClientid and PMClientid passed are zero!");
    code = kInvalidArguments;
  } else {
    // The empty joinWithoutVirtual makes a physical-only condition start at " PMClientId = ".
    MapCondition condition(" VMClientId = ", "", virtualClientId, physicalClientId);
    log.Debug(function, "Where clause: [%s]", condition.text());
    APP_VMToPMMap map(tran);
    condition.applyTo(map);
    int result = map.rowDelete();
    // DB_NODATA, meaning no row matched, counts as success, so removing an absent entry returns 0.
    if (result == 0 || result == DB_NODATA) return 0;
    log.Debug(function, "Failed to Delete a record from APP_VMToPMMap table. Error : %s", map.getErrorStr(result));
    code = kDeleteFailed;
  }
  log.Debug(function,
            "Failed to remove the entry(ies) from simVMPMMap table: Parameters passed: iVMClientId = [%d], "
            "iPMClientId = [%d], iAppType = [%d], iLicType = [%d]",
            virtualClientId, physicalClientId, appType, licType);
  return code;
}

uint32_t KQSIMClusterUtils::GetRowCount(const char* table, const char* condition, int& count, DBtran* tran) {
  const char* function = "KQSIMClusterUtils::GetRowCount";
  count = 0;
  KQSimEvMgr log;
  SimGetRowCount cursor(tran);
  // Texts the cursor refuses never reach the database.
  if (cursor.setValues(table, condition)) {
    int result = cursor.openCursor();
    if (result != 0 && result != DB_NODATA) {
      log.Debug(function, " SimGetRowCount::openCursor() failed with error [%s].", cursor.getErrorStr(result));
    } else {
      // DB_NODATA from openCursor is logged but the fetch is still tried. A DB_NODATA fetch
      // returns 0 with count 0, not kReadFailed.
      if (result == DB_NODATA) log.Debug(function, "%s", "No record found in the table.");
      result = cursor.fetchCursor(true);
      if (result == 0) {
        count = cursor.getDataPtr()->rowCount;
        return 0;
      }
      if (result == DB_NODATA) {
        log.Debug(function, "%s", "No record found in the table.");
        return 0;
      }
      log.Debug(function, " SimGetRowCount::fetchCursor() failed with error [%s].", cursor.getErrorStr(result));
    }
  }
  // Reached on a refused text, an open error or a fetch error, all of which return kReadFailed.
  log.Debug(function, "Parameters passed: cstrFrom = [%s], cstrWhere = [%s] ", orEmpty(table), orEmpty(condition));
  return kReadFailed;
}

uint32_t KQSIMClusterUtils::IsAssociationPresent(int virtualClientId, int, int, int physicalClientId, int& count,
                                                 DBtran* tran) {
  const char* function = "KQSIMClusterUtils::IsAssociationPresent";
  count = 0;
  KQSimEvMgr log;
  // Here joinWithoutVirtual is a space, so physical 7 alone gives "  PMClientId = 7". The count
  // comes from a full scan, one increment per matching row.
  MapCondition condition("VMClientId = ", " ", virtualClientId, physicalClientId);
  log.Debug(function, "%s", condition.text());
  APP_VMToPMMap map(tran);
  condition.applyTo(map);
  int result = forEachRow(map, [&] { ++count; });
  // On a read error, count keeps the rows counted so far.
  if (result != DB_NODATA) return scanFailed(log, function, "APP_VMToPMMap", map, result);
  if (count < 1)
    log.Debug(function, "This where clause [%s] on APP_VMToPMMap table returned no associations.", condition.text());
  else
    log.Debug(function, "This where clause [%s] on APP_VMToPMMap table returned [%d] associations.", condition.text(),
              count);
  return 0;
}

uint32_t KQSIMClusterUtils::GetAllVMsMappedToAPM(int first, int second, int third,
                                                 std::list<SimGetAllVMsMappedToAPM_t>& rows, DBtran* tran) {
  const char* function = "KQSIMClusterUtils::GetAllVMsMappedToAPM";
  rows.clear();
  KQSimEvMgr log;
  SimGetAllVMsMappedToAPM procedure(tran);
  // The procedure takes the second and third inputs the other way round.
  procedure.setValues(first, third, second);
  // row points into the procedure's own row structure, which each getNextRow refills, so every
  // push_back copies the row as it stands at that moment.
  const SimGetAllVMsMappedToAPM_t* row = procedure.getDataPtr();
  int result = forEachRow(procedure, [&] {
    rows.push_back(*row);
    log.Debug(function,
              "Adding: out_Id [%d], out_VMClientId [%d], out_PMClientId [%d], out_AppType [%d], out_LicType [%d]",
              row->out_Id, row->out_VMClientId, row->out_PMClientId, row->out_AppType, row->out_LicType);
  });
  if (result != DB_NODATA) return scanFailed(log, function, "SimGetAllVMsMappedToAPM", procedure, result);
  return 0;
}

uint32_t KQSIMClusterUtils::GetAllPMsMappedToOnlyAVM(int first, int second, std::list<int>& physicalClientIds,
                                                     DBtran* tran) {
  const char* function = "KQSIMClusterUtils::GetAllPMsMappedToOnlyAVM";
  physicalClientIds.clear();
  KQSimEvMgr log;
  SimGetAllPMsMappedToOnlyAVM procedure(tran);
  procedure.setValues(first, second);
  // Same pattern as above, keeping only out_PMClientId from each row.
  const SimGetAllPMsMappedToOnlyAVM_t* row = procedure.getDataPtr();
  int result = forEachRow(procedure, [&] {
    physicalClientIds.push_back(row->out_PMClientId);
    log.Debug(function, "Adding: out_PMClientId = [%d]", row->out_PMClientId);
  });
  if (result != DB_NODATA) return scanFailed(log, function, "SimGetAllPMsMappedToOnlyAVM", procedure, result);
  return 0;
}
