#pragma once
#include <string>
#include <string_view>

// Length of a log line's local time stamp, "YYYY/MM/DD HH:MM:SS".
constexpr std::size_t kTimeStampLength = 19;

// True when text is exactly a local time stamp of a log line.
bool isTimeStamp(std::string_view text);

// This process's id and the calling thread's id as the system's log managers write them:
// "pid tid", both the low 32 bits printed as signed decimals.
std::string ownIds();
