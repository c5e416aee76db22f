#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path with a trailing separator, as the generator expects its output directory.
  std::string withSlash() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// Creates directories nested below base so that their path with a final "/" is exactly length
// characters long, and returns that path (with the "/").
std::string makeDirectoryOfLength(const std::filesystem::path& base, std::size_t length);

std::string readFile(const std::filesystem::path& file);
// The file's lines without their line feeds.
std::vector<std::string> readLines(const std::filesystem::path& file);
