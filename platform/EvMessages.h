#pragma once
// The platform's localised message texts, filled with typed arguments.
#include <cstddef>
#include <initializer_list>

// One argument of a localised text, kept with its type so that it is never read as anything
// else. Only integers and texts convert; any other type does not compile.
class EvTextArgument {
 public:
  enum class Kind { Signed, Unsigned, Text };

  EvTextArgument(int value) : kind_(Kind::Signed), signed_(value) {}
  EvTextArgument(long value) : kind_(Kind::Signed), signed_(value) {}
  EvTextArgument(long long value) : kind_(Kind::Signed), signed_(value) {}
  EvTextArgument(unsigned value) : kind_(Kind::Unsigned), unsigned_(value) {}
  EvTextArgument(unsigned long value) : kind_(Kind::Unsigned), unsigned_(value) {}
  EvTextArgument(unsigned long long value) : kind_(Kind::Unsigned), unsigned_(value) {}
  EvTextArgument(const char* text) : kind_(Kind::Text), text_(text) {}

  Kind kind() const { return kind_; }
  long long signedValue() const { return signed_; }
  unsigned long long unsignedValue() const { return unsigned_; }
  const char* text() const { return text_; }

 private:
  Kind kind_;
  long long signed_ = 0;
  unsigned long long unsigned_ = 0;
  const char* text_ = nullptr;
};

// Writes message id's text into buffer (size bytes including the terminator; a longer text is
// cut) and returns buffer; null when buffer is null or size is 0. In the catalogue text, "%1" to
// "%9" stand for the arguments in order (integers in decimal, a null text as "(null)") and "%%"
// for "%"; a placeholder without its argument stays as written. An id outside the catalogue gives
// "Message 0x<id>" followed by each argument in brackets. flags is accepted for the callers'
// form (they pass 0).
char* EvFormatLocText(unsigned long id, char* buffer, std::size_t size, int flags,
                      std::initializer_list<EvTextArgument> arguments);

// Message id's localised text with the arguments; see EvFormatLocText.
template <typename... Arguments>
char* EvGetLocText(unsigned long id, char* buffer, std::size_t size, int flags, const Arguments&... arguments) {
  return EvFormatLocText(id, buffer, size, flags, {EvTextArgument(arguments)...});
}
