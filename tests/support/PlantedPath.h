#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// What someone else can leave at the path of a file the system writes: the system must neither
// write through it nor block on it.
enum class Planted {
  LinkToVictim,    // a symbolic link to a file that is not the system's to write
  DanglingLink,    // a symbolic link to a name that does not exist
  Fifo,            // a FIFO nobody reads: opening it for writing would wait forever
  FifoWithReader,  // a FIFO a reader holds open: anything written would reach the reader
  Directory,       // an empty directory
};

const std::vector<Planted>& allPlantedKinds();
std::string plantedName(Planted kind);

// Plants kind at path; the victim file and the dangling link's target live in scratch (which
// must exist). The reader of a FifoWithReader stays open for the object's life.
class PlantedPath {
 public:
  PlantedPath(Planted kind, std::filesystem::path path, const std::filesystem::path& scratch);
  ~PlantedPath();
  PlantedPath(const PlantedPath&) = delete;
  PlantedPath& operator=(const PlantedPath&) = delete;

  // Still what was planted, and nothing reached through it: the victim unchanged, the dangling
  // target still missing, nothing in the FIFO, the directory still empty.
  ::testing::AssertionResult untouched() const;

 private:
  Planted kind_;
  std::filesystem::path path_;
  std::filesystem::path target_;
  int reader_ = -1;
};
