#pragma once
// What a bound database object declares about itself: the one description from which its row
// metadata (KQRowMeta.h) and its wrapper (KQBinding.h) are built. A binding header writes its
// row structure, one KQBindingDecl and two one-line classes; see KQBinding.h.
#include <cstddef>
#include <span>

#include "Db/DB_DATETIME.h"
#include "platform/DBtable.h"

// One foreign key: column -> referencedTable.referencedColumn.
struct KQForeignKey {
  const char* column;
  const char* referencedTable;
  const char* referencedColumn;
};

struct KQBindingDecl {
  DBobjectKind kind;
  // Class-wide name of the row metadata and the description's name; the wrapper's class name.
  const char* className;
  // Name of the database object given to DBtable (may differ in case from the class name).
  const char* sqlName;
  // One token per column, each followed by '|': i, b, x, f, t, sN, s, uN, u.
  const char* definition;
  // The column names in column order joined by ", ".
  const char* columns;
  // Tables: primary-key column names in key order joined by ", "; "" without a key.
  const char* primaryKey = "";
  // Tables: the serial column ("" for none); the wrapper's identity pointer is set with it.
  const char* serialColumn = "";
  // Tables: the identity column name given to DBtable ("" for none).
  const char* identity = "";
  // Tables: the order-by text ("" for none).
  const char* orderBy = "";
  // In generated order; of two keys to one table the later one is what the class keeps.
  std::span<const KQForeignKey> foreignKeys = {};
  // Tables: the dotted version text; procedures: the 20-digit version; cursors: "".
  const char* version = "";
  // Where the constructor's registration failure is reported from.
  const char* header;
  int line;
  // Bytes the database layer keeps between the row structure and the indicator array.
  size_t spareBytes = 0;
};

// Compile-time reading of the declaration texts, for the checks and sizes in KQBinding.h.
namespace kqbind {

constexpr size_t textLength(const char* text) {
  size_t n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

constexpr size_t tokenCount(const char* definition) {
  size_t n = 0;
  for (const char* p = definition; *p != '\0'; ++p) n += *p == '|';
  return n;
}

// Entries of a ", "-joined list; 0 for "".
constexpr size_t listCount(const char* list) {
  if (*list == '\0') return 0;
  size_t n = 1;
  for (const char* p = list; *p != '\0'; ++p) n += *p == ',';
  return n;
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A text column without a size: the row holds an owned heap text.
constexpr bool ownsText(const char* definition) {
  for (const char* p = definition; *p != '\0'; ++p) {
    if ((*p == 's' || *p == 'u') && !isDigit(p[1])) return true;
  }
  return false;
}

// Size of the row structure that the definition describes: every member at its natural
// alignment, the whole rounded up to the largest alignment. 0 for a token it does not know.
constexpr size_t rowSize(const char* definition) {
  size_t offset = 0;
  size_t largest = 1;
  const char* p = definition;
  while (*p != '\0') {
    char token = *p++;
    size_t size = 0;
    size_t align = 1;
    size_t buffer = 0;
    while (isDigit(*p)) buffer = buffer * 10 + static_cast<size_t>(*p++ - '0');
    switch (token) {
      case 'i': size = align = sizeof(int); break;
      case 'b':
      case 'x': size = align = sizeof(long long); break;
      case 'f': size = align = sizeof(float); break;
      case 't':
        size = sizeof(DB_DATETIME);
        align = alignof(DB_DATETIME);
        break;
      case 's':
      case 'u':
        if (buffer > 0) {
          size = buffer;
        } else {
          size = align = sizeof(char*);
        }
        break;
      default: return 0;
    }
    if (*p++ != '|') return 0;
    offset = (offset + align - 1) / align * align + size;
    if (align > largest) largest = align;
  }
  return (offset + largest - 1) / largest * largest;
}

}  // namespace kqbind
