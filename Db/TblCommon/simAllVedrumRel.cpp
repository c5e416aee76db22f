#include "Db/TblCommon/simAllVedrumRel.h"

#include "platform/KqString.h"

SimAllVedrumRel_t& SimAllVedrumRel_t::operator=(const SimAllVedrumRel_t& other) {
  if (this == &other) return *this;
  id = other.id;
  kqstrcpy(release, other.release, sizeof release);
  buildNum = other.buildNum;
  return *this;
}
