#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Length of a log line's local time stamp, "YYYY/MM/DD HH:MM:SS".
constexpr std::size_t kTimeStampLength = 19;

// True when text is exactly a local time stamp of a log line.
bool isTimeStamp(std::string_view text);

// This process's id and the calling thread's id as the system's log managers write them:
// "pid tid", both the low 32 bits printed as signed decimals.
std::string ownIds();

// The name the log managers write after the function: the machine's name, "TrovServe" when the
// platform cannot tell.
std::string machineName();

// The part of a log line after its stamp (local time, process id, thread id, each id a signed
// decimal followed by one blank); "<no stamp>" when the line does not start that way.
std::string afterStamp(const std::string& line);

// The messages of the generator driver's lines in a log ("... PopulateAppConf::populate Event
// Critical <message>"); a line of another kind is kept whole.
std::vector<std::string> driverMessages(const std::filesystem::path& log);
