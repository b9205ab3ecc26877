// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSheet.h"

#include <exception>

#include <QImage>
#include <QString>

#include "Errors.h"
#include "QuestionPicture.h"
#include "ReviewNavigator.h"
#include "ReviewTexts.h"
#include "Translation.h"

namespace candora {

namespace {

using L = TestSheetLayout;

constexpr Color32 kPaper = Color32(0xFF101418);
constexpr Color32 kStripColor = Color32(0xFF1E252C);
constexpr Color32 kTitleColor = Color32(0xFFFFFFFF);
constexpr Color32 kTextColor = Color32(0xFFC0C0C0);
constexpr Color32 kFaintColor = Color32(0xFF707880);
constexpr int32_t kTitleSize = 16;
constexpr int32_t kLineSize = 11;
constexpr int32_t kStripSize = 9;
constexpr int32_t kFrame = 2;

// The frame is kFrame pixels thick and lies wholly outside r, so it never covers the cell's own
// strip or chart; the top and bottom bars reach kFrame past both sides to fill the corners. With
// kGap 10 and kMargin 16, two neighbouring frames of 2 never meet, and none leaves the canvas.
void frameRect(Bitmap32& canvas, const Rect& r, Color32 color) {
  canvas.fillRect(r.left - kFrame, r.top - kFrame, r.right + kFrame, r.top, color);
  canvas.fillRect(r.left - kFrame, r.bottom, r.right + kFrame, r.bottom + kFrame, color);
  canvas.fillRect(r.left - kFrame, r.top, r.left, r.bottom, color);
  canvas.fillRect(r.right, r.top, r.right + kFrame, r.bottom, color);
}

// The canvas keeps a single current font size, so each call sets it again, and any textWidth that
// follows measures at the size used last.
void text(Bitmap32& canvas, int32_t x, int32_t y, const std::string& line, int32_t size, Color32 color) {
  canvas.setFontSize(size);
  canvas.renderText(x, y, line, color);
}

void drawHeader(Bitmap32& canvas, const PracticeTest& test, int testNumber) {
  text(canvas, L::kMargin, L::kMargin, testHeading(testNumber, test), kTitleSize, kTitleColor);
  const std::string totals = totalsLine(test);
  text(canvas, L::kMargin, L::kMargin + 30, totals, kLineSize, kTextColor);
  // The rating in the colour the score board rates it with.
  canvas.setFontSize(kLineSize);
  // textWidth measures at kLineSize because the size was set just above; the rating then starts 24
  // pixels after the end of the totals.
  const int32_t ratingLeft = L::kMargin + canvas.textWidth(totals) + 24;
  text(canvas, ratingLeft, L::kMargin + 30, ratingText(test), kLineSize, ratingColor(test.evaluation));
  // At kMargin + 50 this line still falls inside the 74-pixel header.
  if (!test.isComplete())
    text(canvas, L::kMargin, L::kMargin + 50,
         withArguments(trText("TestSheet", "Unfinished: %1 of %2 sessions answered"),
                       {std::to_string(test.answeredCount()), std::to_string(kSessionCount)}),
         kLineSize, kFaintColor);
}

void drawStrip(Bitmap32& canvas, const Rect& cell, const SessionRecord& session, const ConversionTable& table) {
  // The strip fills the top kStripHeight (24) pixels of the cell; drawTestSheet places the chart
  // directly under it.
  canvas.fillRect(cell.left, cell.top, cell.right, cell.top + L::kStripHeight, kStripColor);
  const int32_t y = cell.top + 5;
  if (!session.isAnswered()) {
    text(canvas, cell.left + 6, y,
         withArguments(trText("TestSheet", "Session %1 · not answered"), {std::to_string(session.sessionNo)}),
         kStripSize, kFaintColor);
    // An unanswered session gets only this strip: drawTestSheet draws no frame and no chart for it
    // either.
    return;
  }
  const Verdict verdict = verdictOf(session, table);
  const std::string left = sessionHeading(session);
  text(canvas, cell.left + 6, y, left, kStripSize, kTitleColor);
  canvas.setFontSize(kStripSize);
  const int32_t verdictLeft = cell.left + 6 + canvas.textWidth(left) + 10;
  text(canvas, verdictLeft, y, verdictText(verdict), kStripSize, verdictColor(verdict));
  const std::string yen = yenText(session.grossProfit(table));
  canvas.setFontSize(kStripSize);
  // The yen figure is right-aligned, ending 6 pixels before the cell's right edge.
  text(canvas, cell.right - 6 - canvas.textWidth(yen), y, yen, kStripSize, kTextColor);
}

// The UTF-8 characters of a text, each whole.
std::vector<std::string> charactersOf(const std::string& text) {
  std::vector<std::string> characters;
  for (const char c : text) {
    // A continuation byte (10xxxxxx) joins the character before it, so "é" as two bytes makes one
    // entry; a continuation byte at the very start gets an entry of its own.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !characters.empty()) characters.back() += c;
    else characters.emplace_back(1, c);
  }
  return characters;
}

// The reader's message, broken into lines that fit the cell: between words where there are spaces,
// and anywhere in a run without them (Japanese has none, and a long file name may not either).
void drawProblem(Bitmap32& canvas, const Rect& chart, const std::string& message) {
  canvas.setFontSize(kStripSize);
  // 10 pixels are left free on each side, matching the text's left at chart.left + 10; for a
  // 401-wide chart the room is 381.
  const int32_t room = chart.width() - 20;
  std::vector<std::string> lines{""};
  std::string word;
  auto place = [&] {
    // The word is first tried on the current line and then on a new line by itself; only a word
    // wider than room is broken into characters.
    const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
    if (canvas.textWidth(joined) <= room) lines.back() = joined;
    else if (canvas.textWidth(word) <= room) lines.push_back(word);
    else {
      if (!lines.back().empty()) lines.back() += " ";
      for (const std::string& character : charactersOf(word)) {
        // A character is never put alone on an empty line's overflow, so every line gets at least
        // one character, even one wider than room.
        if (!lines.back().empty() && canvas.textWidth(lines.back() + character) > room) lines.emplace_back();
        lines.back() += character;
      }
    }
    word.clear();
  };
  for (const char c : message) {
    if (c == ' ') place();
    else word += c;
  }
  if (!word.empty()) place();
  // The heading sits at chart.top + 14 and the message lines begin at + 40, 16 pixels apart.
  int32_t y = chart.top + 40;
  text(canvas, chart.left + 10, chart.top + 14, trText("TestSheet", "Chart not drawn:"), kStripSize,
       verdictColor(Verdict::Wrong));
  for (const std::string& line : lines) {
    text(canvas, chart.left + 10, y, line, kStripSize, kTextColor);
    y += 16;
  }
}

}  // namespace

Rect TestSheetLayout::cellRect(int sessionNo) {
  // Cells fill row by row; for session 7 the column is 1 and the row is 1, so left = 16 + 411 =
  // 427 and top = 16 + 74 + 395 = 485.
  const int32_t column = (sessionNo - 1) % kColumns;
  const int32_t row = (sessionNo - 1) / kColumns;
  const int32_t left = kMargin + column * (kCellWidth + kGap);
  const int32_t top = kMargin + kHeaderHeight + row * (kCellHeight + kGap);
  return Rect{left, top, left + kCellWidth, top + kCellHeight};
}

TestSheet drawTestSheet(const PracticeTest& test, int testNumber, const ConversionTable& table,
                        QuestionBarsStore& store, const LineChartSetupList* setups) {
  TestSheet sheet;
  Bitmap32& canvas = sheet.picture;
  // 2077 × 1676 pixels: 32 + 5 × 401 + 4 × 10 wide, and 32 + 74 + 4 × 385 + 3 × 10 high.
  canvas.setSize(L::kWidth, L::kHeight);
  canvas.clear(kPaper);
  drawHeader(canvas, test, testNumber);
  QuestionPicture question(store, setups);
  for (int k = 1; k <= kSessionCount; ++k) {
    const SessionRecord& session = test.session(k);
    const Rect cell = L::cellRect(k);
    const Rect chart{cell.left, cell.top + L::kStripHeight, cell.right, cell.bottom};
    drawStrip(canvas, cell, session, table);
    if (!session.isAnswered()) continue;
    // The frame is drawn before the chart is tried, so a session whose chart fails still shows its
    // verdict colour.
    frameRect(canvas, cell, verdictColor(verdictOf(session, table)));
    try {
      // The chart is drawn one pixel narrower and one shorter than the area below the strip, with
      // its top-left at the area's top-left.
      question.draw(session, L::kChartWidth - 1, L::kChartHeight - 1).drawTo(canvas, chart.left, chart.top);
    } catch (const std::exception& e) {
      sheet.problems.push_back(withArguments(trText("TestSheet", "Session %1: %2"), {std::to_string(k), e.what()}));
      drawProblem(canvas, chart, e.what());
    }
  }
  return sheet;
}

void savePicturePng(const Bitmap32& picture, const std::string& fileName) {
  // Bitmap32 pixels are straight-alpha 0xAARRGGBB, exactly QImage's ARGB32.
  const QImage image(reinterpret_cast<const uchar*>(picture.bits().data()), picture.width(), picture.height(),
                     picture.width() * 4, QImage::Format_ARGB32);
  // QImage::save reports failure only as false, which becomes a FileError naming the file.
  if (!image.save(QString::fromStdString(fileName), "PNG"))
    throw FileError(withArguments(trText("TestSheet", "Cannot write the picture \"%1\""), {fileName}));
}

}  // namespace candora
