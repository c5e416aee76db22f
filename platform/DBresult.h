#pragma once
// Result codes of the database library: 0 done, 100 no (more) rows; every other value is an
// error. The library's own errors are 9001 and up; an SQLite error is 20000 plus SQLite's
// extended result code, so no error can be mistaken for 0, 100 or the success codes 101, 102
// and 1016 that some callers accept (this library never returns those three).
#include <string>

#include "platform/KQPlatformExport.h"

enum DBresult : int {
  DB_OK = 0,
  DB_NODATA = 100,
  DB_ERR_NO_CONNECTION = 9001,   // the transaction has no open database
  DB_ERR_NOT_REGISTERED = 9002,  // the object is not registered with a live transaction
  DB_ERR_BAD_BINDING = 9003,     // definition string or column list unusable
  DB_ERR_NO_CONDITION = 9004,    // a delete without a condition is refused
  DB_ERR_BAD_CONDITION = 9005,   // the condition format cannot be turned into parameters
  DB_ERR_BAD_ORDER_BY = 9006,    // the order-by text is not a list of column names
  DB_ERR_NO_CURSOR = 9007,       // no cursor is open
  DB_ERR_TEXT_TOO_LONG = 9008,   // call or batch text larger than the room reserved for it
  DB_ERR_BAD_VALUES = 9009,      // a values clause that is not a list of integers
  DB_ERR_NO_PROCEDURE = 9010,    // no body stored for the procedure
  DB_ERR_TRAN_STATE = 9011,      // start of a started, or end of an idle, transaction
  DB_ERR_BAD_NAME = 9012,        // object name not a plain identifier
  DB_ERR_BAD_BATCH = 9013,       // a batch statement this library cannot run
  DB_ERR_RESULT_SHAPE = 9014,    // the result's columns do not match the binding
  DB_ERR_VALUE_RANGE = 9015,     // a value does not fit its row member
  DB_ERR_NO_CLIENT = 9016,       // no such client
  DB_ERR_BAD_ATTRIBUTE = 9017,   // a client attribute whose value is not a number
  DB_ERR_NOT_SUPPORTED = 9018,   // the operation does not apply to this kind of object
  DB_ERR_MISSING_INPUT = 9019,   // a procedure needs more inputs than were given
  DB_ERR_NO_CALL_TEXT = 9020,    // a cursor run with no batch text
};

constexpr int DB_SQLITE_ERROR_BASE = 20000;

// The result code of an SQLite failure (extended code).
inline int dbSqliteResult(int sqliteCode) { return DB_SQLITE_ERROR_BASE + sqliteCode; }

// Readable text of any result code.
KQ_PLATFORM_EXPORT std::string dbResultText(int code);
