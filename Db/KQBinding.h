#pragma once
// The generated binding of one database object (table, stored procedure or cursor): a wrapper
// over DBtable that embeds the row structure, creates the row metadata in bound mode, tells its
// DBtable part what the object looks like and registers with its transaction.
//
// A binding header declares, in this order:
//
//   struct KQ_EXPORT Name_t { ...one member per column, in column order... };
//   class Name_t2;
//   struct KQ_EXPORT Name_binding {  // exported, so the class members are one per process
//     using Row = Name_t;
//     using Meta = Name_t2;
//     static constexpr KQForeignKey foreignKeys[] = {{"column", "Table", "id"}};  // if any
//     static constexpr KQBindingDecl decl{.kind = DB_KIND_TABLE, .className = "Name", ...};
//   };
//   class KQ_EXPORT Name_t2 : public KQRowMeta<Name_binding> {};
//   class KQ_EXPORT Name : public KQBinding<Name_binding> {
//    public:
//     explicit Name(DBtran* tran) : KQBinding(tran) {}
//     // procedures: setValues(...) { setProcedureInputs(...); }
//     //             setKQDBValues(KQDBInt*...) { bindProcedureInputs(...); }
//     // cursors:    setValues(...) { checks; formatBatch(batch, ...); }
//   };
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "Db/KQBindingDecl.h"
#include "Db/KQRowMeta.h"
#include "platform/DBtable.h"
#include "platform/DBtran.h"
#include "platform/KqString.h"
#include "runtime/KQExport.h"

namespace kqbind {

// Holds the database layer's critical section for its scope: no way out leaves it locked.
class SectionHold {
 public:
  explicit SectionHold(FXCriticalSection& section) : m_section(section) { m_section.Lock(); }
  ~SectionHold() { m_section.Unlock(); }
  SectionHold(const SectionHold&) = delete;
  SectionHold& operator=(const SectionHold&) = delete;

 private:
  FXCriticalSection& m_section;
};

// "<class> Constructor [0x%08x], caught an exception", made once at compile time so that the
// failure path allocates nothing.
template <class B>
struct FailureFormat {
  static constexpr char kSuffix[] = " Constructor [0x%08x], caught an exception";
  static constexpr size_t kNameLength = textLength(B::decl.className);
  static constexpr std::array<char, kNameLength + sizeof kSuffix> text = [] {
    std::array<char, kNameLength + sizeof kSuffix> out{};
    for (size_t i = 0; i < kNameLength; ++i) out[i] = B::decl.className[i];
    for (size_t i = 0; i < sizeof kSuffix; ++i) out[kNameLength + i] = kSuffix[i];
    return out;
  }();
};

// Procedure inputs: the value object, the values-clause format and the room each one takes.
template <class T>
struct ProcedureInput;
template <>
struct ProcedureInput<int> {
  using Value = KQDBInt;
  static constexpr const char* format = "%d";
  static constexpr unsigned long room = 14;
};
template <>
struct ProcedureInput<long long> {
  using Value = KQDBInt64;
  static constexpr const char* format = "%lld";
  static constexpr unsigned long room = 26;
};

// Room a cursor input takes in its batch.
inline unsigned long batchInputLength(int) { return 12; }
inline unsigned long batchInputLength(const char* text) { return text != nullptr ? std::strlen(text) : 0; }

}  // namespace kqbind

template <class B>
class KQ_EXPORT KQBinding : public DBtable {
 public:
  using Row = typename B::Row;
  using Meta = typename B::Meta;
  static constexpr size_t kColumnCount = kqbind::tokenCount(B::decl.definition);

  // flag: DBtable's second argument; one family lets its host choose it, all others pass 0.
  explicit KQBinding(DBtran* tran, int flag = 0) : DBtable(B::decl.sqlName, flag, tran) {
    static_assert(std::is_standard_layout_v<Row> && sizeof(Row) == kqbind::rowSize(B::decl.definition),
                  "the row structure holds exactly the members of the definition, in order");
    static_assert(!kqbind::ownsText(B::decl.definition) ||
                      (!std::is_copy_constructible_v<Row> && !std::is_copy_assignable_v<Row>),
                  "a row that owns heap texts must not be copied member by member");
    static_assert(B::decl.kind != DB_KIND_PROCEDURE || kqbind::textLength(B::decl.version) == 20,
                  "a procedure's version is 20 digits");

    m_kind = B::decl.kind;
    m_columnList = B::decl.columns;
    if constexpr (B::decl.kind == DB_KIND_TABLE) {
      m_tableVersion = B::decl.version;
      m_identityName = B::decl.identity;
      m_identityPtr = *B::decl.serialColumn != '\0' ? &m_row : nullptr;
      m_identityExtra = 0;
    } else {
      m_identityName.clear();
      m_identityPtr = nullptr;
    }
    m_description = descriptionPrefix() + std::string(B::decl.className);
    if constexpr (B::decl.kind == DB_KIND_TABLE) setOrderBy(B::decl.orderBy);
    dataBindClearFirstTime();
    setExtIndicatorArray(m_indicators);

    // Owned here until the constructor completes, so that a throw before then frees it.
    std::unique_ptr<Meta> meta;
    if (DBtable::b_newDBBase) meta = std::make_unique<Meta>();
    m_rowMeta = meta.get();
    if constexpr (B::decl.kind == DB_KIND_PROCEDURE) strcpy_s(m_procVersion, sizeof m_procVersion, B::decl.version);

    {
      kqbind::SectionHold hold(DBtable::DBCriticalSection);
      if (m_tran != nullptr) {
        try {
          m_tran->addObject(this);
        } catch (...) {
          log_error(B::decl.header, B::decl.line, kqbind::FailureFormat<B>::text.data(),
                    static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
        }
      }
    }
    meta.release();
  }

  ~KQBinding() override {
    if constexpr (B::decl.kind == DB_KIND_TABLE) dataBindClear();
    delete m_rowMeta;
    m_rowMeta = nullptr;
  }

  Row* getDataPtr() { return &m_row; }

 protected:
  void dataBindClearFirstTime() { bindRow(&m_row, B::decl.definition); }
  void dataBindClear() { unbindRow(); }

  // Procedures. Bound mode: one value object per input, in input order, handed to the database
  // layer; text mode: the inputs as a values clause ("%d,%d" for two ints).
  template <class... T>
  void setProcedureInputs(T... inputs) {
    static_assert(B::decl.kind == DB_KIND_PROCEDURE);
    if (DBtable::b_newDBBase) {
      auto values = std::make_tuple(std::make_unique<typename kqbind::ProcedureInput<T>::Value>(inputs)...);
      std::apply([this](auto&... value) { bindProcedureInputs(value.release()...); }, values);
      m_inputsBound = true;
      return;
    }
    constexpr unsigned long estimate =
        (kqbind::ProcedureInput<T>::room + ... + 0UL) + (sizeof...(T) > 0 ? sizeof...(T) - 1 : 0);
    if constexpr (estimate != 0) {
      std::string format;
      auto append = [&format](const char* one) {
        if (!format.empty()) format += ',';
        format += one;
      };
      (append(kqbind::ProcedureInput<T>::format), ...);
      valuesClauseCheck(estimate);
      CallDBsprintfWrapper(format.c_str(), inputs...);
    }
  }

  // Procedures: replaces the bound inputs with the given value objects, in order.
  template <class... V>
  void bindProcedureInputs(V*... values) {
    ClearBoundInputs();
    (BindInput(values), ...);
  }

  // Cursors: the batch with its inputs formatted in, whatever the mode. Text inputs must have
  // passed the family's own check before they come here.
  template <class... T>
  void formatBatch(const char* batch, T... inputs) {
    static_assert(B::decl.kind == DB_KIND_CURSOR);
    unsigned long estimate = 2 * (std::strlen(batch) + (kqbind::batchInputLength(inputs) + ... + 0UL));
    querySizeCheck(estimate, false);
    CallDBsprintfWrapper(batch, inputs...);
  }

  // Tables: the version text.
  const char* m_tableVersion = nullptr;
  Row m_row;
  [[no_unique_address]] std::array<char, B::decl.spareBytes> m_spare{};
  alignas(8) long long m_indicators[kColumnCount] = {};

 private:
  static const char* descriptionPrefix() {
    switch (B::decl.kind) {
      case DB_KIND_TABLE: return "Table ";
      case DB_KIND_PROCEDURE: return "Procedure ";
      default: return "Cursor ";
    }
  }
};
