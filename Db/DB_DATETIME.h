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

  void clear() { *this = tagTIMESTAMP_STRUCT{}; }

  DB_DATETIME& operator=(const tagTIMESTAMP_STRUCT& ts) {
    text[0] = '\0';
    flag = 0;
    takeFields(ts);
    return *this;
  }

  // The text buffer stays empty; the other's flag comes along.
  DB_DATETIME& operator=(const DB_DATETIME& other) {
    text[0] = '\0';
    takeFields(other);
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

 private:
  // Both sources name the seven fields alike.
  template <class Stamp>
  void takeFields(const Stamp& from) {
    year = from.year;
    month = from.month;
    day = from.day;
    hour = from.hour;
    minute = from.minute;
    second = from.second;
    fraction = from.fraction;
  }
};
