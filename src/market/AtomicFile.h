#pragma once
// Replaces a file as a whole: the new content goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old one. A failure at any step leaves the old file as it was
// and throws FileError naming the file and the reason.

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace candora {

void writeFileAtomically(const std::string& fileName, const std::string& content);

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
// writing and renaming ("score.txt.tmp-" and six letters or digits). Only one copy of the program
// runs, so at its start none of them is in use. Failures are ignored: they are only litter.
void removeStaleTemporaryFiles(const std::string& fileName);

// A write beyond the user's file-size limit would end the program with SIGXFSZ; ignored, the write
// fails with EFBIG and is reported as any other failed save.
void ignoreFileSizeLimitSignal();

}  // namespace candora
