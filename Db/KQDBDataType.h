#pragma once
// Column value objects: one per column of a bound table, procedure or cursor. Each holds the
// value, a null flag, an update status and a text form. Header-only; the database library
// supplies toString, the composites' setData/setString and the three format texts.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "runtime/KQExport.h"

// Printf formats of the primitive values; their contents belong to the database library.
extern KQ_EXPORT const char* const KQDB_int_format;
extern KQ_EXPORT const char* const KQDB___int64_format;
extern KQ_EXPORT const char* const KQDB_float_format;

enum UpdatedStatus : int32_t { KQDB_NOT_UPDATED = 0, KQDB_UPDATED = 1 };

// A 16-byte timestamp, laid out as the ODBC TIMESTAMP_STRUCT (fraction in nanoseconds).
struct KQ_EXPORT KQTIMESTAMP_STRUCT {
  int16_t year = 0;
  uint16_t month = 0;
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint32_t fraction = 0;
};
static_assert(sizeof(KQTIMESTAMP_STRUCT) == 16);

class KQ_EXPORT KQDBDataTypeBase {
 public:
  KQDBDataTypeBase() = default;
  KQDBDataTypeBase(const KQDBDataTypeBase&) = default;
  KQDBDataTypeBase& operator=(const KQDBDataTypeBase&) = default;

  // Copies length bytes from source into the value, starting offset bytes into it.
  virtual bool setData(const char* source, int offset, int length, bool flag) = 0;
  virtual void clearMemoryOnNULL() {}
  // Refreshes the text form from the value.
  virtual void setString() const = 0;
  // The stored text form; not recomputed.
  virtual const std::string& getStr() const { return m_str; }
  virtual ~KQDBDataTypeBase() = default;
  virtual int getDataType() const = 0;
  // The value as text (supplied by the database library).
  virtual std::string toString(int maxLength) const;

  void setInternalNull(bool isNull) {
    if (isNull == m_isNull) return;
    m_strCurrent = false;
    m_isNull = isNull;
    if (isNull) clearMemoryOnNULL();
  }
  bool isInternalNull() const { return m_isNull; }
  void setUpdated(UpdatedStatus status) { m_updated = status; }
  UpdatedStatus getUpdated() const { return m_updated; }
  bool isStringCurrent() const { return m_strCurrent; }

 protected:
  // Raw bytes into a fixed-size value: a copy that would reach beyond it copies nothing and fails.
  template <typename T>
  bool copyInto(T& value, const char* source, int offset, int length) {
    if (source == nullptr || offset < 0 || length < 0 ||
        static_cast<size_t>(offset) + static_cast<size_t>(length) > sizeof(T)) {
      return false;
    }
    std::memcpy(reinterpret_cast<char*>(&value) + offset, source, static_cast<size_t>(length));
    m_strCurrent = false;
    return true;
  }

  bool m_isNull = true;
  UpdatedStatus m_updated = KQDB_NOT_UPDATED;
  uint8_t m_spare = 0;
  mutable std::string m_str;
  std::string m_str2;
  mutable bool m_strCurrent = false;
  int64_t m_spare64 = 0;
};

template <typename T, const char* const* Format, int Code>
class KQ_EXPORT KQDBPrimitiveType : public KQDBDataTypeBase {
 public:
  KQDBPrimitiveType() = default;
  explicit KQDBPrimitiveType(T value) : m_data(value) {
    setInternalNull(false);
    setUpdated(KQDB_UPDATED);
  }

  bool setData(const char* source, int offset, int length, bool) override {
    return copyInto(m_data, source, offset, length);
  }

  void setString() const override {
    char buffer[100];
    if constexpr (std::is_same_v<T, float>) {
      std::snprintf(buffer, sizeof buffer, *Format, static_cast<double>(m_data));
    } else {
      std::snprintf(buffer, sizeof buffer, *Format, m_data);
    }
    m_str = buffer;
  }

  int getDataType() const override { return Code; }
  static const char* getFormatString() { return *Format; }

  T getValue() const { return m_data; }

 protected:
  T m_data{};
};

using KQDBInt = KQDBPrimitiveType<int, &KQDB_int_format, 1>;
using KQDBFloat = KQDBPrimitiveType<float, &KQDB_float_format, 2>;
using KQDBInt64 = KQDBPrimitiveType<long long, &KQDB___int64_format, 4>;

// Text (code 6) and timestamp (code 5) values; setData and setString come from the library.
template <typename T, int Code>
class KQ_EXPORT KQDBCompositeType : public KQDBDataTypeBase {
 public:
  KQDBCompositeType() = default;
  explicit KQDBCompositeType(const T& value) {
    setInternalNull(false);
    setUpdated(KQDB_UPDATED);
    m_data = value;
  }

  bool setData(const char* source, int offset, int length, bool flag) override;
  void setString() const override;
  const std::string& getStr() const override { return m_str; }
  int getDataType() const override { return Code; }

  const T& getValue() const { return m_data; }

 protected:
  T m_data{};
};

template <>
KQ_EXPORT bool KQDBCompositeType<std::string, 6>::setData(const char*, int, int, bool);
template <>
KQ_EXPORT void KQDBCompositeType<std::string, 6>::setString() const;
template <>
KQ_EXPORT bool KQDBCompositeType<KQTIMESTAMP_STRUCT, 5>::setData(const char*, int, int, bool);
template <>
KQ_EXPORT void KQDBCompositeType<KQTIMESTAMP_STRUCT, 5>::setString() const;

class KQ_EXPORT KQDB_string : public KQDBCompositeType<std::string, 6> {
 public:
  KQDB_string() = default;
  explicit KQDB_string(const std::string& value) : KQDBCompositeType(value) {}
  explicit KQDB_string(const char* value) : KQDBCompositeType(std::string(value != nullptr ? value : "")) {}

  void clearMemoryOnNULL() override { m_data = ""; }
};

class KQ_EXPORT KQDB_datetime : public KQDBCompositeType<KQTIMESTAMP_STRUCT, 5> {
 public:
  KQDB_datetime() = default;
};
