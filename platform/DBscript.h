#pragma once
// Multi-statement texts that end in a result: the T-SQL batches of cursors and the bodies of
// stored procedures. All statements but the result run to their end; the result statement is
// left prepared and bound, not yet stepped (null when the text has none).
#include <string>
#include <vector>

#include "platform/DBsql.h"

// A T-SQL batch, one statement per line (or between ';'). Session options "SET <option> ON|OFF"
// are skipped; "DECLARE @v type[, @w type]" declares variables (NULL until set); "SET @v = expr"
// stores the value of expr; every other statement runs as SQLite with the variables bound as
// @-parameters. The result is the last SQLite statement; only session options may follow it.
int dbRunBatch(sqlite3* db, const std::string& batch, DBstmtPtr& result, std::string& why);

// A procedure body: SQLite statements separated by ';', the inputs bound as ?1..?n; the last
// statement is the result.
int dbRunProcedure(sqlite3* db, const std::string& body, const std::vector<DBvalue>& inputs, DBstmtPtr& result,
                   std::string& why);
