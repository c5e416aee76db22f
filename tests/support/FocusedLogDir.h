#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/KQPlatformInfo.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

// Focuses the process on an instance whose log directory is a fresh directory of its own, so
// tests running in parallel never share a file.
class FocusedLogDir : public ::testing::Test {
 public:
  void SetUp() override {
    kqstandin::registerInstance({"Instance001", dir_, 42, dir_ + "/db.sqlite"});
    KQPlatformInfo::setFocus("Instance001");
  }
  void TearDown() override { kqstandin::clearInstances(); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  static std::vector<std::string> readLines(const std::string& file) { return ::readLines(file); }

  static std::string afterStamp(const std::string& line) { return ::afterStamp(line); }

  // Names of the entries of the log directory.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The log directory, removed with the fixture after TearDown.
  TempDir logDir_;
  std::string dir_ = logDir_.path().string();
};
