#pragma once
#include <cstdio>

// Opens a log file for appending the way every log manager of the system does. The log
// directories are shared (the default one is /tmp), so a symbolic link planted at the path is
// never followed: it counts as a file that cannot be opened. Returns null when it cannot open.
FILE* openLogFileForAppend(const char* path);
