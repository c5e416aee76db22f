#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/KQPlatformInfo.h"
#include "support/LogLines.h"

// Focuses the process on an instance whose log directory is a fresh directory of its own, so
// tests running in parallel never share a file.
class FocusedLogDir : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kqlogs-XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    dir_ = pattern;
    kqstandin::registerInstance({"Instance001", dir_, 42, dir_ + "/db.sqlite"});
    KQPlatformInfo::setFocus("Instance001");
  }
  void TearDown() override {
    kqstandin::clearInstances();
    std::filesystem::remove_all(dir_);
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  static std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The part of a log line after its stamp (local time, process id, thread id); "<no stamp>"
  // when the line does not start with one.
  static std::string afterStamp(const std::string& line) {
    // The stamp, one blank, then two decimal numbers, each followed by one blank.
    if (line.size() <= kTimeStampLength || !isTimeStamp(std::string_view(line).substr(0, kTimeStampLength)) ||
        line[kTimeStampLength] != ' ')
      return "<no stamp>";
    std::size_t at = kTimeStampLength + 1;
    for (int number = 0; number < 2; ++number) {
      std::size_t start = at;
      while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
      if (at == start || at >= line.size() || line[at] != ' ') return "<no stamp>";
      ++at;
    }
    return line.substr(at);
  }

  // Names of the entries of the log directory.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};
