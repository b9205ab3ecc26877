#include "RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Errors.h"

namespace candora {

RecordFile::RecordFile(const std::string& fileName) : fileName_(fileName) {
  fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw FileError("Cannot open \"" + fileName + "\": " + std::strerror(errno));
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RecordFile::readUpTo(int64_t offset, void* buffer, std::size_t size) const {
  if (offset < 0) throwBeyondEnd(offset);
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("Cannot read \"" + fileName_ + "\": " + std::strerror(errno));
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void RecordFile::readAt(int64_t offset, void* buffer, std::size_t size) const {
  if (readUpTo(offset, buffer, size) < size) throwBeyondEnd(offset);
}

void RecordFile::throwBeyondEnd(int64_t offset) const {
  throw FileError("Read beyond end of file \"" + fileName_ + "\" at byte " + std::to_string(offset) +
                    ": the file is shorter than its header promises");
}

int64_t RecordFile::getSize() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw FileError("Cannot read \"" + fileName_ + "\": " + std::strerror(errno));
  return static_cast<int64_t>(st.st_size);
}

std::string readWholeFile(const std::string& fileName) {
  const RecordFile file(fileName);
  const int64_t size = file.getSize();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  bytes.resize(file.readUpTo(0, bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace candora
