#pragma once
// Base of every generated row-metadata class: owns the value objects of one row and knows the
// column order, the serial column and the primary-key columns.
#include <map>
#include <string>
#include <vector>

#include "Db/KQDBDataType.h"
#include "Db/KqSemaphore.h"
#include "runtime/KQExport.h"

class KQ_EXPORT KQDBRowBase {
 public:
  KQDBRowBase() : m_rowSem(new KQSimpleDBSem(1)) {}
  // The row owns its value objects and its semaphore; a copy would free them twice.
  KQDBRowBase(const KQDBRowBase&) = delete;

  // The class-wide lock around the one-time set-up of every generated class.
  virtual void lock() { s_semColumnVec->wait(); }
  virtual void unLock() { s_semColumnVec->release(1); }
  virtual ~KQDBRowBase() {
    for (KQDBDataTypeBase* value : m_columnVec) delete value;
    delete m_rowSem;
  }
  virtual std::string getColumnName(const int& index) { return std::string(getColumnName_t2(index)); }
  virtual std::vector<KQDBDataTypeBase*> getData() { return m_columnVec; }
  virtual int getSerialColNum() = 0;
  virtual std::string getTableName() = 0;
  virtual std::string getPrimaryWhere() = 0;
  virtual std::vector<KQDBDataTypeBase*> getPrimaryData() = 0;
  virtual std::string getStructDef() { return ""; }
  virtual void setTableName(std::string name) = 0;
  virtual const char* getColumnName_t2(const int& index) const = 0;
  virtual void pushColumnName(const char* name) = 0;
  virtual int getHeaderType() { return -1; }
  virtual bool searchForeignKey(std::string) { return false; }
  // Copies nothing: value objects belong to one row.
  virtual KQDBRowBase& operator=(KQDBRowBase&) { return *this; }

  // The definition text with every 'x' (64-bit time) stored as 'b'.
  static std::string fillForTime(const char* definition) {
    std::string stored = definition != nullptr ? definition : "";
    for (char& c : stored) {
      if (c == 'x') c = 'b';
    }
    return stored;
  }

  // Exists before the first row metadata is built; admits one thread at a time.
  static KQSimpleDBSem* s_semColumnVec;

 protected:
  bool m_generated = false;
  std::map<std::string, KQDBDataTypeBase*> m_columnMap;
  std::vector<KQDBDataTypeBase*> m_columnVec;
  std::string m_serialColName;
  std::vector<std::string> m_primaryKeyNames;
  KQSimpleDBSem* m_rowSem;
  void* m_spare1 = nullptr;
  void* m_spare2 = nullptr;
  void* m_spare3 = nullptr;
};
