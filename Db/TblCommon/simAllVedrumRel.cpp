// The release row's copy, with the release text cut to fit.
#include "Db/TblCommon/simAllVedrumRel.h"

#include "Db/KQRowText.h"

SimAllVedrumRel_t& SimAllVedrumRel_t::operator=(const SimAllVedrumRel_t& other) {
  if (this == &other) return *this;
  id = other.id;
  kqCopyRowText(release, other.release);
  buildNum = other.buildNum;
  return *this;
}
