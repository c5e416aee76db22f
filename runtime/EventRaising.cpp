// Reading the argument-type tokens and their arguments into an event, then raising it by kind.
#include "runtime/EventRaising.h"

#include <cctype>
#include <string_view>

namespace {

void appendTypedArguments(EvEvent& event, const char* argumentTypes, va_list arguments) {
  if (argumentTypes == nullptr) return;
  const char* at = argumentTypes;
  for (;;) {
    while (*at != '\0' && std::isspace(static_cast<unsigned char>(*at))) ++at;
    if (*at == '\0') return;
    const char* start = at;
    while (*at != '\0' && !std::isspace(static_cast<unsigned char>(*at))) ++at;
    std::string_view token(start, static_cast<std::size_t>(at - start));
    if (token == "%d") {
      // A variadic int is read as int, then widened to long so the signed 64-bit operator takes
      // it.
      event << static_cast<long>(va_arg(arguments, int));
    } else if (token == "%s") {
      const char* text = va_arg(arguments, const char*);
      event << (text != nullptr ? text : "(null)");
    }
  }
}

void raiseByKind(EvEvent& event, int kind, long eventId) {
  // Example: an id of 0x100000005 becomes 5. Arguments are already appended by the time kind is
  // checked, so any other kind leaves them on the event without raising it.
  int id = platformEventId(static_cast<unsigned long>(eventId));
  if (kind == 1)
    event.InfoEvent(id, -1, 0);
  else if (kind == 2)
    event.CriticalEvent(id, -1, 0);
}

}  // namespace

void raiseWithTypedArguments(EvEvent& event, int kind, long eventId, const char* argumentTypes, va_list arguments) {
  appendTypedArguments(event, argumentTypes, arguments);
  raiseByKind(event, kind, eventId);
}
