/*
 * Binds the NTnotificationRule table to the generic KQBinding layer in the same three steps. A row
 * struct holds fixed text arrays, three DB_DATETIME stamps and one owned heap text. A binding's
 * constexpr decl describes its 21 columns and keys, and KQRowMeta and KQBinding are instantiated
 * with that binding.
 */
#pragma once
// Alert notification rules: category and alert type, name, revision, owner, locale, status and
// rule states, when last triggered and checked, attachments and an XML list of entities.
#include "Db/KQBinding.h"
#include "Db/KQRowText.h"

struct KQ_EXPORT NTnotificationRule_t {
  int id = 0;
  int categoryId = 0;
  int alertTypeId = 0;
  char notificationName[257] = {};
  int revision = 0;
  int lastModified = 0;
  char description[2049] = {};
  int notifType = 0;
  int notifOwner = 0;
  int locale = 0;
  int status = 0;
  int ruleState = 0;
  int ruleState2 = 0;
  DB_DATETIME lastTimeTriggered;
  DB_DATETIME lastTimeTriggered2;
  DB_DATETIME lastTimeChecked;
  int hasAttachments = 0;
  int hasAttachments2 = 0;
  char* xmlEntityList = nullptr;  // owned, allocated with new[]
  int origTCId = 0;
  char GUID[65] = {};

  NTnotificationRule_t() = default;
  // Copying is deleted because xmlEntityList is owned; a copy would leave two rows releasing one
  // buffer.
  NTnotificationRule_t(const NTnotificationRule_t&) = delete;
  NTnotificationRule_t& operator=(const NTnotificationRule_t&) = delete;
  ~NTnotificationRule_t() {
    kqFreeRowText(xmlEntityList);
  }
};

class NTnotificationRule_t2;

struct KQ_EXPORT NTnotificationRule_binding {
  using Row = NTnotificationRule_t;
  using Meta = NTnotificationRule_t2;
  // notifOwner refers to UMUsers.id, while categoryId and alertTypeId refer to the id of
  // NTcategory and NTAlertType.
  static constexpr KQForeignKey foreignKeys[] = {
      {"categoryId", "NTcategory", "id"}, {"alertTypeId", "NTAlertType", "id"}, {"notifOwner", "UMUsers", "id"}};
  // The three t tokens fall on the DB_DATETIME fields and the bare s on xmlEntityList; no u token
  // and no spareBytes appear here.
  static constexpr KQBindingDecl decl{
      .kind = DB_KIND_TABLE,
      .className = "NTnotificationRule",
      .sqlName = "NTnotificationRule",
      .definition = "i|i|i|s257|i|i|s2049|i|i|i|i|i|i|t|t|t|i|i|s|i|s65|",
      .columns = "id, categoryId, alertTypeId, notificationName, revision, lastModified, description, notifType, "
                 "notifOwner, locale, status, ruleState, ruleState2, lastTimeTriggered, lastTimeTriggered2, "
                 "lastTimeChecked, hasAttachments, hasAttachments2, xmlEntityList, origTCId, GUID",
      .primaryKey = "id",
      .serialColumn = "id",
      .identity = "id",
      .orderBy = "id",
      .foreignKeys = foreignKeys,
      .version = "1.12.210.3",
      .header = "Db/Tbl/NTnotificationRule",
      .line = 696,
  };
};

class KQ_EXPORT NTnotificationRule_t2 : public KQRowMeta<NTnotificationRule_binding> {};

class KQ_EXPORT NTnotificationRule : public KQBinding<NTnotificationRule_binding> {
 public:
  explicit NTnotificationRule(DBtran* tran) : KQBinding(tran) {}
};
