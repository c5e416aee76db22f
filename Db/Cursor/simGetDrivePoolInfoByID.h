#pragma once
// One drive pool by id, by a batch of our own: its name, master pool, client and that client's
// host name, and the master pool's library with the library's alias name. Always one row; a
// lookup that finds nothing leaves its columns, and those that depend on it, NULL.
#include "Db/KQBinding.h"

struct KQ_EXPORT SimGetDrivePoolInfoByID_t {
  int DrivePoolId = 0;
  char DrivePoolName[257] = {};
  int MasterPoolId = 0;
  int MMClientId = 0;
  char MANet_hostName[257] = {};
  int LibraryId = 0;
  char LibraryName[257] = {};

  SimGetDrivePoolInfoByID_t() = default;
  SimGetDrivePoolInfoByID_t(const SimGetDrivePoolInfoByID_t&) = default;
  // Member by member; each text at most 256 characters, so the target stays terminated.
  SimGetDrivePoolInfoByID_t& operator=(const SimGetDrivePoolInfoByID_t& other);
};

class SimGetDrivePoolInfoByID_t2;

struct KQ_EXPORT SimGetDrivePoolInfoByID_binding {
  using Row = SimGetDrivePoolInfoByID_t;
  using Meta = SimGetDrivePoolInfoByID_t2;
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_CURSOR,
      .className = "SimGetDrivePoolInfoByID",
      .sqlName = "simGetDrivePoolInfoByID",
      .definition = "i|s257|i|i|s257|i|s257|",
      .columns = "DrivePoolId, DrivePoolName, MasterPoolId, MMClientId, MANet_hostName, LibraryId, LibraryName",
      .header = "Db/Cursor/simGetDrivePoolInfoByID",
      .line = 428,
  };
};

class KQ_EXPORT SimGetDrivePoolInfoByID_t2 : public KQRowMeta<SimGetDrivePoolInfoByID_binding> {};

class KQ_EXPORT SimGetDrivePoolInfoByID : public KQBinding<SimGetDrivePoolInfoByID_binding> {
 public:
  // The pool id enters only as a number, through the one %d.
  static constexpr char batchFormat[] =
      "SET NOCOUNT ON \n\t"
      "SET NOCOUNT ON \n\t"
      "DECLARE @DrivePoolId\tinteger \n\t"
      "DECLARE @DrivePoolName\tvarchar(256) \n\t"
      "DECLARE @MasterPoolId\tinteger \n\t"
      "DECLARE @MMClientId\t\tinteger \n\t"
      "DECLARE @MANet_hostName varchar(256) \n\t"
      "DECLARE @LibraryId\t\tinteger \n\t"
      "DECLARE @LibraryName\tvarchar(256) \n\t"
      "SET @DrivePoolId  = %d \n\t"
      "SET @DrivePoolName = (select DrivePoolName from MMDrivePool where DrivePoolId = @DrivePoolId ) \n\t"
      "SET @MasterPoolId = (select MasterPoolId from MMDrivePool where DrivePoolId = @DrivePoolId) \n\t"
      "SET @MMClientId = (select ClientId from MMDrivePool where DrivePoolId = @DrivePoolId) \n\t"
      "SET @MANet_hostName = (select net_hostName from APP_Client where id = @MMClientId) \n\t"
      "SET @LibraryId = (select LibraryId from MMMasterPool where MasterPoolId = @MasterPoolId) \n\t"
      "SET @LibraryName = (select AliasName from MMLibrary where LibraryId = @LibraryId) \n\t"
      "select @DrivePoolId, @DrivePoolName, @MasterPoolId, @MMClientId, @MANet_hostName, @LibraryId, @LibraryName \n\t"
      "SET NOCOUNT OFF";

  explicit SimGetDrivePoolInfoByID(DBtran* tran) : KQBinding(tran) {}
  void setValues(int drivePoolId) { formatBatch(batchFormat, drivePoolId); }
};
