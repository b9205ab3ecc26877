// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include "Messages.h"

namespace candora::fuzz {

namespace {

// Owns one folder per process, made by mkdtemp so that parallel fuzzing jobs never share files.
// Its destructor removes the folder with everything in it, and its constructor also installs a
// message handler that drops every message.
class Scratch {
public:
  Scratch() {
    // A run writes its input thousands of times a second: memory-backed when the machine has it.
    std::error_code ec;
    // The error_code keeps the probe from throwing. A missing or unwritable /dev/shm falls back to
    // the system temp folder.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "candora-fuzz-XXXXXX").string();
    // mkdtemp fills in the six Xs in place, so afterwards pattern holds the new folder's path.
    if (!::mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    setMessageHandler([](const Message&) {});
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& folder() const { return folder_; }

private:
  std::filesystem::path folder_;
};

const Scratch& scratch() {
  static const Scratch instance;
  return instance;
}

}  // namespace

std::string scratchFile(const std::string& name) { return (scratch().folder() / name).string(); }

std::string writeScratchFile(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = scratchFile(name);
  // Truncating matters: without it, a shorter input would leave the tail of the previous one in
  // the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
  return path;
}

}  // namespace candora::fuzz
