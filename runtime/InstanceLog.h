#pragma once
// Pieces shared by the log managers that write into the focused installation instance's log
// directory (KQDqvEvMgr, KQSimEvMgr).
#include <string>

#include "platform/EvDebug.h"

// Default and fallback file name of these managers.
constexpr const char* kInstanceLogName = "KqSimInstall";
// Directory of these managers' log when no instance is in focus, and of their fallback file.
constexpr const char* kInstanceFallbackDirectory = "/tmp";
// Written in place of the machine name when it cannot be read.
constexpr const char* kUnknownHostName = "TrovServe";

// The log path for a directory and a file name, each taken only when neither null nor empty.
// Both taken: directory + "/" + name. Otherwise the directory is the given one, else the focused
// instance's log directory, else kInstanceFallbackDirectory; the name is the given one, else
// kInstanceLogName.
std::string instanceLogPath(const char* dir, const char* fileName);

// The machine name, or kUnknownHostName when the platform cannot tell.
std::string machineHostName();

// Binds log to the named platform debug log through file when an instance is in focus; true
// then, and the manager writes to the debug log from now on. A binding the platform refuses
// counts as made: the lines then go to the platform's default debug log.
bool bindInstanceDebugLog(EvDebug& log, EvDebugFileInstance& file, const char* logName);
