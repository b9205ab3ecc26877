// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures (image/*.png): decoding with the file's own transparency into a 32-bit bitmap.

#include "FuzzSupport.h"
#include "Bitmap32.h"
#include "PngFile.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeScratchFile("fuzz.png", data, size);
  fuzz::rejectingQuietly([&] {
    Bitmap32 bitmap;
    loadPngWithAlpha(bitmap, file);
  });
  return 0;
}
