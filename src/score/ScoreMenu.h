// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score board's menu: eight items side by side, each with a caption and a one-line note. The
// items share the bar's top part; the line beneath them shows the note of the item under the mouse,
// or of the selected item when the mouse is elsewhere, in full.

#include <array>
#include <cstdint>
#include <string>

#include "Bitmap32.h"
#include "ScoreViews.h"

namespace candora {

// The English source texts; the menu shows them through scoreMenuCaption and scoreMenuNote.
struct ScoreMenuItem {
  const char* caption;
  const char* note;
};

extern const std::array<ScoreMenuItem, kScoreViewCount> kScoreMenuItems;

// Item i's caption and note in the user's language; empty outside the items.
std::string scoreMenuCaption(int item);
std::string scoreMenuNote(int item);

// Geometry of the bar, in its own pixels. The items' widths follow their captions as the bar's font
// measures them, in whatever language they are written.
class ScoreMenuLayout {
public:
  static constexpr int32_t kWidth = 768;
  static constexpr int32_t kHeight = 49;
  static constexpr int32_t kItemTop = 3;
  static constexpr int32_t kItemBottom = 29;
  static constexpr int32_t kGap = 2;  // between neighbouring items
  // The least room beside a caption inside its item's border, both sides together.
  static constexpr int32_t kLeastRoom = 16;

  // The captions' widths in pixels, item by item. Each item is as wide as its caption plus the same
  // allowance, and the allowance fills the bar: short words give room to long ones. Captions too
  // long for the bar together share it in proportion to their widths.
  explicit ScoreMenuLayout(const std::array<int32_t, kScoreViewCount>& captionWidths);

  // Item i (0..7), its edges rounded to whole pixels.
  Rect itemRect(int item) const;
  // The item at a point of the bar, or -1 outside every item (gaps and note line included).
  int itemAt(int32_t x, int32_t y) const;
  static Rect noteRect();

private:
  std::array<int32_t, kScoreViewCount + 1> edges_{};
};

// Which item the note line describes: the one under the mouse, else the selected one.
constexpr int noteItemOf(int hoveredItem, int selectedItem) { return hoveredItem >= 0 ? hoveredItem : selectedItem; }

}  // namespace candora
