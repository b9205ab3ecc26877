// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Errors.h"
#include "Translation.h"

namespace candora {

namespace {

std::string describeKind(mode_t mode) {
  // This gives the reason for the message when the opened path is not a regular file.
  if (S_ISDIR(mode)) return trText("RecordFile", "it is a folder");
  if (S_ISFIFO(mode)) return trText("RecordFile", "it is a named pipe");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return trText("RecordFile", "it is a device");
  if (S_ISSOCK(mode)) return trText("RecordFile", "it is a socket");
  return trText("RecordFile", "it is not a regular file");
}

// The system's words for errno, taken before anything else can change it.
[[noreturn]] void throwSystemError(const char* message, const std::string& fileName) {
  // strerror is read here, before trText or withArguments can touch errno.
  const std::string reason = std::strerror(errno);
  throw FileError(withArguments(trText("RecordFile", message), {fileName, reason}));
}

}  // namespace

int openRegularFile(const std::string& fileName) {
  // Without blocking, so that opening a named pipe returns at once and can be refused.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // The message key is passed untranslated; throwSystemError translates it with the file name and
  // the reason.
  if (fd < 0) throwSystemError(CANDORA_TR_NOOP("RecordFile", "Cannot open \"%1\": %2"), fileName);
  struct stat st {};
  // The descriptor is closed before the throw, so a refused path never leaks it.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const std::string why = ::fstat(fd, &st) != 0 ? std::strerror(errno) : describeKind(st.st_mode);
    ::close(fd);
    throw FileError(withArguments(trText("RecordFile", "Cannot read \"%1\": %2, not a file"), {fileName, why}));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

RecordFile::RecordFile(const std::string& fileName) : fileName_(fileName) { fd_ = openRegularFile(fileName); }

RecordFile::~RecordFile() {
  // A failing constructor throws before the object exists, so only an open descriptor reaches
  // this.
  if (fd_ >= 0) ::close(fd_);
}

std::size_t RecordFile::readUpTo(int64_t offset, void* buffer, std::size_t size) const {
  // A negative offset is reported the same way as a read past the end.
  if (offset < 0) throwBeyondEnd(offset);
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    // Each pass reads from offset + done, so a partial read continues where the last one stopped.
    const ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
    // A read interrupted by a signal is retried. Any other failure throws naming the file, and 0
    // bytes means the end of the file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throwSystemError(CANDORA_TR_NOOP("RecordFile", "Cannot read \"%1\": %2"), fileName_);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void RecordFile::readAt(int64_t offset, void* buffer, std::size_t size) const {
  // The error names the starting offset of the short read, not the byte where the file ended.
  if (readUpTo(offset, buffer, size) < size) throwBeyondEnd(offset);
}

void RecordFile::throwBeyondEnd(int64_t offset) const {
  throw FileError(withArguments(
      trText("RecordFile", "Read beyond end of file \"%1\" at byte %2: the file is shorter than its header promises"),
      {fileName_, std::to_string(offset)}));
}

int64_t RecordFile::size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throwSystemError(CANDORA_TR_NOOP("RecordFile", "Cannot read \"%1\": %2"), fileName_);
  return static_cast<int64_t>(st.st_size);
}

std::string readWholeFile(const std::string& fileName) {
  const RecordFile file(fileName);
  const int64_t size = file.size();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // The buffer is sized from fstat, then shrunk to what was actually read if the file has
  // shortened since.
  bytes.resize(file.readUpTo(0, bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace candora
