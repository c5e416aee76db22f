// Row copies from a source whose text member is not terminated: the copy reads no byte past
// that member. The source row ends right where readable memory ends, so a copy that read on
// would fault in any build, not only under AddressSanitizer.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "Db/Tbl/HJCounter.h"
#include "Db/TblCommon/simAllVedrumRel.h"

namespace {

// A Row placed at the very end of a readable page, with an unreadable page after it.
template <class Row>
class RowBeforeGuardPage {
 public:
  RowBeforeGuardPage() {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* map = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    memory_ = static_cast<char*>(map);
    mprotect(memory_ + page_, page_, PROT_NONE);
    row_ = new (memory_ + page_ - sizeof(Row)) Row();
  }
  ~RowBeforeGuardPage() {
    row_->~Row();
    munmap(memory_, 2 * page_);
  }
  Row& operator*() { return *row_; }

 private:
  std::size_t page_ = 0;
  char* memory_ = nullptr;
  Row* row_ = nullptr;
};

// Every byte of the row is non-zero, padding included, and the text fills its member to the
// last byte: no terminator anywhere in the row.
template <class Row, std::size_t N>
void fillWithoutTerminator(Row& row, char (Row::*text)[N]) {
  std::memset(static_cast<void*>(&row), 0x11, sizeof row);
  std::memset(row.*text, 'x', N);
}

template <class Row, std::size_t N, class Copy>
void expectCopyStopsAtTheMember(char (Row::*text)[N], Copy copy) {
  RowBeforeGuardPage<Row> source;
  fillWithoutTerminator(*source, text);
  const Row& copied = copy(*source);
  EXPECT_EQ(std::string(copied.*text), std::string(N - 1, 'x')) << "cut to what the member holds";
  EXPECT_EQ((copied.*text)[N - 1], '\0');
  EXPECT_EQ(copied.id, (*source).id);
}

TEST(UnterminatedRowTexts, TheCounterAndReleaseCopiesReadNoFurtherThanTheTextMember) {
  HJCounter_t counter;
  HJCounter table(nullptr);
  SimAllVedrumRel_t release;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"HJCounter_t assignment",
       [&] {
         expectCopyStopsAtTheMember(&HJCounter_t::name,
                                    [&](HJCounter_t& from) -> const HJCounter_t& { return counter = from; });
       }},
      {"HJCounter::setValues",
       [&] {
         expectCopyStopsAtTheMember(&HJCounter_t::name, [&](HJCounter_t& from) -> const HJCounter_t& {
           table.setValues(&from);
           return *table.getDataPtr();
         });
       }},
      {"SimAllVedrumRel_t assignment",
       [&] {
         expectCopyStopsAtTheMember(&SimAllVedrumRel_t::release,
                                    [&](SimAllVedrumRel_t& from) -> const SimAllVedrumRel_t& { return release = from; });
       }},
  };
  for (const auto& [copy, check] : cases) {
    SCOPED_TRACE(copy);
    check();
  }
}

}  // namespace
