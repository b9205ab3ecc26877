#pragma once
// Replaces a file as a whole: the new content goes to a temporary file in the same folder, is
// flushed to disk and renamed over the old one. A failure at any step leaves the old file as it was
// and throws FileError naming the file and the reason.

#include <string>

namespace candora {

void writeFileAtomically(const std::string& fileName, const std::string& content);

// Removes the temporary files a write of `fileName` left when the program was killed between
// writing and renaming ("score.txt.tmp-" and six letters or digits). Only one copy of the program
// runs, so at its start none of them is in use. Failures are ignored: they are only litter.
void removeStaleTemporaryFiles(const std::string& fileName);

// A write beyond the user's file-size limit would end the program with SIGXFSZ; ignored, the write
// fails with EFBIG and is reported as any other failed save.
void ignoreFileSizeLimitSignal();

}  // namespace candora
