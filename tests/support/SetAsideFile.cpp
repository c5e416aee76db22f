/*
 * Moves a file aside under a fixed suffix and puts it back on destruction; filesystem errors are
 * ignored both ways.
 */
#include "support/SetAsideFile.h"

namespace fs = std::filesystem;

SetAsideFile::SetAsideFile(fs::path file) : file_(std::move(file)), saved_(file_.string() + ".kqtest-saved") {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(file_))) fs::rename(file_, saved_, ec);
}

SetAsideFile::~SetAsideFile() {
  std::error_code ec;
  fs::remove_all(file_, ec);
  if (fs::exists(fs::symlink_status(saved_))) fs::rename(saved_, file_, ec);
}
