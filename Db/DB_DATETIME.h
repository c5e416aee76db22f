#pragma once
// Timestamp member of the generated row structures.
#include <cstdint>

#include "runtime/KQExport.h"

// The ODBC timestamp structure, field for field.
struct tagTIMESTAMP_STRUCT {
  int16_t year;
  uint16_t month;
  uint16_t day;
  uint16_t hour;
  uint16_t minute;
  uint16_t second;
  uint32_t fraction;
};

class KQ_EXPORT DB_DATETIME {
 public:
  DB_DATETIME() { clear(); }
  DB_DATETIME(const DB_DATETIME& other) : DB_DATETIME() { *this = other; }
  ~DB_DATETIME() = default;

  void clear() {
    year = month = day = hour = minute = second = 0;
    fraction = 0;
    text[0] = '\0';
    flag = 0;
  }

  DB_DATETIME& operator=(const tagTIMESTAMP_STRUCT& ts) {
    text[0] = '\0';
    flag = 0;
    year = ts.year;
    month = ts.month;
    day = ts.day;
    hour = ts.hour;
    minute = ts.minute;
    second = ts.second;
    fraction = ts.fraction;
    return *this;
  }

  // The text buffer stays empty; the other's flag comes along.
  DB_DATETIME& operator=(const DB_DATETIME& other) {
    tagTIMESTAMP_STRUCT ts{other.year, other.month, other.day, other.hour, other.minute, other.second,
                           other.fraction};
    *this = ts;
    flag = other.flag;
    return *this;
  }

  int16_t year;
  uint16_t month;
  uint16_t day;
  uint16_t hour;
  uint16_t minute;
  uint16_t second;
  uint32_t fraction;
  char text[40];
  uint8_t flag;
};
