// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngFile.h"

#include <png.h>

#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Errors.h"
#include "Translation.h"

namespace candora {

namespace {

// Pictures larger than this are refused before any memory is set aside for them.
constexpr png_uint_32 kMaxPictureSide = 16384;

// A PNG file begins with its signature and then the header chunk: length, "IHDR", width, height.
constexpr std::size_t kHeaderBytes = 24;

struct DecodeErrors {
  char message[256] = {};
};

void onPngError(png_structp png, png_const_charp message) {
  auto* errors = static_cast<DecodeErrors*>(png_get_error_ptr(png));
  std::snprintf(errors->message, sizeof errors->message, "%s", message);
  png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {
  // Warnings (an unknown chunk, a bad checksum in an ancillary chunk) do not stop the picture.
}

// What the file's transparency amounts to. A palette's transparency table is not applied: such a
// picture loads opaque.
struct Transparency {
  bool alphaChannel = false;
  bool colorKey = false;
  bool ignoredTable = false;  // a palette's, which libpng may still have turned into alpha
  bool applied() const { return alphaChannel || colorKey; }
};

// libpng reports errors by longjmp, so everything with a destructor lives in the caller and this
// function holds only plain values across setjmp. The rows are decoded straight into the bitmap:
// libpng writes each pixel as the bytes of a 0xAARRGGBB word in memory order.
bool decodePng(std::FILE* file, Bitmap32& out, Transparency& transparency, std::vector<png_bytep>& rows,
               DecodeErrors& errors) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, onPngError, onPngWarning);
  if (!png) {
    std::snprintf(errors.message, sizeof errors.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(errors.message, sizeof errors.message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_init_io(png, file);
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colorType = png_get_color_type(png, info);
  const bool hasTransparencyTable = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  transparency.alphaChannel = colorType == PNG_COLOR_TYPE_GRAY_ALPHA || colorType == PNG_COLOR_TYPE_RGB_ALPHA;
  transparency.colorKey = hasTransparencyTable && (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_RGB);
  transparency.ignoredTable = hasTransparencyTable && colorType == PNG_COLOR_TYPE_PALETTE;

  // Every format becomes 8-bit colour with alpha. A colour key becomes alpha 0 on exactly the
  // pixels of that colour, compared at the file's own bit depth; formats without any transparency,
  // and palettes whatever their table says, get alpha 255.
  if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  if (transparency.colorKey) png_set_tRNS_to_alpha(png);
  png_set_gray_to_rgb(png);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) png_error(png, "unexpected pixel layout");

  out.setSize(int32_t(width), int32_t(height));
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(out.scanLine(int32_t(y)));
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

File openPng(const std::string& fileName, png_byte (&header)[kHeaderBytes], std::size_t& got) {
  File file(std::fopen(fileName.c_str(), "rb"));
  if (!file) {
    const std::string reason = std::strerror(errno);
    throw FileError(withArguments(trText("PngFile", "Cannot open the picture file %1: %2"), {fileName, reason}));
  }
  got = std::fread(header, 1, sizeof header, file.get());
  if (got < 8 || png_sig_cmp(header, 0, 8) != 0) {
    throw FileError(withArguments(trText("PngFile", "The picture file %1 is not a PNG picture"), {fileName}));
  }
  return file;
}

uint32_t bigEndian(const png_byte* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

PngSize readPngSize(const std::string& fileName) {
  png_byte header[kHeaderBytes] = {};
  std::size_t got = 0;
  openPng(fileName, header, got);
  const uint32_t width = bigEndian(header + 16), height = bigEndian(header + 20);
  if (got < kHeaderBytes || std::memcmp(header + 12, "IHDR", 4) != 0 || width == 0 || height == 0 ||
      width > kMaxPictureSide || height > kMaxPictureSide) {
    throw FileError(
        withArguments(trText("PngFile", "The picture file %1 cannot be read: its header is damaged"), {fileName}));
  }
  return {int32_t(width), int32_t(height)};
}

bool loadPngWithAlpha(Bitmap32& bitmap, const std::string& fileName) {
  png_byte header[kHeaderBytes] = {};
  std::size_t got = 0;
  const File file = openPng(fileName, header, got);
  std::rewind(file.get());
  Bitmap32 result;
  Transparency transparency;
  std::vector<png_bytep> rows;
  DecodeErrors errors;
  if (!decodePng(file.get(), result, transparency, rows, errors)) {
    throw FileError(
        withArguments(trText("PngFile", "The picture file %1 cannot be read: %2"), {fileName, errors.message}));
  }
  if (transparency.ignoredTable) {
    for (int32_t y = 0; y < result.height(); ++y) {
      Color32* row = result.scanLine(y);
      for (int32_t x = 0; x < result.width(); ++x) row[x] = Color32(row[x].argb() | 0xFF000000u);
    }
  }
  // Only the pixels change hands: the caller's draw mode and font stay.
  const DrawMode mode = bitmap.drawMode();
  const std::string fontName = bitmap.fontName();
  const int32_t fontSize = bitmap.fontSize();
  bitmap = std::move(result);
  bitmap.setDrawMode(mode);
  bitmap.setFont(fontName, fontSize);
  return transparency.applied();
}

void loadPngImage(Bitmap32& bitmap, const std::string& fileName) {
  const bool transparent = loadPngWithAlpha(bitmap, fileName);
  bitmap.setDrawMode(transparent ? DrawMode::Blend : DrawMode::Opaque);
}

}  // namespace candora
