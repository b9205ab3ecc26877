// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace candora::data {

namespace {

// isatty is called once per process and the result is cached.
bool isStandardErrorATerminal() {
  static const bool value = ::isatty(STDERR_FILENO) == 1;
  return value;
}

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

}  // namespace

// total is clamped to at least 1, so draw never divides by zero. A total of 0 counts as 1.
Progress::Progress(std::string label, int64_t total)
    : label_(std::move(label)),
      total_(std::max<int64_t>(total, 1)),
      enabled_(isStandardErrorATerminal()),
      start_(std::chrono::steady_clock::now()),
      lastDraw_(start_) {}

// Nothing is printed if no draw ever ran, for example when the work finished within a second.
// Otherwise the bar is finished at 100% and the line is ended.
Progress::~Progress() {
  if (!drawn_) return;
  if (lastDrawn_ < total_) draw(total_);
  std::fputc('\n', stderr);
}

void Progress::draw(int64_t done) {
  const auto now = std::chrono::steady_clock::now();
  // Nothing is drawn during the first second. After that, redraws come at most every 100 ms,
  // except when done reaches total.
  if (now - start_ < kQuietTime || (drawn_ && now - lastDraw_ < kRedrawInterval && done < total_)) return;
  lastDraw_ = now;
  drawn_ = true;
  lastDrawn_ = done;
  const double fraction = std::clamp(static_cast<double>(done) / static_cast<double>(total_), 0.0, 1.0);
  // At 50%, 15 of the 30 '#' characters are taken and then padded with 15 blanks. The percentage
  // is truncated, not rounded.
  const int filled = static_cast<int>(fraction * kBarWidth);
  // The leading '\r' returns to the start of the line, so each draw overwrites the one before.
  std::fprintf(stderr, "\r%s [%.*s%*s] %3d%%", label_.c_str(), filled, "##############################",
               kBarWidth - filled, "", static_cast<int>(fraction * 100));
  std::fflush(stderr);
}

}  // namespace candora::data
