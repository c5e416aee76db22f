// The drive pool row's copy, with each of its three names cut to fit and terminated.
#include "Db/Cursor/simGetDrivePoolInfoByID.h"

#include "platform/KqString.h"

SimGetDrivePoolInfoByID_t& SimGetDrivePoolInfoByID_t::operator=(const SimGetDrivePoolInfoByID_t& other) {
  if (this == &other) return *this;
  DrivePoolId = other.DrivePoolId;
  strncpy_s(DrivePoolName, sizeof DrivePoolName, other.DrivePoolName, sizeof DrivePoolName - 1);
  MasterPoolId = other.MasterPoolId;
  MMClientId = other.MMClientId;
  strncpy_s(MANet_hostName, sizeof MANet_hostName, other.MANet_hostName, sizeof MANet_hostName - 1);
  LibraryId = other.LibraryId;
  strncpy_s(LibraryName, sizeof LibraryName, other.LibraryName, sizeof LibraryName - 1);
  return *this;
}
