#pragma once
// A database transaction with a connection of its own to the focused installation instance's
// database. The database runs in WAL mode, so another transaction, on this thread or another,
// reads the committed rows while this one is open. Tables (binding wrappers) register with the
// transaction they work in; whichever of the two goes first tells the other.
#include <mutex>
#include <set>
#include <string>

#include "platform/KQPlatformExport.h"

struct sqlite3;
class DBtable;

class KQ_PLATFORM_EXPORT DBtran {
 public:
  // The flag is accepted for callers and has no effect here.
  explicit DBtran(bool flag = false);
  // Rolls back what was not committed, then releases every table still registered.
  virtual ~DBtran();
  DBtran(const DBtran&) = delete;
  DBtran& operator=(const DBtran&) = delete;

  // 0 when started; a transaction takes its write lock at its first write.
  int startTran();
  // The flag is accepted for callers and has no effect here.
  int commitTran(bool flag = false);
  int rollbackTran();
  // Registers a table. Throws std::invalid_argument for a null table and std::runtime_error
  // when the transaction has no connection or the table is registered with another one.
  void addObject(DBtable* table);

  void setArithAbort(bool on) { m_arithAbort = on; }
  // SQLite transactions are serializable, which is at least any level asked for; the level is
  // kept and nothing else.
  void setIsolationType(unsigned level = 4) { m_isolationLevel = level; }

  // The library's own use: the connection (null when it could not be opened) and why not.
  sqlite3* connection() const { return m_db; }
  int openResult() const { return m_openResult; }
  const std::string& openMessage() const { return m_openMessage; }
  bool inTransaction() const;
  size_t registeredCount() const;

 private:
  friend class DBtable;
  void removeObject(DBtable* table);
  int execute(const char* sql);

  sqlite3* m_db = nullptr;
  int m_openResult = 0;
  std::string m_openMessage;
  bool m_arithAbort = false;
  unsigned m_isolationLevel = 4;
  mutable std::mutex m_mutex;
  std::set<DBtable*> m_tables;
};
