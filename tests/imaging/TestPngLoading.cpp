// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>

#include "PngFile.h"
#include "Errors.h"
#include "PngFixtures.h"
#include "TestSupport.h"

namespace candora {
namespace {

using testing::PngSpec;
using testing::TempDir;
using testing::writePng;

// Each case is one PNG to write and load. The name labels failures and names the file. The spec
// goes to writePng. transparencyApplied is both the expected result of loadPngWithAlpha and the
// choice of draw mode. Expected pixels are packed with alpha in the top byte, then red, green and
// blue.
struct LoadCase {
  const char* name;
  PngSpec spec;
  bool transparencyApplied;
  std::vector<Color32> expected;  // row by row
};

std::vector<LoadCase> loadCases() {
  std::vector<LoadCase> cases;

  // RGB with a colour key: exactly the pixels of the key colour become transparent, colour kept.
  cases.push_back({"rgb colour key",
                   {3,
                    2,
                    PNG_COLOR_TYPE_RGB,
                    8,
                    false,
                    {10, 20, 30, 10, 20, 31, 200, 100, 50,  //
                     0, 0, 0, 10, 20, 30, 255, 255, 255},
                    {},
                    {},
                    {10, 20, 30}},
                   true,
                   {Color32(0x000A141E), Color32(0xFF0A141F), Color32(0xFFC86432), Color32(0xFF000000),
                    Color32(0x000A141E), Color32(0xFFFFFFFF)}});

  // 16-bit samples are compared with the key at full depth: 0x1234 is the key, 0x1235 is not,
  // although both scale to the same 8-bit value.
  cases.push_back({"16-bit rgb colour key",
                   {2,
                    1,
                    PNG_COLOR_TYPE_RGB,
                    16,
                    false,
                    {0x12, 0x34, 0x12, 0x34, 0x12, 0x34, 0x12, 0x35, 0x12, 0x34, 0x12, 0x34},
                    {},
                    {},
                    {0x1234, 0x1234, 0x1234}},
                   true,
                   {Color32(0x00121212), Color32(0xFF121212)}});

  // Only the middle sample equals the grey key 128, so only it loads with alpha 0 (0x00808080).
  cases.push_back({"grey colour key",
                   {3, 1, PNG_COLOR_TYPE_GRAY, 8, false, {0, 128, 255}, {}, {}, {128}},
                   true,
                   {Color32(0xFF000000), Color32(0x00808080), Color32(0xFFFFFFFF)}});

  // An alpha channel is copied as it is.
  cases.push_back({"rgba",
                   {3, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {255, 0, 0, 0, 0, 255, 0, 128, 1, 2, 3, 255}, {}, {}, {}},
                   true,
                   {Color32(0x00FF0000), Color32(0x8000FF00), Color32(0xFF010203)}});

  // Interlaced rows must still come out in plain row order, so alpha 10 to 90 rises from pixel 0
  // to pixel 8.
  cases.push_back(
      {"interlaced rgba",
       {3,
        3,
        PNG_COLOR_TYPE_RGB_ALPHA,
        8,
        true,
        {1, 0, 0, 10, 2, 0, 0, 20, 3, 0, 0, 30,  //
         4, 0, 0, 40, 5, 0, 0, 50, 6, 0, 0, 60,  //
         7, 0, 0, 70, 8, 0, 0, 80, 9, 0, 0, 90},
        {},
        {},
        {}},
       true,
       {Color32(0x0A010000), Color32(0x14020000), Color32(0x1E030000), Color32(0x28040000), Color32(0x32050000),
        Color32(0x3C060000), Color32(0x46070000), Color32(0x50080000), Color32(0x5A090000)}});

  // Grey 50 with alpha 0 gives 0x00323232, so the grey value fills red, green and blue and the
  // alpha byte is copied.
  cases.push_back({"grey with alpha",
                   {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {50, 0, 60, 200}, {}, {}, {}},
                   true,
                   {Color32(0x00323232), Color32(0xC83C3C3C)}});

  // A palette's transparency table is not applied: the picture loads opaque.
  cases.push_back({"palette with transparency table",
                   {3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1, 2}, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 128}, {}},
                   false,
                   {Color32(0xFFFF0000), Color32(0xFF00FF00), Color32(0xFF0000FF)}});

  // With no key and no alpha channel the loader reports false and every pixel gets alpha 0xFF.
  cases.push_back({"rgb without transparency",
                   {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 4, 5, 6}, {}, {}, {}},
                   false,
                   {Color32(0xFF010203), Color32(0xFF040506)}});

  // The single row byte 0b10100000 holds three 1-bit samples, 1, 0 and 1, which load as white,
  // black and white. The last five bits are row padding.
  cases.push_back({"1-bit grey",
                   {3, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0b10100000}, {}, {}, {}},
                   false,
                   {Color32(0xFFFFFFFF), Color32(0xFF000000), Color32(0xFFFFFFFF)}});
  return cases;
}

// Each case is loaded twice: once by loadPngWithAlpha for the pixels and the flag, and once by
// loadPngImage for the draw mode.
TEST(PngLoading, TransparencyAndDrawModeFollowTheFileKind) {
  TempDir dir;
  for (const LoadCase& c : loadCases()) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.file(std::string(c.name) + ".png");
    writePng(file, c.spec);

    Bitmap32 withAlpha;
    // EXPECT rather than ASSERT, so a wrong flag still lets the pixels be checked.
    EXPECT_EQ(loadPngWithAlpha(withAlpha, file), c.transparencyApplied);
    // The size must match before the loop indexes bits() up to expected.size().
    ASSERT_EQ(withAlpha.width(), c.spec.width);
    ASSERT_EQ(withAlpha.height(), c.spec.height);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(withAlpha.bits()[i], c.expected[i]) << "pixel " << i << std::hex << " got " << withAlpha.bits()[i];
    }

    Bitmap32 image;
    // The bitmap starts in the opposite of the mode the load should leave. The check below then
    // proves that loadPngImage sets the mode rather than keeping it.
    image.setDrawMode(c.transparencyApplied ? DrawMode::Opaque : DrawMode::Blend);
    loadPngImage(image, file);
    EXPECT_EQ(image.drawMode(), c.transparencyApplied ? DrawMode::Blend : DrawMode::Opaque);
    EXPECT_EQ(image.bits(), withAlpha.bits());
  }
}

// A 40×30 white bitmap must shrink to the file's 1×1, and the pixel (9,8,7) loads opaque as
// 0xFF090807.
TEST(PngLoading, LoadingReplacesSizeAndPixels) {
  TempDir dir;
  const std::string file = dir.file("small.png");
  writePng(file, {1, 1, PNG_COLOR_TYPE_RGB, 8, false, {9, 8, 7}, {}, {}, {}});
  Bitmap32 b(40, 30);
  b.clear(Color32(0xFFFFFFFF));
  loadPngImage(b, file);
  EXPECT_EQ(b.width(), 1);
  EXPECT_EQ(b.height(), 1);
  EXPECT_EQ(b.pixel(0, 0), Color32(0xFF090807));
}

TEST(PngLoading, UnreadableFilesNameTheFileAndLeaveTheBitmapAlone) {
  TempDir dir;
  const std::string good = dir.file("good.png");
  // A 4×4 RGBA image needs 4·4·4 = 64 sample bytes. The file is then read back raw so that damaged
  // copies can be cut from it.
  writePng(good, {4, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, std::vector<uint8_t>(64, 77), {}, {}, {}});
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // Four ways to fail: no file at all, text, the first half of a valid file, and only its first 8
  // bytes, which is the length of the PNG signature.
  const std::string files[] = {
      dir.file("missing.png"),
      dir.write("text.png", "this is not a picture\n"),
      dir.write("truncated.png", bytes.substr(0, bytes.size() / 2)),
      dir.write("signature-only.png", bytes.substr(0, 8)),
  };
  for (const std::string& file : files) {
    Bitmap32 b(2, 2);
    b.clear(Color32(0xFF112233));
    // Only FileError is caught, so any other exception type escapes and fails the test.
    try {
      loadPngImage(b, file);
      ADD_FAILURE() << "no error for " << file;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    // After the error the bitmap must keep its 2×2 size and its fill colour.
    EXPECT_EQ(b.width(), 2);
    EXPECT_EQ(b.pixel(1, 1), Color32(0xFF112233));
  }
}

}  // namespace
}  // namespace candora
