// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures read from their files when first drawn instead of all at start-up: decoding every
// picture of both sets took most of the time before the main window showed, though that window
// needs none of them. A picture is read by whichever thread asks for it first (the read-ahead
// thread, or the window that draws it); what stands in for a 2× picture that cannot be read; and
// the one notice that says so.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Bitmap32.h"
#include "PngFile.h"

namespace candora {

// One picture, made the first time it is asked for. A second thread asking meanwhile waits for the
// first to finish; when making it throws, the exception goes to the caller and the next call tries
// again, so a damaged file is reported wherever it is drawn.
class LazyPicture {
public:
  template <class Make>
  const Bitmap32& get(Make&& make) const {
    if (ready_.load(std::memory_order_acquire)) return bitmap_;
    const std::lock_guard lock(mutex_);
    if (!ready_.load(std::memory_order_relaxed)) {
      bitmap_ = make();
      ready_.store(true, std::memory_order_release);
    }
    return bitmap_;
  }

  bool isRead() const { return ready_.load(std::memory_order_acquire); }

private:
  mutable std::mutex mutex_;
  mutable std::atomic<bool> ready_{false};
  mutable Bitmap32 bitmap_;
};

// Reads a 2× picture, which must be exactly twice `singleSize`. Returns nothing when the file is
// missing, damaged or of another size; then `problem` says why, except for a file that is simply
// missing (an install from before there were 2× pictures, where falling back needs no notice).
std::optional<Bitmap32> readDoublePicture(const std::string& fileName, PngSize singleSize, std::string& problem);

// The picture smoothly resampled to width × height, keeping its draw mode; for pictures brought from
// the nearer larger set to a screen's size, and for 1× pictures standing in for 2× ones.
Bitmap32 resampled(const Bitmap32& picture, int32_t width, int32_t height);

// Tells the user, once in the life of its owner, that 2× pictures are shown enlarged from their 1×
// ones, and why the first of them could not be read. Safe from any thread: with an application
// running, the message waits for its event loop, so it never opens in the middle of a drawing.
class PictureNotice {
public:
  void tell(const std::string& problem);

private:
  std::atomic<bool> told_{false};
};

// Runs jobs one after another on a thread of its own, so that pictures are decoded before they are
// first drawn. Going, it lets the job in hand finish and drops the rest. A job's exception is
// dropped: whatever failed is met again, and reported, where its result is used.
class ReadAhead {
public:
  explicit ReadAhead(std::vector<std::function<void()>> jobs);
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Waits until every job has run.
  void wait();

private:
  std::jthread thread_;
};

}  // namespace candora
