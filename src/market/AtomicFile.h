// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaces a file as a whole: the new content goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old one. A failure at any step leaves the old file as it was
// and throws FileError naming the file and the reason. A file replaced keeps its permissions; a new
// one is made as the user's umask says. A symbolic link at the name is replaced like a file, never
// written through: the user's own files follow their links with linkedFileToReplace first.

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace candora {

// Who may read a file made new: Shared files (price data, sounds) start from 0666, Private ones
// (the score history, the settings) from 0600; the umask takes its bits from either.
enum class FileAccess { Shared, Private };

void writeFileAtomically(const std::string& fileName, const std::string& content,
                         FileAccess access = FileAccess::Shared);

// The file to replace when saving the user's own file `fileName` (the score history, the
// settings): the name itself, or, when it is a symbolic link (a history linked into a synced
// folder), the file its chain of links ends at, so that the link stays a link. As the new content
// is made and renamed in that file's folder, the folder must be the user's own and closed to
// others' changes; otherwise, and for a link that leads nowhere, FileError names the link.
std::string linkedFileToReplace(const std::string& fileName);

// Copies `from` to the new name `to` in the same folder so that `to` is whole or not there at all:
// the copy is written under a temporary name of `from` (which removeStaleTemporaryFiles(from)
// clears after a kill) and renamed. Throws FileError naming the file.
void copyFileAtomically(const std::string& from, const std::string& to, FileAccess access);

// Replaces many large files, each as writeFileAtomically does, without making the caller wait for
// the disk: add() writes a file's new content to its temporary file and hands it to a thread that
// flushes it to disk and only then renames it over the file, while the caller goes on with the
// next. So after a crash each file is its old or its whole new content, never torn or empty.
// commit() waits until every file is replaced. The first failure stops the replacing and is thrown
// by the next add() or by commit(); the files not replaced by then stay as they were, and their
// temporary files are removed, as they are when the batch is destroyed without a commit.
class AtomicFileBatch {
public:
  AtomicFileBatch();
  AtomicFileBatch(const AtomicFileBatch&) = delete;
  AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;
  ~AtomicFileBatch();

  // The pieces, one after the other, are the file's new content. Several threads may add at once.
  void add(const std::string& fileName, std::span<const std::string_view> pieces);
  void commit();

private:
  struct State;
  std::unique_ptr<State> state_;
};

// Removes the temporary files a write of `fileName` left when the program was killed between
// writing and renaming ("score.txt.tmp-" and six letters or digits), beside the file a link of that
// name ends at. Only one copy of the program runs, so at its start none of them is in use.
// Failures are ignored: they are only litter.
void removeStaleTemporaryFiles(const std::string& fileName);

// A write beyond the user's file-size limit would end the program with SIGXFSZ; ignored, the write
// fails with EFBIG and is reported as any other failed save.
void ignoreFileSizeLimitSignal();

}  // namespace candora
