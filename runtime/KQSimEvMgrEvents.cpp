// The event members of KQSimEvMgr: events on the external handle, mirrored as localised texts
// on the debug channel. A handle that is not ready only suppresses the event, never the text.
#include <cstdarg>

#include "runtime/EventRaising.h"
#include "runtime/KQSimEvMgr.h"

void KQSimEvMgr::raiseOnHandle(simEvType type, unsigned long id) {
  // Only type 1 gives an info event; every other value, including the 2 the error handlers pass,
  // gives a minor event.
  if (type == 1)
    eventHandle_->InfoEvent(platformEventId(id), -1, 0);
  else
    eventHandle_->MinorEvent(platformEventId(id), -1, 0);
}

const char* KQSimEvMgr::messageText(unsigned long id) {
  return debugChannel_.evPrintf(id, textBuffer_, sizeof textBuffer_, 0);
}

void KQSimEvMgr::eventHandler(simEvType type, unsigned long id, char* text) {
  if (handleReady()) {
    // The text is streamed onto the handle before the event is raised; with no ready handle
    // neither happens, but the debug text below is still produced.
    if (text != nullptr) *eventHandle_ << text;
    raiseOnHandle(type, id);
  }
  // With a text, the message is localised with it as its argument; without one, the message's bare
  // text is used.
  if (debug_) debugLine(text != nullptr ? localisedText(id, text) : messageText(id));
}

void KQSimEvMgr::eventHandlerError(unsigned long id) {
  // An id of 0 raises no event but still puts its message text on the debug channel.
  if (handleReady() && id != 0) raiseOnHandle(2, id);
  if (debug_) debugLine(messageText(id));
}

void KQSimEvMgr::eventHandlerError(unsigned long id, unsigned long n) {
  if (handleReady()) {
    *eventHandle_ << n;
    raiseOnHandle(2, id);
  }
  if (debug_) debugLine(localisedText(id, n));
}

void KQSimEvMgr::eventHandlerError(simEvType type, unsigned long id, const char* text, unsigned long n) {
  if (handleReady()) {
    if (text != nullptr) *eventHandle_ << text;
    // An n of 0 counts as absent: it is neither streamed nor passed to the localised text.
    if (n != 0) *eventHandle_ << n;
    raiseOnHandle(type, id);
  }
  if (!debug_) return;
  // One of four texts is chosen by which arguments are present, e.g. a null text with n 5 gives
  // localisedText(id, 5).
  if (text != nullptr && n != 0)
    debugLine(localisedText(id, text, n));
  else if (text != nullptr)
    debugLine(localisedText(id, text));
  else if (n != 0)
    debugLine(localisedText(id, n));
  else
    debugLine(messageText(id));
}

void KQSimEvMgr::eventHandlerErrorDebug(unsigned long id) {
  if (debug_) debugLine(messageText(id));
}

// Unlike the handlers above, both eventHandlerDb overloads write their text whatever the debug
// flag is.
void KQSimEvMgr::eventHandlerDb(unsigned long id, const char* text) { debugLine(localisedText(id, text)); }

void KQSimEvMgr::eventHandlerDb(unsigned long id, const char* text, unsigned long n) {
  // The arguments reach the message as n first and text second, the reverse of the parameter
  // order.
  debugLine(localisedText(id, n, text));
}

void KQSimEvMgr::eventStartApp(const char* app) {
  debugChannel_.Debug(app, "%s", localisedText(0x400000f, app));
  debugOff();
  debugOn();
}

void KQSimEvMgr::eventEndApp(char*) {
  debugOff();
  debugOn();
}

void KQSimEvMgr::eventFailedApp(char* app, unsigned long error) {
  debugChannel_.Debug(app, "%s", localisedText(0x4000011, app, error));
}

void KQSimEvMgr::terminate() { EvEvent::terminate(); }

void KQSimEvMgr::logEvent(long eventId, int severity, const char* argumentTypes, ...) {
  EvEvent event;
  // The current focus is applied again before the event is raised.
  setFocus(getFocus());
  va_list arguments;
  va_start(arguments, argumentTypes);
  // The argument list is read by the same routine SendEventToGUI uses, so argumentTypes follows
  // its "%d"/"%s" rules.
  raiseWithTypedArguments(event, severity, eventId, argumentTypes, arguments);
  va_end(arguments);
}
