#pragma once
// A table's view of its transaction's connection: the connection while the table is
// registered, the table's open cursor and, in bound mode, the indicator array that reads fill.
#include "platform/KQPlatformExport.h"

struct sqlite3;
struct sqlite3_stmt;

class KQ_PLATFORM_EXPORT KQSimpleDBConnObject {
 public:
  KQSimpleDBConnObject() = default;
  ~KQSimpleDBConnObject();
  KQSimpleDBConnObject(const KQSimpleDBConnObject&) = delete;
  KQSimpleDBConnObject& operator=(const KQSimpleDBConnObject&) = delete;

  // One 8-byte indicator per column: -1 for NULL, else the value's length in bytes.
  void setExtIndicatorArray(void* array) { m_indicators = static_cast<long long*>(array); }
  long long* indicators() const { return m_indicators; }

  void attach(sqlite3* db) { m_db = db; }
  // Closes the cursor and forgets the connection.
  void detach();
  sqlite3* connection() const { return m_db; }

  // Takes the statement as the cursor and steps it once: 0 a row waits, 100 none, else error.
  int openCursor(sqlite3_stmt* stmt);
  // Moves to the next row: 0 the statement holds it, 100 end, else error; once ended, every
  // further call gives the same end result.
  int nextRow();
  sqlite3_stmt* cursor() const { return m_cursor; }
  bool cursorOpen() const { return m_open; }
  void closeCursor();

 private:
  int stepCursor();

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_cursor = nullptr;
  bool m_open = false;
  bool m_rowWaiting = false;
  int m_endResult = 0;  // 0 while rows may follow
  long long* m_indicators = nullptr;
};
