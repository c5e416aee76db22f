#pragma once
// Turns a printf-style condition into SQL with parameters: the format is the program's own SQL
// text, and every conversion's argument becomes a bound parameter instead of being spliced in.
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/DBsql.h"

struct DBcondition {
  std::string sql;              // the format with each conversion replaced by ?N
  std::vector<DBvalue> values;  // the arguments, ?1 first
};

// Conversions: d i u (with hh h l ll j z t), f e g a (with L), c, s (precision cuts), %%; width
// and flags are dropped, '*' takes its int. A conversion written in single quotes on its own
// ('%s') becomes one parameter; any other conversion inside a quoted literal or a quoted name,
// and the x, o, p and n conversions, are refused (DB_ERR_BAD_CONDITION). So is a format of
// conversions alone: a condition composed beforehand is passed as the format itself.
int dbFormatCondition(const char* format, va_list args, int firstIndex, DBcondition& out, std::string& why);
