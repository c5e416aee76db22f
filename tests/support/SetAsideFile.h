#pragma once
#include <filesystem>

// Tests that must write a fixed name in the shared /tmp keep whatever a run left there: the
// file (or link) is moved aside on construction, and on destruction whatever the test left is
// removed and the original is put back.
class SetAsideFile {
 public:
  explicit SetAsideFile(std::filesystem::path file);
  ~SetAsideFile();
  SetAsideFile(const SetAsideFile&) = delete;
  SetAsideFile& operator=(const SetAsideFile&) = delete;

 private:
  std::filesystem::path file_;
  std::filesystem::path saved_;
};
