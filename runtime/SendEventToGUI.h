#pragma once
// The system's exported call for raising one platform event with typed arguments.
#include "runtime/KQExport.h"

// Raises one event built from a small list of argument types: each blank-separated "%d" takes
// the next argument as an int, each "%s" the next argument as a text; any other token is
// skipped. kind 1 raises an info event, 2 a critical event, any other value nothing. The event
// id is the low 32 bits of eventId.
KQ_EXPORT void SendEventToGUI(const unsigned long& localeId, const long& eventId, int kind, const char* argumentTypes,
                              ...)
    __attribute__((format(printf, 4, 5)));
