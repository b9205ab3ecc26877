// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each function draws one of the program's picture files at `scale` (1 or 2) device pixels per
// logical pixel: the same layout, twice the pixels at 2.

#include <QImage>

#include <functional>
#include <utility>
#include <vector>

namespace pictures {

// A picture file's name and how to draw it at a scale.
using PictureFile = std::pair<const char*, std::function<QImage(int scale)>>;

// The pictures that say nothing, the same in every language: the digits and the icons.
std::vector<PictureFile> wordlessPictures();
// The pictures the program loads as one set (PictureStore), drawn in the language set by
// setPictureLanguage: the chart's, the cards and the score board's sheets.
std::vector<PictureFile> picturesWithWords();

QImage makeDigitSheet(int scale);  // numbering.png
QImage makeLabelSheet(int scale);  // plane_parts.png

QImage makeChartBackground(int scale);  // plane_qu.png
QImage makeChartMask(int scale);        // plane_bgmask.png
QImage makePrompt(int scale);           // plane_prompt.png

enum class Outcome { Correct, Wrong, Even };
QImage makeResultCard(Outcome outcome, int scale);  // plane_correct.png, plane_wrong.png, plane_even.png

QImage makeTodaySheet(int scale);          // plane_today.png
QImage makeTotalSheet(int scale);          // plane_total.png
QImage makeRatingTableSheet(int scale);    // plane_table.png
QImage makeMaxProfitSheet(int scale);      // plane_maxprofit.png
QImage makePairBarsSheet(int scale);       // plane_pair.png
QImage makeTimeScaleBarsSheet(int scale);  // plane_timestep.png
QImage makeBarsAfterSheet(int scale);      // plane_barafter.png
QImage makeEdgeSheet(int scale);           // plane_edge.png

// The program's icon, square, at the given size in pixels: icon-48.png, icon-256.png.
QImage makeIcon(int size, int scale);

}  // namespace pictures
