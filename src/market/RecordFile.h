// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only data file read by positioned reads: no buffering, no seek state. Price and indicator
// files are read this way, a window's run of records in one read.

#include <cstddef>
#include <cstdint>
#include <string>

namespace candora {

class RecordFile {
public:
  // Opens for reading; throws FileError naming the file when it cannot be opened.
  explicit RecordFile(const std::string& fileName);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Reads exactly `size` bytes at `offset`; throws FileError ("read beyond end of file") when
  // the file ends before them.
  void readAt(int64_t offset, void* buffer, std::size_t size) const;
  // Reads up to `size` bytes at `offset`, fewer only where the file ends; returns how many.
  std::size_t readUpTo(int64_t offset, void* buffer, std::size_t size) const;
  int64_t size() const;
  // The error of a read that met the end of the file at `offset`.
  [[noreturn]] void throwBeyondEnd(int64_t offset) const;

  const std::string& fileName() const { return fileName_; }

private:
  std::string fileName_;
  int fd_ = -1;
};

// Opens a file for reading and returns its descriptor, refusing anything but a regular file: a
// named pipe would block the program before any window shows, a device would never end. Throws
// FileError naming the file and what it is.
int openRegularFile(const std::string& fileName);

// The whole file, for readers that decode it at once after checking its size against its header.
// Throws FileError naming the file.
std::string readWholeFile(const std::string& fileName);

// Little-endian 32-bit fields of a record buffer.
inline int32_t readInt32LE(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

inline void writeInt32LE(unsigned char* p, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  p[0] = static_cast<unsigned char>(u);
  p[1] = static_cast<unsigned char>(u >> 8);
  p[2] = static_cast<unsigned char>(u >> 16);
  p[3] = static_cast<unsigned char>(u >> 24);
}

}  // namespace candora
