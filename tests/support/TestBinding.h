#pragma once
// A hand-written binding in the shape of the generated ones, for testing the database layer:
// a wrapper over DBtable that embeds a row structure, describes itself and registers with its
// transaction the way every generated wrapper's constructor does.
#include <cstdint>

#include "platform/DBtable.h"
#include "platform/DBtran.h"

template <typename Row>
class TestBinding : public DBtable {
 public:
  TestBinding(DBtran* tran, const char* sqlName, int kind, const char* columnList, const char* definition,
              const char* identity = "")
      : DBtable(sqlName, 0, tran), m_definition(definition) {
    m_kind = kind;
    m_columnList = columnList;
    if (kind == DB_KIND_TABLE) {
      m_identityName = identity;
      m_identityPtr = *identity != '\0' ? &m_row : nullptr;
      m_identityExtra = 0;
    } else {
      m_identityPtr = nullptr;
    }
    m_description = std::string(kind == DB_KIND_TABLE ? "Table " : kind == DB_KIND_PROCEDURE ? "Procedure " : "Cursor ") +
                    sqlName;
    dataBindClearFirstTime();
    setExtIndicatorArray(m_indicators);
    DBCriticalSection.Lock();
    if (m_tran != nullptr) {
      try {
        m_tran->addObject(this);
      } catch (...) {
        log_error(__FILE__, __LINE__, "TestBinding Constructor [0x%08x], caught an exception",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
      }
    }
    DBCriticalSection.Unlock();
  }
  ~TestBinding() override {
    if (m_kind == DB_KIND_TABLE) dataBindClear();
  }

  Row* getDataPtr() { return &m_row; }
  const long long* indicators() const { return m_indicators; }
  void markInputsBound() { m_inputsBound = true; }

 private:
  void dataBindClearFirstTime() { bindRow(&m_row, m_definition); }
  void dataBindClear() { unbindRow(); }

  const char* m_definition;
  Row m_row;
  long long m_indicators[16] = {};
};
