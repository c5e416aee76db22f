/*
 * Binds the MMLibrary table for the generic KQBinding layer: MMLibrary_t holds one row,
 * MMLibrary_binding pairs that row type with its metadata type and one constexpr declaration of
 * columns, keys and order, and MMLibrary_t2 and MMLibrary instantiate KQRowMeta and KQBinding with
 * that binding. A caller constructs MMLibrary on its own DBtran.
 */
#pragma once
// The media libraries the server manages: identity and names, state flags and type, hardware
// identification, mount and error counters, time-outs, inventory state, stand-alone media
// intervals, space thresholds and two free-form configuration texts.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

// Fields follow the columns list one for one, 63 in all, and each definition token sits on the
// field at the same position: x on every long long, a sized s or u on every array. A field added,
// moved or resized here needs the same change in definition and columns.
struct KQ_EXPORT MMLibrary_t {
  int LibraryId = 0;
  // Each fixed array's length is the number in its definition token: s129 gives 129 here, and u513
  // gives 513 for AliasName.
  char LibraryName[129] = {};
  char AliasName[513] = {};
  int LibrarySoftState = 0;
  int LibraryEnabled = 0;
  int LibraryBroken = 0;
  int LibraryTypeId = 0;
  int BarCodeReaderPresent = 0;
  long long LibraryInstallTime = 0;
  int LowWaterMarkMB = 0;
  int LibraryLicenseType = 0;
  char LibraryVendor[17] = {};
  char LibraryModel[33] = {};
  char FirmwareRevision[33] = {};
  char SerialNumber[33] = {};
  char WWNNumber[65] = {};
  int FiberChannelPort = 0;
  int NumberOfMounts = 0;
  long long LastServiceTime = 0;
  int DriveCount = 0;
  int BaseAddress = 0;
  char ExternalGUID[34] = {};
  char PrivateData[257] = {};
  int LibraryAttribute = 0;
  int MountTimeoutSec = 0;
  int UnmountTimeoutSec = 0;
  int NumberOfSoftErrors = 0;
  int NumberOfHardErrors = 0;
  int DefaultMediaTypeId = 0;
  int InventoryInProgress = 0;
  int IsConvertedToSited = 0;
  int LastFullInventoryTime = 0;
  int InventoryJobId_h = 0;
  int InventoryJobId_l = 0;
  int LibraryStatusReason = 0;
  long long OfflineTimeStamp = 0;
  long long UseWithinDaysInSec = 0;
  long long DriveCleanIntervalInSec = 0;
  int VMSDirection = 0;
  int CacheMountPeriodInSec = 0;
  long long StdAlnMedRetentionTime = 0;
  int SlotBaseAddress = 0;
  int NumberOfMailSlots = 0;
  int TURIntervalInSec = 0;
  char ConfigParams[257] = {};
  // Its definition token is a bare u with no size, as LibSvrConfig's is a bare s; these two are
  // the only pointer fields.
  char* Descript = nullptr;  // owned, allocated with new[]
  long long StdAlnChkIntervalInSec = 0;
  long long StdAlnNextChkTime = 0;
  long long ReadRetryIntervalInSec = 0;
  int ReadRetryAttempts = 0;
  int RestrictActivity = 0;
  int LibraryStatusEventId = 0;
  int StartVMSElementAddress = 0;
  int ExtendedAttributes = 0;
  int ThresholdPercentage = 0;
  int ThresholdVariation = 0;
  int LibrarySubType = 0;
  int VTLType = 0;
  int origTCId = 0;
  int origLibraryId = 0;
  char* LibSvrConfig = nullptr;  // owned, allocated with new[]
  int WarningWaterMark = 0;
  int OutOfSpaceAlertInDays = 0;

  MMLibrary_t() = default;
  // Copying is deleted because the row owns Descript and LibSvrConfig: a member-wise copy would
  // share both pointers, and each row's destructor would release them.
  MMLibrary_t(const MMLibrary_t&) = delete;
  MMLibrary_t& operator=(const MMLibrary_t&) = delete;
  ~MMLibrary_t() {
    kqFreeRowText(Descript);
    kqFreeRowText(LibSvrConfig);
  }
};

// Declared ahead because MMLibrary_binding names it as Meta, while its definition has to follow
// the binding it derives from.
class MMLibrary_t2;

struct KQ_EXPORT MMLibrary_binding {
  using Row = MMLibrary_t;
  using Meta = MMLibrary_t2;
  // Each entry names a column of this row, the table it refers to and that table's column, so
  // LibraryTypeId points at MMLibraryType.LibraryTypeId and DefaultMediaTypeId at
  // MMMediaType.MediaTypeId.
  static constexpr KQForeignKey foreignKeys[] = {{"LibraryTypeId", "MMLibraryType", "LibraryTypeId"},
                                                 {"DefaultMediaTypeId", "MMMediaType", "MediaTypeId"}};
  // LibraryId serves as primary key, serial column, identity and orderBy all at once. Being
  // constexpr, decl and the foreignKeys array it points to are fixed at compile time.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "MMLibrary",
      .sqlName = "MMLibrary",
      .definition = "i|s129|u513|i|i|i|i|i|x|i|i|s17|s33|s33|s33|s65|i|i|x|i|i|s34|s257|i|i|i|i|i|i|i|i|i|i|i|i|x|x|x|"
                    "i|i|x|i|i|i|s257|u|x|x|x|i|i|i|i|i|i|i|i|i|i|i|s|i|i|",
      .columns = "LibraryId, LibraryName, AliasName, LibrarySoftState, LibraryEnabled, LibraryBroken, LibraryTypeId, "
                 "BarCodeReaderPresent, LibraryInstallTime, LowWaterMarkMB, LibraryLicenseType, LibraryVendor, "
                 "LibraryModel, FirmwareRevision, SerialNumber, WWNNumber, FiberChannelPort, NumberOfMounts, "
                 "LastServiceTime, DriveCount, BaseAddress, ExternalGUID, PrivateData, LibraryAttribute, "
                 "MountTimeoutSec, UnmountTimeoutSec, NumberOfSoftErrors, NumberOfHardErrors, DefaultMediaTypeId, "
                 "InventoryInProgress, IsConvertedToSited, LastFullInventoryTime, InventoryJobId_h, InventoryJobId_l, "
                 "LibraryStatusReason, OfflineTimeStamp, UseWithinDaysInSec, DriveCleanIntervalInSec, VMSDirection, "
                 "CacheMountPeriodInSec, StdAlnMedRetentionTime, SlotBaseAddress, NumberOfMailSlots, TURIntervalInSec, "
                 "ConfigParams, Descript, StdAlnChkIntervalInSec, StdAlnNextChkTime, ReadRetryIntervalInSec, "
                 "ReadRetryAttempts, RestrictActivity, LibraryStatusEventId, StartVMSElementAddress, "
                 "ExtendedAttributes, ThresholdPercentage, ThresholdVariation, LibrarySubType, VTLType, origTCId, "
                 "origLibraryId, LibSvrConfig, WarningWaterMark, OutOfSpaceAlertInDays",
      .primaryKey = "LibraryId",
      .serialColumn = "LibraryId",
      .identity = "LibraryId",
      .orderBy = "LibraryId",
      .foreignKeys = foreignKeys,
      .version = "1.74.66.2",
      .header = "Db/Tbl/MMLibrary",
      .line = 1181,
      // The database layer's block for the u columns, between the row and the indicators.
      .spareBytes = 136,
  };
};

class KQ_EXPORT MMLibrary_t2 : public KQRowMeta<MMLibrary_binding> {};

class KQ_EXPORT MMLibrary : public KQBinding<MMLibrary_binding> {
 public:
  // Explicit, so a DBtran pointer never becomes a table handle by implicit conversion; tran is
  // only passed on to KQBinding.
  explicit MMLibrary(DBtran* tran) : KQBinding(tran) {}
};
