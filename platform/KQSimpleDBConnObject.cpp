// A table's cursor: its first row is read when it opens, and its end result is kept once
// reached.
#include "platform/KQSimpleDBConnObject.h"

#include <sqlite3.h>

#include "platform/DBresult.h"

KQSimpleDBConnObject::~KQSimpleDBConnObject() { closeCursor(); }

void KQSimpleDBConnObject::detach() {
  closeCursor();
  m_db = nullptr;
}

int KQSimpleDBConnObject::stepCursor() {
  int rc = sqlite3_step(m_cursor);
  if (rc == SQLITE_ROW) return DB_OK;
  // A finished statement would start over on the next step: keep the end result instead.
  m_endResult = rc == SQLITE_DONE ? DB_NODATA : dbSqliteResult(sqlite3_extended_errcode(m_db));
  return m_endResult;
}

int KQSimpleDBConnObject::openCursor(sqlite3_stmt* stmt) {
  closeCursor();
  m_open = true;
  m_cursor = stmt;
  if (m_cursor == nullptr) {
    m_endResult = DB_NODATA;
    return m_endResult;
  }
  int rc = stepCursor();
  m_rowWaiting = rc == DB_OK;
  return rc;
}

int KQSimpleDBConnObject::nextRow() {
  if (!m_open) return DB_ERR_NO_CURSOR;
  if (m_rowWaiting) {
    m_rowWaiting = false;
    return DB_OK;
  }
  if (m_endResult != 0) return m_endResult;
  return stepCursor();
}

void KQSimpleDBConnObject::closeCursor() {
  sqlite3_finalize(m_cursor);
  m_cursor = nullptr;
  m_open = false;
  m_rowWaiting = false;
  m_endResult = 0;
}
