// The texts of the database library's result codes, SQLite's own errors included.
#include "platform/DBresult.h"

#include <sqlite3.h>

// Named codes are matched first; any other code is then read as an SQLite failure or reported as
// unknown.
std::string dbResultText(int code) {
  switch (code) {
    case DB_OK: return "Success";
    case DB_NODATA: return "No data";
    case DB_ERR_NO_CONNECTION: return "No database connection";
    case DB_ERR_NOT_REGISTERED: return "Object not registered with a transaction";
    case DB_ERR_BAD_BINDING: return "Row binding does not match its definition";
    case DB_ERR_NO_CONDITION: return "Delete without a condition refused";
    case DB_ERR_BAD_CONDITION: return "Condition cannot be bound";
    case DB_ERR_BAD_ORDER_BY: return "Order-by is not a list of column names";
    case DB_ERR_NO_CURSOR: return "No cursor open";
    case DB_ERR_TEXT_TOO_LONG: return "Statement text larger than the room reserved";
    case DB_ERR_BAD_VALUES: return "Values clause is not a list of integers";
    case DB_ERR_NO_PROCEDURE: return "No such stored procedure";
    case DB_ERR_TRAN_STATE: return "Transaction not in a state for this call";
    case DB_ERR_BAD_NAME: return "Object name is not a plain identifier";
    case DB_ERR_BAD_BATCH: return "Batch statement not supported";
    case DB_ERR_RESULT_SHAPE: return "Result columns do not match the binding";
    case DB_ERR_VALUE_RANGE: return "Value out of range for its column";
    case DB_ERR_NO_CLIENT: return "No such client";
    case DB_ERR_BAD_ATTRIBUTE: return "Client attribute value is not a number";
    case DB_ERR_NOT_SUPPORTED: return "Operation not supported for this object";
    case DB_ERR_MISSING_INPUT: return "Procedure needs more inputs than were given";
    case DB_ERR_NO_CALL_TEXT: return "No statement text was given";
    default: break;
  }
  // Strictly greater than the base, so 20000 itself falls through to "unknown"; 20005, for
  // example, reads as SQLite error 5, with sqlite3_errstr's text in parentheses.
  if (code > DB_SQLITE_ERROR_BASE) {
    int sqliteCode = code - DB_SQLITE_ERROR_BASE;
    return "SQLite error " + std::to_string(sqliteCode) + " (" + sqlite3_errstr(sqliteCode) + ")";
  }
  // Any other value, such as a negative code or one above 9020 and below the SQLite base, is
  // reported by its number.
  return "Unknown database result " + std::to_string(code);
}
