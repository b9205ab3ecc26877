// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "Errors.h"
#include "RecordFile.h"
#include "Translation.h"

namespace candora {

namespace {

// `what` is marked where it is written and translated here, after `error` was taken from errno.
[[noreturn]] void fail(const std::string& fileName, const char* what, int error) {
  throw FileError(withArguments(trText("AtomicFile", "Cannot write \"%1\": %2: %3"),
                                {fileName, trText("AtomicFile", what), std::strerror(error)}));
}

// Where a chain of symbolic links starting at `path` ends; `path` itself when it is no link. Empty
// when a link cannot be read or the chain does not end.
std::filesystem::path linkTarget(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  fs::path at = path;
  for (int hops = 0; hops <= 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) return {};
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return {};
}

int permissionsOf(FileAccess access) { return access == FileAccess::Private ? 0600 : 0666; }

// A new file beside `base` named as removeStaleTemporaryFiles finds it ("score.txt.tmp-a1B2c3"),
// made with `mode` less the umask, as open() makes every file; -1 and errno on failure.
int createTemporary(const std::string& base, mode_t mode, std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> letter(0, 61);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = base + ".tmp-";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the pieces in order; 0, or the errno of the failure.
int writeAll(int fd, std::span<const std::string_view> pieces) {
  std::vector<iovec> left;
  for (const std::string_view piece : pieces)
    if (!piece.empty()) left.push_back({const_cast<char*>(piece.data()), piece.size()});
  std::size_t first = 0;
  while (first < left.size()) {
    const int count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
    const ssize_t n = ::writev(fd, left.data() + first, count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    for (auto done = static_cast<std::size_t>(n); done > 0;) {
      iovec& piece = left[first];
      const std::size_t taken = std::min(done, piece.iov_len);
      piece.iov_base = static_cast<char*>(piece.iov_base) + taken;
      piece.iov_len -= taken;
      done -= taken;
      if (piece.iov_len == 0) ++first;
    }
  }
  return 0;
}

// A new content in its temporary file, not yet in place.
struct Pending {
  std::string fileName, temp;
  int fd = -1;
  // The permissions of the file replaced, which the new content keeps; none for a new file.
  std::optional<mode_t> keptMode;
};

void discard(Pending& pending) {
  if (pending.fd >= 0) ::close(pending.fd);
  pending.fd = -1;
  if (!pending.temp.empty()) ::unlink(pending.temp.c_str());
  pending.temp.clear();
}

// The new content of `fileName` in a temporary file named after `temporaryBase` in the same folder.
Pending writeTemporary(const std::string& fileName, const std::string& temporaryBase,
                       std::span<const std::string_view> pieces, FileAccess access) {
  Pending pending{fileName, {}, -1, std::nullopt};
  struct stat old {};
  if (::stat(fileName.c_str(), &old) == 0) pending.keptMode = old.st_mode & 07777;
  // Made no more open than the file it replaces, or than a new file of its kind should be.
  const mode_t mode = pending.keptMode ? (*pending.keptMode & 0777) : permissionsOf(access);
  pending.fd = createTemporary(temporaryBase, mode, pending.temp);
  if (pending.fd < 0) {
    const int error = errno;
    pending.temp.clear();
    fail(fileName, CANDORA_TR_NOOP("AtomicFile", "cannot create a temporary file in its folder"), error);
  }
  if (const int error = writeAll(pending.fd, pieces); error != 0) {
    discard(pending);
    fail(fileName, CANDORA_TR_NOOP("AtomicFile", "writing failed"), error);
  }
  return pending;
}

// Flushes the temporary file to disk and renames it over the file; on failure the temporary file
// is removed and the old file left as it was.
void replace(Pending& pending) {
  try {
    if (::fsync(pending.fd) != 0) {
      const int error = errno;
      fail(pending.fileName, CANDORA_TR_NOOP("AtomicFile", "flushing to disk failed"), error);
    }
    // The umask may have taken bits the file had; it keeps them. A new file is as the umask made it.
    if (pending.keptMode && ::fchmod(pending.fd, *pending.keptMode) != 0) {
      const int error = errno;
      fail(pending.fileName, CANDORA_TR_NOOP("AtomicFile", "keeping its permissions failed"), error);
    }
    const int closed = ::close(pending.fd);
    const int closeError = errno;
    pending.fd = -1;
    if (closed != 0) fail(pending.fileName, CANDORA_TR_NOOP("AtomicFile", "closing failed"), closeError);
    if (std::rename(pending.temp.c_str(), pending.fileName.c_str()) != 0) {
      const int error = errno;
      fail(pending.fileName, CANDORA_TR_NOOP("AtomicFile", "replacing the old file failed"), error);
    }
    pending.temp.clear();
  } catch (...) {
    discard(pending);
    throw;
  }
}

bool isTemporaryOf(const std::string& name, const std::string& base) {
  const std::string prefix = base + ".tmp-";
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

}  // namespace

std::string linkedFileToReplace(const std::string& fileName) {
  namespace fs = std::filesystem;
  const fs::path target = linkTarget(fileName);
  if (target.empty()) fail(fileName, CANDORA_TR_NOOP("AtomicFile", "it is a symbolic link that leads nowhere"), ELOOP);
  if (target == fs::path(fileName)) return fileName;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  struct stat info {};
  const bool owned = ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
                     !(info.st_mode & S_IWOTH) && (!(info.st_mode & S_IWGRP) || info.st_gid == ::getegid());
  if (!owned)
    throw FileError(
        withArguments(trText("AtomicFile",
                             "Cannot write \"%1\": it is a symbolic link to \"%2\", whose folder is missing, not "
                             "yours, or open to other users' changes. Candora replaces a linked file only in a folder "
                             "of your own; link a file in such a folder, or put the file itself in place of the link."),
                      {fileName, target.string()}));
  return target.lexically_normal().string();
}

void writeFileAtomically(const std::string& fileName, const std::string& content, FileAccess access) {
  const std::string_view piece(content);
  Pending pending = writeTemporary(fileName, fileName, std::span(&piece, 1), access);
  replace(pending);
  syncFolder(std::filesystem::path(fileName).parent_path());
}

void copyFileAtomically(const std::string& from, const std::string& to, FileAccess access) {
  const std::string content = readWholeFile(from);
  const std::string_view piece(content);
  Pending pending = writeTemporary(to, from, std::span(&piece, 1), access);
  replace(pending);
  syncFolder(std::filesystem::path(to).parent_path());
}

// The files handed over and not yet replaced, and the thread replacing them in turn. The disk
// writes a file while the caller makes the next, and a rename, which on a disk that is told of
// freed space waits for the old file's blocks to be released, keeps no one else waiting.
struct AtomicFileBatch::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Pending> waiting;
  bool closed = false;     // nothing more will be added
  bool abandoned = false;  // replace no more: destroyed without a commit
  std::exception_ptr failure;
  std::vector<std::filesystem::path> folders;  // of the files replaced
  std::thread replacer;

  void replaceInTurn() {
    for (;;) {
      Pending pending;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !waiting.empty() || closed || abandoned; });
        if (waiting.empty() || abandoned) return;
        pending = std::move(waiting.front());
        waiting.pop_front();
      }
      try {
        replace(pending);
      } catch (...) {
        const std::lock_guard lock(mutex);
        failure = std::current_exception();
        return;
      }
      const std::lock_guard lock(mutex);
      const std::filesystem::path folder = std::filesystem::path(pending.fileName).parent_path();
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
  }

  // Stops the replacer and removes what it left.
  void finish(bool abandon) {
    {
      const std::lock_guard lock(mutex);
      closed = true;
      abandoned = abandoned || abandon;
    }
    changed.notify_all();
    if (replacer.joinable()) replacer.join();
    for (Pending& pending : waiting) discard(pending);
    waiting.clear();
  }
};

AtomicFileBatch::AtomicFileBatch() : state_(std::make_unique<State>()) {
  state_->replacer = std::thread([state = state_.get()] { state->replaceInTurn(); });
}

AtomicFileBatch::~AtomicFileBatch() { state_->finish(true); }

void AtomicFileBatch::add(const std::string& fileName, std::span<const std::string_view> pieces) {
  Pending pending = writeTemporary(fileName, fileName, pieces, FileAccess::Shared);
  // The disk starts on this file now rather than when the replacer flushes it. Only a hint.
  ::sync_file_range(pending.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  {
    const std::lock_guard lock(state_->mutex);
    if (!state_->failure) {
      state_->waiting.push_back(std::move(pending));
      state_->changed.notify_one();
      return;
    }
  }
  discard(pending);
  std::rethrow_exception(state_->failure);
}

void AtomicFileBatch::commit() {
  state_->finish(false);
  if (state_->failure) std::rethrow_exception(state_->failure);
  for (const auto& folder : state_->folders) syncFolder(folder);
}

void removeStaleTemporaryFiles(const std::string& fileName) {
  // A linked file's temporary files lie beside the file the link ends at.
  const std::filesystem::path link = linkTarget(fileName);
  const std::filesystem::path target = link.empty() ? std::filesystem::path(fileName) : link;
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const std::string base = target.filename().string();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (isTemporaryOf(it->path().filename().string(), base) && it->is_regular_file(kind))
      std::filesystem::remove(it->path(), kind);
  }
}

void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace candora
