// SPDX-License-Identifier: GPL-3.0-or-later
// The three colour forms: none turns into another or into a plain number by itself, and the named
// conversions move every channel to its place.
#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>
#include <vector>

#include "Colors.h"

namespace candora {
namespace {

template <class From, class To>
constexpr bool kConverts = std::is_convertible_v<From, To>;

static_assert(!kConverts<Color, Color32> && !kConverts<Color32, Color>);
static_assert(!kConverts<Rgb, Color32> && !kConverts<Color32, Rgb>);
static_assert(!kConverts<Rgb, Color> && !kConverts<Color, Rgb>);
static_assert(!kConverts<uint32_t, Color32> && !kConverts<Color32, uint32_t>);
static_assert(!kConverts<uint32_t, Color> && !kConverts<uint32_t, Rgb>);
// Not even an explicit construction from another form: only the named functions change form.
static_assert(!std::is_constructible_v<Color32, Color> && !std::is_constructible_v<Color32, Rgb>);

TEST(Colors, NamedConversionsPutEachChannelInItsPlace) {
  EXPECT_EQ(colorToColor32(Color(0x563412)), Color32(0xFF123456));
  EXPECT_EQ(rgbToColor32(Rgb(0x123456)), Color32(0xFF123456));
  EXPECT_EQ(opaque(Color32(0x00123456)), Color32(0xFF123456));
  EXPECT_EQ(color32(0x12, 0x34, 0x56, 0x78), Color32(0x78123456));
  const Color32 c(0x80FF4020);
  EXPECT_EQ(std::vector<int>({alphaOf(c), redOf(c), greenOf(c), blueOf(c)}),
            std::vector<int>({0x80, 0xFF, 0x40, 0x20}));
}

TEST(Colors, PrintInTheFormTheyAreWritten) {
  std::ostringstream out;
  out << 10 << ' ' << Color32(0x80FF0000) << ' ' << Color(0xFFFF00) << ' ' << 10;
  EXPECT_EQ(out.str(), "10 0x80FF0000 0x00FFFF00 10");
}

TEST(ColorToHtml, RedGreenBlueInThatOrder) {
  EXPECT_EQ(colorToHtml(Color(0xFFFF00)), "#00ffff");  // aqua of the line colours
  EXPECT_EQ(colorToHtml(Color(0x0000FF)), "#ff0000");  // red
  EXPECT_EQ(colorToHtml(Color(0x123456)), "#563412");
  EXPECT_EQ(colorToHtml(Color(0x000000)), "#000000");
}

}  // namespace
}  // namespace candora
