#pragma once
// Raising a platform event from a list of argument types, shared by SendEventToGUI and
// KQSimEvMgr::logEvent.
#include <cstdarg>
#include <cstdint>

#include "platform/EvEvent.h"

// The event id the platform is given: the low 32 bits of the caller's id.
inline int platformEventId(unsigned long id) { return static_cast<int>(static_cast<std::uint32_t>(id)); }

// Appends one argument to the event for each token of argumentTypes (tokens are runs of characters
// between white space) that is exactly "%d" (the next argument, an int, as a signed 64-bit
// argument) or exactly "%s" (the next argument, a text, "(null)" when null). Every other token
// is skipped and takes no argument. Then raises an info event for kind 1 and a critical event
// for kind 2, with -1 and 0; any other kind raises nothing.
void raiseWithTypedArguments(EvEvent& event, int kind, long eventId, const char* argumentTypes, va_list arguments);

