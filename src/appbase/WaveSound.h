// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One WAV file held whole in memory, with where its samples start and how to play them. Reading
// checks the file once, so a player never meets a header it cannot understand.

#include <cstddef>
#include <string>
#include <string_view>

namespace candora {

enum class SampleFormat { UInt8, Int16, Int32, Float32 };

struct WaveFormat {
  int sampleRate = 0;
  int channelCount = 0;
  SampleFormat sampleFormat = SampleFormat::Int16;

  int bytesPerSample() const;
  int bytesPerFrame() const { return bytesPerSample() * channelCount; }
};

class WaveSound {
public:
  // No sound at all: players play nothing for it.
  WaveSound() = default;

  // Takes the bytes of a whole WAV file. Throws ConvertError naming `fileName` when they are not
  // linear PCM (8, 16 or 32-bit integer, or 32-bit float) a player can use.
  static WaveSound fromBytes(std::string bytes, const std::string& fileName);
  // Reads the file whole; FileError when it cannot be read, ConvertError as above.
  static WaveSound fromFile(const std::string& fileName);

  bool isEmpty() const { return sampleBytes_ == 0; }
  const std::string& fileName() const { return fileName_; }
  const WaveFormat& format() const { return format_; }
  // The whole file as read.
  const std::string& bytes() const { return bytes_; }
  // The sample frames inside it, whole frames only.
  std::string_view samples() const { return std::string_view(bytes_).substr(sampleOffset_, sampleBytes_); }
  double durationSeconds() const;

private:
  std::string bytes_;
  std::string fileName_;
  WaveFormat format_;
  std::size_t sampleOffset_ = 0;
  std::size_t sampleBytes_ = 0;
};

}  // namespace candora
