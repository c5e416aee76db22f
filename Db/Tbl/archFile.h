#pragma once
// The archive files: one row per file, with its name, cell and archive group, object name,
// flags, application, file type, job, backup level, validity, cloud id and content-index time.
#include "Db/KQBinding.h"

struct KQ_EXPORT ArchFile_t {
  int id = 0;
  char name[8193] = {};
  int didiZediId = 0;
  int archGroupId = 0;
  char objName1[2049] = {};
  int flags = 0;
  int appId = 0;
  int fileType = 0;
  int cTime = 0;
  int jobId = 0;
  int backupLevel = 0;
  int isValid = 0;
  int cloudId = 0;
  int contentIndexTime = 0;
  int nPushedItems = 0;
};

class ArchFile_t2;

struct KQ_EXPORT ArchFile_binding {
  using Row = ArchFile_t;
  using Meta = ArchFile_t2;
  static constexpr KQForeignKey foreignKeys[] = {{"archGroupId", "archGroup", "id"}};
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "ArchFile",
      .sqlName = "archFile",
      .definition = "i|u8193|i|i|s2049|i|i|i|i|i|i|i|i|i|i|",
      .columns = "id, name, didiZediId, archGroupId, objName1, flags, appId, fileType, cTime, jobId, backupLevel, "
                 "isValid, cloudId, contentIndexTime, nPushedItems",
      .primaryKey = "id, didiZediId",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id, didiZediId",
      .foreignKeys = foreignKeys,
      .version = "1.55.192.4",
      .header = "Db/Tbl/archFile",
      .line = 610,
      // The database layer's block for the u column, between the row and the indicators.
      .spareBytes = 2048,
  };
};

class KQ_EXPORT ArchFile_t2 : public KQRowMeta<ArchFile_binding> {};

class KQ_EXPORT ArchFile : public KQBinding<ArchFile_binding> {
 public:
  explicit ArchFile(DBtran* tran) : KQBinding(tran) {}
};
