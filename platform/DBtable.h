#pragma once
// Base of every binding wrapper: a table, stored procedure or cursor of the server's database,
// worked on inside a DBtran.
//
// How a wrapper describes itself (in its constructor, before registering):
//   m_kind         DB_KIND_TABLE, DB_KIND_PROCEDURE or DB_KIND_CURSOR
//   m_columnList   the column names in column order joined by ", "
//   m_description, m_identityName, m_identityPtr, m_identityExtra, m_rowMeta, m_procVersion
//   bindRow(row, definition) from dataBindClearFirstTime(): the row structure and its
//                  definition string; unbindRow() from dataBindClear()
//   DBCriticalSection.Lock(); if (m_tran) m_tran->addObject(this); DBCriticalSection.Unlock();
//   m_inputsBound  set by a procedure's setValues in bound mode
//
// Rows move between SQLite and the row structure by the definition string (i, b, x, f, t, sN,
// s, uN, u at natural alignment) and the column list, in bound and text mode alike. Values
// always travel as SQL parameters.
//
// Tables: reads select the listed columns under the condition, in the order-by, at most
// setTop rows; rowInsert inserts the row; rowDelete deletes under the condition. Procedures:
// the body stored under the object's name in the table KQProcedure(name, body) runs with the
// bound inputs (bound mode) or the integers of the values clause (text mode) as ?1..?n.
// Cursors: the batch text given to CallDBsprintfWrapper runs as a T-SQL batch (DBscript.h).
#include <cstdarg>
#include <string>
#include <vector>

#include "Db/FXCriticalSection.h"
#include "Db/KQDBDataType.h"
#include "Db/KQDBRowBase.h"
#include "platform/DBcondition.h"
#include "platform/DBresult.h"
#include "platform/DBrowLayout.h"
#include "platform/KQPlatformExport.h"
#include "platform/KQSimpleDBConnObject.h"

class DBtran;
class DBtable;

// Reads the first row under the table's condition into its row: 0, 100 none, else error.
// The flag and the two numbers are accepted for callers and have no effect here.
KQ_PLATFORM_EXPORT int getOneRow(DBtable* table, bool flag = false, int number = -1, int extra = 0);
// Row by row: *state starts at 0; 0 for each row (the row refilled), 100 only at the end,
// any other value an error. *state is back at 0 after the end or an error.
KQ_PLATFORM_EXPORT int getNextRow(DBtable* table, int* state, int number = -1, int extra = 0);

// One error line in the database layer's log.
KQ_PLATFORM_EXPORT void log_error(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

enum DBobjectKind : int { DB_KIND_TABLE = 1, DB_KIND_PROCEDURE = 2, DB_KIND_CURSOR = 3 };

class KQ_PLATFORM_EXPORT DBtable {
 public:
  // name: the SQL object name; flag: kept, no effect here; tran: stored for the wrapper, which
  // registers itself (the constructor does not).
  DBtable(const char* name, int flag, DBtran* tran);
  virtual ~DBtable();
  DBtable(const DBtable&) = delete;
  DBtable& operator=(const DBtable&) = delete;

  // Condition of the reads and deletes that follow, until set again (null for none). The format
  // is SQL text; each conversion's argument is bound as a parameter (DBcondition.h), so a
  // condition composed beforehand is passed as the format itself, never through "%s".
  int setWhere(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int setWhere(char* format, ...);
  // Comma-separated column names, each optionally followed by ASC or DESC; "" for none.
  void setOrderBy(const char* orderBy);
  // At most n rows per table read; 0 or less for no limit.
  void setTop(int n = 1);
  // SQLite transactions are serializable; the level is kept and nothing else.
  void setIsolationType(unsigned level = 4);

  // Text of a result code; for this table's last failure it adds SQLite's own message.
  // Valid until the next call on this table.
  const char* getErrorStr(int code);

  // 0 rows follow, 100 none, else error.
  int openCursor();
  // 0 the next row is in the row structure (copyRow false: the row is skipped), 100 end.
  int fetchCursor(bool copyRow = true);
  void closeCursor();

  // Tables only. A table with an identity column leaves it to the database when the row holds
  // 0 there, and with writeIdentity writes the new value back into the row.
  virtual int rowInsert(bool writeIdentity = true);
  // Tables only: 0 rows deleted, 100 none matched; refused without a condition.
  virtual int rowDelete();

  // Procedures, bound mode: the table takes ownership of the value and frees it when the inputs
  // are cleared or the table is destroyed.
  int BindInput(KQDBDataTypeBase* value);
  void ClearBoundInputs();
  // The call or batch text: the values clause of a procedure in text mode, the batch of a
  // cursor. A text longer than the room last reserved is refused and nothing is kept. A
  // procedure runs with what came last: this text, or inputs bound with m_inputsBound set.
  int CallDBsprintfWrapper(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int valuesClauseCheck(unsigned long length);
  // Room for the next call or batch text; the flag is accepted and has no effect here.
  int querySizeCheck(unsigned long length, bool flag = false);

  // Bound mode (the default): procedure inputs travel as value objects and reads fill the
  // indicator array. Text mode: inputs travel as a values clause.
  static bool b_newDBBase;
  static FXCriticalSection DBCriticalSection;

  void setExtIndicatorArray(void* array) {
    if (b_newDBBase) m_conn.setExtIndicatorArray(array);
  }

  const std::string& getSqlName() const { return m_name; }
  const std::string& getOrderBy() const { return m_orderBy; }
  // The transaction this table is registered with, null when none.
  DBtran* registeredTran() const { return m_registeredTran; }

 protected:
  int bindRow(void* row, const char* definition);
  void unbindRow();

  DBtran* m_tran;
  int m_kind = DB_KIND_TABLE;
  std::string m_columnList;
  std::string m_description;
  std::string m_identityName;
  void* m_identityPtr = nullptr;
  long m_identityExtra = 0;
  KQDBRowBase* m_rowMeta = nullptr;
  char m_procVersion[21] = {};
  bool m_inputsBound = false;

 private:
  friend class DBtran;
  friend int getOneRow(DBtable*, bool, int, int);
  friend int getNextRow(DBtable*, int*, int, int);
  int readOneRow();
  int nextRow(int* state);
  void releaseTran();
  int fail(int code, const std::string& detail);
  int ready();
  int buildSelect(DBstmtPtr& stmt);
  int buildProcedure(DBstmtPtr& stmt);
  int startQuery(DBstmtPtr& stmt);
  int copyRow(sqlite3_stmt* stmt);
  int vsetWhere(const char* format, va_list args);
  sqlite3* db() const { return m_conn.connection(); }

  std::string m_name;
  int m_flag;
  DBtran* m_registeredTran = nullptr;
  KQSimpleDBConnObject m_conn;

  DBcondition m_where;
  int m_whereResult = DB_OK;
  std::string m_whereWhy;
  std::string m_orderBy;
  int m_top = 0;
  unsigned m_isolationLevel = 4;

  DBrowLayout m_layout;
  void* m_row = nullptr;
  int m_bindResult = DB_ERR_BAD_BINDING;
  std::string m_bindWhy = "no row bound";

  std::string m_callText;
  bool m_callTextSet = false;
  int m_callResult = DB_OK;
  unsigned long m_callRoom;
  std::vector<KQDBDataTypeBase*> m_boundInputs;

  int m_lastError = DB_OK;
  std::string m_lastErrorDetail;
  std::string m_errorText;
};
