/*
 * Gives tests a unique directory made by mkdtemp and removed recursively, builds nested
 * directories to an exact path length, and reads files back whole or as lines.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kqtest.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place in the string's buffer, so pattern becomes the created
  // path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string makeDirectoryOfLength(const std::filesystem::path& base, std::size_t length) {
  std::string path = base.string();
  while (path.size() + 1 < length) {
    std::size_t left = length - 1 - path.size();  // for "/" + name pieces
    std::size_t name = std::min<std::size_t>(200, left - 1);
    // Pieces are at most 200 characters. Example: a base of 10 and a length of 14 give left 3 and
    // name 2, a path of 13, and 14 with the final "/".
    if (left - (name + 1) == 1) --name;  // never leave room for a "/" alone
    path += "/" + std::string(name, 'd');
    std::filesystem::create_directory(path);
  }
  return path + "/";
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(readFile(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
