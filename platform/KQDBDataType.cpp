// The database library's parts of the column values and row metadata.
#include "Db/KQDBDataType.h"

#include <cstdio>

#include "Db/KQDBRowBase.h"
#include "platform/DBrowLayout.h"

const char* const KQDB_int_format = "%d";
const char* const KQDB___int64_format = "%lld";
// Nine significant digits give every float back exactly.
const char* const KQDB_float_format = "%.9g";

KQSimpleDBSem* KQDBRowBase::s_semColumnVec = new KQSimpleDBSem(1);

// The text form, refreshed when the value changed since it was last made; a null value gives
// "". maxLength > 0 cuts the text to that many characters.
std::string KQDBDataTypeBase::toString(int maxLength) const {
  if (m_isNull) return "";
  if (!m_strCurrent) {
    setString();
    m_strCurrent = true;
  }
  if (maxLength > 0 && m_str.size() > static_cast<size_t>(maxLength)) return m_str.substr(0, static_cast<size_t>(maxLength));
  return m_str;
}

// Text: the value keeps its first offset characters and continues with length bytes of the
// source (with flag, only up to the source's first NUL).
template <>
bool KQDBCompositeType<std::string, 6>::setData(const char* source, int offset, int length, bool flag) {
  if (source == nullptr || offset < 0 || length < 0 || static_cast<size_t>(offset) > m_data.size()) return false;
  size_t count = flag ? strnlen(source, static_cast<size_t>(length)) : static_cast<size_t>(length);
  m_data.resize(static_cast<size_t>(offset));
  m_data.append(source, count);
  m_strCurrent = false;
  return true;
}

template <>
void KQDBCompositeType<std::string, 6>::setString() const {
  m_str = m_data;
}

// Timestamp: a bounded copy of raw bytes into the 16-byte value, as for numbers.
template <>
bool KQDBCompositeType<KQTIMESTAMP_STRUCT, 5>::setData(const char* source, int offset, int length, bool) {
  return copyInto(m_data, source, offset, length);
}

template <>
void KQDBCompositeType<KQTIMESTAMP_STRUCT, 5>::setString() const {
  m_str = dbTimestampText(m_data.year, m_data.month, m_data.day, m_data.hour, m_data.minute, m_data.second,
                          m_data.fraction);
}
