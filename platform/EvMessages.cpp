// The message catalogue, in one language, and the filling of its placeholders.
#include "platform/EvMessages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/KqString.h"

namespace {

// One catalogue entry: a message id and its text, whose %1 to %9 are filled from the arguments.
struct Message {
  unsigned long id;
  const char* text;
};

// The catalogue, one language.
constexpr Message kCatalogue[] = {
    {0x400000F, "Application [%1] started."},
    {0x4000011, "Application [%1] failed with error [%2]."},
    {0x4000006, "Invalid arguments passed."},
    {0x100000A, "A database read failed."},
    {0x40001CE, "Could not tell whether client [%1] is a virtual node."},
    {0x40001CF, "Could not read the virtual nodes of physical node [%1]."},
    {0x40001D5, "Could not add the virtual-node map entry. %1"},
    {0x40001D6, "Could not remove the virtual-node map entries. %1"},
    {0x13000098, "Database error on table [%1]: %2"},
};

std::string argumentText(const EvTextArgument& argument) {
  switch (argument.kind()) {
    case EvTextArgument::Kind::Signed:
      return std::to_string(argument.signedValue());
    case EvTextArgument::Kind::Unsigned:
      return std::to_string(argument.unsignedValue());
    case EvTextArgument::Kind::Text:
      return argument.text() != nullptr ? argument.text() : "(null)";
  }
  return "";
}

// Only one digit after % is read, so "%12" is the first argument followed by "2". A placeholder
// without its argument, such as "%3" with two arguments, is copied as written. A lone "%" at the
// end is kept, since c[1] is then the terminator.
std::string fillPlaceholders(const char* text, std::initializer_list<EvTextArgument> arguments) {
  std::string result;
  for (const char* c = text; *c != '\0'; ++c) {
    if (c[0] == '%' && c[1] == '%') {
      result += '%';
      ++c;
    } else if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' &&
               static_cast<std::size_t>(c[1] - '1') < arguments.size()) {
      result += argumentText(arguments.begin()[c[1] - '1']);
      ++c;
    } else {
      result += *c;
    }
  }
  return result;
}

}  // namespace

// The scan covers the whole catalogue, so a later entry with the same id would win. Example: id
// 0x2A with arguments 7 and "x", not in the catalogue, gives "Message 0x0000002A [7] [x]".
char* EvFormatLocText(unsigned long id, char* buffer, std::size_t size, int,
                      std::initializer_list<EvTextArgument> arguments) {
  if (buffer == nullptr || size == 0) return nullptr;
  const char* catalogueText = nullptr;
  for (const Message& message : kCatalogue)
    if (message.id == id) catalogueText = message.text;
  std::string text;
  if (catalogueText != nullptr) {
    text = fillPlaceholders(catalogueText, arguments);
  } else {
    char head[32];
    snprintf(head, sizeof head, "Message 0x%08lX", id);
    text = head;
    for (const EvTextArgument& argument : arguments) text += " [" + argumentText(argument) + "]";
  }
  // strcpy_s cuts a text longer than size - 1 characters and still terminates buffer, so a cut
  // text is returned like a whole one.
  strcpy_s(buffer, size, text.c_str());
  return buffer;
}
