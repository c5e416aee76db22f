/*
 * Plants things at a path where the system will write, and afterwards checks whether the system
 * wrote through them. The constructor creates a symbolic link to a victim file holding known text,
 * a link to a name that does not exist, a FIFO with or without an open reader, or an empty
 * directory. untouched() then checks that the path is still of the planted kind and that nothing
 * came through it.
 */
#include "support/PlantedPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The victim file's content; untouched() compares the file with it to see whether anything wrote
// through the link.
const char* const kVictimText = "not yours to write\n";

}  // namespace

const std::vector<Planted>& allPlantedKinds() {
  static const std::vector<Planted> kinds = {Planted::LinkToVictim, Planted::DanglingLink, Planted::Fifo,
                                             Planted::FifoWithReader, Planted::Directory};
  return kinds;
}

std::string plantedName(Planted kind) {
  switch (kind) {
    case Planted::LinkToVictim: return "link to a victim file";
    case Planted::DanglingLink: return "dangling link";
    case Planted::Fifo: return "FIFO";
    case Planted::FifoWithReader: return "FIFO with a reader";
    case Planted::Directory: return "directory";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

PlantedPath::PlantedPath(Planted kind, fs::path path, const fs::path& scratch) : kind_(kind), path_(std::move(path)) {
  switch (kind) {
    case Planted::LinkToVictim:
      target_ = scratch / "victim";
      std::ofstream(target_) << kVictimText;
      fs::create_symlink(target_, path_);
      break;
    case Planted::DanglingLink:
      target_ = scratch / "missing-target";
      fs::create_symlink(target_, path_);
      break;
    case Planted::Fifo:
    case Planted::FifoWithReader:
      // mkfifo failing throws, so no object exists without its FIFO.
      if (mkfifo(path_.c_str(), 0666) != 0) throw std::runtime_error("mkfifo " + path_.string());
      // O_NONBLOCK lets this open return at once although no writer exists yet; while the reader
      // stays open, a writer's open does not block and what it writes can be read back here.
      if (kind == Planted::FifoWithReader) reader_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      break;
    case Planted::Directory:
      fs::create_directory(path_);
      break;
  }
}

PlantedPath::~PlantedPath() {
  // Only a FifoWithReader has reader_ set; every other kind keeps -1 and closes nothing.
  if (reader_ >= 0) close(reader_);
}

::testing::AssertionResult PlantedPath::untouched() const {
  // symlink_status looks at the path itself rather than at what a link points to, so a link
  // replaced by a regular file is seen.
  fs::file_status status = fs::symlink_status(path_);
  switch (kind_) {
    case Planted::LinkToVictim:
      if (!fs::is_symlink(status)) return ::testing::AssertionFailure() << "the link was replaced";
      if (readFile(target_) != kVictimText) return ::testing::AssertionFailure() << "the victim was written";
      break;
    case Planted::DanglingLink:
      if (!fs::is_symlink(status)) return ::testing::AssertionFailure() << "the link was replaced";
      if (fs::exists(fs::symlink_status(target_))) return ::testing::AssertionFailure() << "the target was created";
      break;
    case Planted::Fifo:
    case Planted::FifoWithReader: {
      if (!fs::is_fifo(status)) return ::testing::AssertionFailure() << "the FIFO was replaced";
      char byte;
      // The read does not block: with nothing written it returns 0 or -1, so only a byte actually
      // written fails the check; a plain Fifo has no reader, and only its type is checked.
      if (reader_ >= 0 && read(reader_, &byte, 1) > 0)
        return ::testing::AssertionFailure() << "a line was written into the FIFO";
      break;
    }
    case Planted::Directory:
      if (!fs::is_directory(status)) return ::testing::AssertionFailure() << "the directory was replaced";
      if (!fs::is_empty(path_)) return ::testing::AssertionFailure() << "something was written into the directory";
      break;
  }
  return ::testing::AssertionSuccess();
}
