// One event object per call, with the caller's locale, raised through EventRaising.
#include "runtime/SendEventToGUI.h"

#include <cstdarg>

#include "runtime/EventRaising.h"

void SendEventToGUI(const unsigned long& localeId, const long& eventId, int kind, const char* argumentTypes, ...) {
  EvEvent event;
  event.setLocaleId(localeId);
  va_list arguments;
  va_start(arguments, argumentTypes);
  raiseWithTypedArguments(event, kind, eventId, argumentTypes, arguments);
  va_end(arguments);
}
