#pragma once
// Row metadata of a bound object (the _t2 class): one value object per column, and class-wide
// members that describe the object, filled once per process by the first row metadata built.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Db/KQBindingDecl.h"
#include "Db/KQDBDataType.h"
#include "Db/KQDBRowBase.h"
#include "runtime/KQExport.h"

namespace kqbind {

// The names of a ", "-joined list, blanks around each name dropped.
inline std::vector<std::string> splitList(const char* list) {
  std::vector<std::string> names;
  if (*list == '\0') return names;
  const char* p = list;
  while (true) {
    while (*p == ' ') ++p;
    const char* end = p;
    while (*end != '\0' && *end != ',') ++end;
    const char* last = end;
    while (last > p && last[-1] == ' ') --last;
    names.emplace_back(p, last);
    if (*end == '\0') return names;
    p = end + 1;
  }
}

// The token letters of a definition string, one per column.
inline std::vector<char> definitionTokens(const char* definition) {
  std::vector<char> tokens;
  for (const char* p = definition; *p != '\0'; ++p) {
    if (p == definition || p[-1] == '|') tokens.push_back(*p);
  }
  return tokens;
}

// The value object that a column of the token holds.
inline std::unique_ptr<KQDBDataTypeBase> newColumnValue(char token) {
  switch (token) {
    case 'i': return std::make_unique<KQDBInt>();
    case 'b':
    case 'x': return std::make_unique<KQDBInt64>();
    case 'f': return std::make_unique<KQDBFloat>();
    case 't': return std::make_unique<KQDB_datetime>();
    default: return std::make_unique<KQDB_string>();  // s, u
  }
}

}  // namespace kqbind

using KQForeignKeyMap = std::map<std::string, std::map<std::string, std::string>>;

// B is the binding's declaration class: B::decl (a KQBindingDecl).
template <class B>
class KQ_EXPORT KQRowMeta : public KQDBRowBase {
 public:
  KQRowMeta() {
    static_assert(kqbind::tokenCount(B::decl.definition) > 0 &&
                      kqbind::tokenCount(B::decl.definition) == kqbind::listCount(B::decl.columns),
                  "one definition token per column name");
    m_generated = true;
    const std::vector<char> tokens = kqbind::definitionTokens(B::decl.definition);
    const std::vector<std::string> names = kqbind::splitList(B::decl.columns);
    m_columnVec.reserve(names.size());
    for (size_t c = 0; c < names.size() && c < tokens.size(); ++c) {
      std::unique_ptr<KQDBDataTypeBase> value = kqbind::newColumnValue(tokens[c]);
      KQDBDataTypeBase*& entry = m_columnMap[names[c]];
      entry = value.release();
      m_columnVec.push_back(entry);
    }
    if (!s_isInitialized.load(std::memory_order_acquire)) fillClassMembers(names);
    if (B::decl.kind == DB_KIND_TABLE) {
      m_primaryKeyNames = kqbind::splitList(B::decl.primaryKey);
      m_serialColName = B::decl.serialColumn;
    }
  }

  int getSerialColNum() override {
    for (size_t c = 0; c < m_staticColumnVec.size(); ++c) {
      if (m_staticColumnVec[c] == m_serialColName) return static_cast<int>(c);
    }
    return -1;
  }
  std::string getTableName() override { return m_name; }
  // "a = ?AND b = ?": each term followed directly by the next "AND ".
  std::string getPrimaryWhere() override {
    std::string where;
    for (const std::string& key : m_primaryKeyNames) {
      if (!where.empty()) where += "AND ";
      where += key + " = ?";
    }
    return where;
  }
  std::vector<KQDBDataTypeBase*> getPrimaryData() override {
    std::vector<KQDBDataTypeBase*> data;
    for (const std::string& key : m_primaryKeyNames) {
      auto found = m_columnMap.find(key);
      if (found != m_columnMap.end()) data.push_back(found->second);
    }
    return data;
  }
  std::string getStructDef() override { return structSchema; }
  void setTableName(std::string name) override { m_name = std::move(name); }
  // The index must be below the column count.
  const char* getColumnName_t2(const int& index) const override {
    return m_staticColumnVec[static_cast<size_t>(index)].c_str();
  }
  void pushColumnName(const char* name) override { m_staticColumnVec.emplace_back(name); }
  int getHeaderType() override { return m_type; }
  virtual KQForeignKeyMap getForeignKeyMap() { return m_foreignKeyMap; }

  // Class-wide: filled once, never cleared; setTableName and pushColumnName change them for
  // every instance at once.
  static inline std::string m_name;
  static inline int m_type = 0;
  static inline std::string structSchema;
  static inline std::vector<std::string> m_staticColumnVec;
  static inline KQForeignKeyMap m_foreignKeyMap;
  // Written last with release order and read with acquire order: true means every member
  // above is visible to the reading thread.
  static inline std::atomic<bool> s_isInitialized{false};

 private:
  // Releases the class-wide lock on every way out, an exception included.
  struct SetupLock {
    explicit SetupLock(KQDBRowBase& row) : m_row(row) { m_row.lock(); }
    ~SetupLock() { m_row.unLock(); }
    SetupLock(const SetupLock&) = delete;
    SetupLock& operator=(const SetupLock&) = delete;
    KQDBRowBase& m_row;
  };

  void fillClassMembers(const std::vector<std::string>& names) {
    SetupLock hold(*this);
    if (s_isInitialized.load(std::memory_order_acquire)) return;
    // A set-up that failed part-way left the flag false; start again from empty.
    m_staticColumnVec.clear();
    m_foreignKeyMap.clear();
    setTableName(B::decl.className);
    m_type = B::decl.kind;
    structSchema = fillForTime(B::decl.definition);
    for (const KQForeignKey& key : B::decl.foreignKeys) {
      m_foreignKeyMap[key.referencedTable] = {{key.column, key.referencedColumn}};
    }
    for (const std::string& name : names) pushColumnName(name.c_str());
    s_isInitialized.store(true, std::memory_order_release);
  }
};
