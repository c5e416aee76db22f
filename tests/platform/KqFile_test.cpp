// The one open of every file the system and the platform write: regular files only, never
// through a link, never waiting on a FIFO.
#include "platform/KqFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ChildRun.h"
#include "support/PlantedPath.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each way of opening, reduced to: did it open, and what ends up in the file after "line\n"
// is written through what it opened.
struct Opener {
  const char* name;
  bool (*writeLine)(const char* path);
};

bool writeThroughDescriptor(const char* path) {
  int fd = kqfile::openForAppend(path);
  if (fd < 0) return false;
  bool written = write(fd, "line\n", 5) == 5;
  close(fd);
  return written;
}

bool writeThroughStream(FILE* stream) {
  if (stream == nullptr) return false;
  bool written = fputs("line\n", stream) >= 0;
  return fclose(stream) == 0 && written;
}

const Opener kOpeners[] = {
    {"openForAppend", writeThroughDescriptor},
    {"openStreamForAppend", [](const char* path) { return writeThroughStream(kqfile::openStreamForAppend(path)); }},
    {"createStream", [](const char* path) { return writeThroughStream(kqfile::createStream(path)); }},
};

}  // namespace

TEST(KqFile, RefusesAnythingButARegularFileWithoutWritingThroughOrWaiting) {
  for (const Opener& opener : kOpeners) {
    for (Planted kind : allPlantedKinds()) {
      SCOPED_TRACE(std::string(opener.name) + " on a " + plantedName(kind));
      TempDir dir;
      fs::path path = dir.path() / "file.log";
      PlantedPath planted(kind, path, dir.path());
      std::optional<int> opened = runInChild([&] { return opener.writeLine(path.c_str()) ? 1 : 0; });
      EXPECT_EQ(opened, 0) << "nothing: the open did not return; 1: it opened what is not a regular file";
      EXPECT_TRUE(planted.untouched());
    }
  }
}

TEST(KqFile, AppendsToARegularFileAndCreatesAMissingOneWithMode0640) {
  mode_t previous = umask(022);
  for (const Opener& opener : kOpeners) {
    SCOPED_TRACE(opener.name);
    TempDir dir;
    fs::path existing = dir.path() / "existing.log";
    std::ofstream(existing) << "before\n";
    fs::path missing = dir.path() / "missing.log";
    ASSERT_TRUE(opener.writeLine(existing.c_str()));
    ASSERT_TRUE(opener.writeLine(missing.c_str()));
    bool appends = std::string(opener.name) != "createStream";
    EXPECT_EQ(readFile(existing), appends ? "before\nline\n" : "line\n");
    EXPECT_EQ(readFile(missing), "line\n");
    struct stat info {};
    ASSERT_EQ(stat(missing.c_str(), &info), 0);
    // Log files are kept from other users; the scripts get what fopen would give them.
    EXPECT_EQ(info.st_mode & 0777, appends ? 0640u : 0644u);
  }
  umask(previous);
}

TEST(KqFile, TheDescriptorIsCloseOnExecAndBlocksAgain) {
  TempDir dir;
  int fd = kqfile::openForAppend((dir.path() / "a.log").c_str());
  ASSERT_GE(fd, 0);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  int flags = fcntl(fd, F_GETFL);
  EXPECT_NE(flags & O_APPEND, 0);
  EXPECT_EQ(flags & O_NONBLOCK, 0);
  close(fd);
  EXPECT_EQ(kqfile::openForAppend(nullptr), -1);
}
