// The counter row's copy, with the name cut to fit, and the wrapper's setValues.
#include "Db/Tbl/HJCounter.h"

#include "Db/KQRowText.h"

HJCounter_t& HJCounter_t::operator=(const HJCounter_t& other) {
  if (this == &other) return *this;
  id = other.id;
  kqCopyRowText(name, other.name);
  next_h = other.next_h;
  next_l = other.next_l;
  return *this;
}

void HJCounter::setValues(HJCounter_t* row) { m_row = *row; }
