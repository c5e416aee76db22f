/*
 * Binds the table APP_Client to a row of twenty-four columns, mostly integers and 511-byte texts,
 * with one description held on the heap. The row owns that description: copying is deleted and the
 * destructor releases it. id is the key, serial and identity column, and foreign keys tie the
 * operating system and release ids to their tables.
 */
#pragma once
// The clients of the server: one row per client machine, with its names, host names, ports,
// status, release and display name.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

struct KQ_EXPORT APP_Client_t {
  int id = 0;
  char name[511] = {};
  int simOperatingSystemId = 0;
  char net_hostname[511] = {};
  // Kept in the database's own form; never written to a log.
  char client_password[511] = {};
  long long refTime = 0;
  long long modified = 0;
  int offlineEntity = 0;
  long long offlineTimeStamp = 0;
  char dqHostName[511] = {};
  // A bare s in the definition, unlike the sN codes of the arrays, marks this pointer column.
  char* clientDescription = nullptr;  // owned, allocated with new[]
  char jobResultDir[511] = {};
  int clientSkewTime = 0;
  int kqdPort = 0;
  int evmgrcPort = 0;
  int status = 0;
  int releaseId = 0;
  int spaceCheckFlags = 0;
  int ccpId = 0;
  long long ccpTime = 0;
  int origTCId = 0;
  char GUID[65] = {};
  int specialClientFlags = 0;
  char displayName[511] = {};

  APP_Client_t() = default;
  // A member-wise copy would leave two rows holding the same clientDescription pointer, and both
  // would free it.
  APP_Client_t(const APP_Client_t&) = delete;
  APP_Client_t& operator=(const APP_Client_t&) = delete;
  // kqFreeRowText nulls the pointer after delete[], and delete[] accepts a null pointer, so a row
  // that never got a description is destroyed without harm.
  ~APP_Client_t() {
    kqFreeRowText(clientDescription);
  }
};

class APP_Client_t2;

struct KQ_EXPORT APP_Client_binding {
  using Row = APP_Client_t;
  using Meta = APP_Client_t2;
  static constexpr KQForeignKey foreignKeys[] = {{"simOperatingSystemId", "simOperatingSystem", "id"},
                                                 {"releaseId", "simAllVedrumRel", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "APP_Client",
      .sqlName = "APP_Client",
      .definition = "i|s511|i|s511|s511|x|x|i|x|s511|s|s511|i|i|i|i|i|i|i|x|i|s65|i|s511|",
      .columns = "id, name, simOperatingSystemId, net_hostname, client_password, refTime, modified, offlineEntity, "
                 "offlineTimeStamp, dqHostName, clientDescription, jobResultDir, clientSkewTime, kqdPort, evmgrcPort, "
                 "status, releaseId, spaceCheckFlags, ccpId, ccpTime, origTCId, GUID, specialClientFlags, displayName",
      .primaryKey = "id",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .foreignKeys = foreignKeys,
      .version = "1.63.2.10",
      .header = "Db/Tbl/APP_Client",
      .line = 746,
  };
};

class KQ_EXPORT APP_Client_t2 : public KQRowMeta<APP_Client_binding> {};

class KQ_EXPORT APP_Client : public KQBinding<APP_Client_binding> {
 public:
  explicit APP_Client(DBtran* tran) : KQBinding(tran) {}
};
