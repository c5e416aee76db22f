#pragma once
// One row line of a script, "(1, 'a b', -3)" and a line feed, built in a buffer and written with
// one call: formatting the rows with a format string took most of a generator run. Numbers are
// written in signed decimal and texts between single quotes, unchanged, as "%d"/"%lld" and
// "'%s'" would write them. The text step that runs before the scripts reach the database reads
// these lines exactly, so their format must not change.
#include <charconv>
#include <cstdio>
#include <cstring>

template <std::size_t Capacity>
class RowLine {
 public:
  RowLine() { buffer_[size_++] = '('; }

  RowLine& number(long long value) {
    separate();
    size_ = static_cast<std::size_t>(std::to_chars(buffer_ + size_, buffer_ + Capacity, value).ptr - buffer_);
    return *this;
  }

  // The text of a record field of N characters, read up to its terminator and never past it.
  template <std::size_t N>
  RowLine& text(const char (&field)[N]) {
    static_assert(N + 2 + 2 <= Capacity, "a field fits a line");
    separate();
    const std::size_t length = strnlen(field, N);
    buffer_[size_++] = '\'';
    memcpy(buffer_ + size_, field, length);
    size_ += length;
    buffer_[size_++] = '\'';
    return *this;
  }

  // Ends the line and writes it; a failed write stays in the stream's error flag.
  void writeTo(FILE* file) {
    buffer_[size_++] = ')';
    buffer_[size_++] = '\n';
    fwrite(buffer_, 1, size_, file);
  }

 private:
  void separate() {
    if (size_ > 1) {
      buffer_[size_++] = ',';
      buffer_[size_++] = ' ';
    }
  }

  char buffer_[Capacity];
  std::size_t size_ = 0;
};
