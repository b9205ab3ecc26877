// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveSound.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "Errors.h"
#include "Translation.h"

namespace candora {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Together with kMaxSampleRate, this bounds what toWaveFormat accepts from a header; anything
// outside is refused, not clamped.
constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxSampleRate = 768000;

// Little-endian: bytes 0x34 then 0x12 give 0x1234. The caller must have checked that at + 1 lies
// inside bytes.
uint16_t readU16(std::string_view bytes, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The low half comes first, as RIFF stores every field.
uint32_t readU32(std::string_view bytes, std::size_t at) {
  return static_cast<uint32_t>(readU16(bytes, at)) | static_cast<uint32_t>(readU16(bytes, at + 2)) << 16;
}

struct FormatChunk {
  uint16_t tag;
  uint16_t channels;
  uint32_t sampleRate;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
};

// Raised only inside this file and caught in fromBytes, which wraps the problem text into a
// ConvertError that names the file.
class WaveError {
public:
  explicit WaveError(std::string problem) : problem(std::move(problem)) {}
  std::string problem;
};

// Fields sit at offsets 0, 2, 4, 12 and 14; the four bytes at 8 (byte rate) are not read.
FormatChunk readFormatChunk(std::string_view chunk) {
  if (chunk.size() < 16) throw WaveError(trText("WaveSound", "its format header is too short"));
  FormatChunk f{readU16(chunk, 0), readU16(chunk, 2), readU32(chunk, 4), readU16(chunk, 12), readU16(chunk, 14)};
  // The extensible header keeps the real format tag in the first two bytes of its sub-format GUID.
  if (f.tag == kFormatExtensible) {
    // Offset 24 is the sub-format's first two bytes, so the chunk must reach the extensible
    // header's full 40 bytes.
    if (chunk.size() < 40) throw WaveError(trText("WaveSound", "its extensible format header is too short"));
    f.tag = readU16(chunk, 24);
  }
  return f;
}

// 8-bit PCM maps to unsigned samples and 16- and 32-bit to signed; float is accepted only at 32
// bits.
SampleFormat toSampleFormat(const FormatChunk& f) {
  if (f.tag == kFormatPcm) {
    switch (f.bitsPerSample) {
      case 8: return SampleFormat::UInt8;
      case 16: return SampleFormat::Int16;
      case 32: return SampleFormat::Int32;
      default: break;
    }
    throw WaveError(withArguments(trText("WaveSound", "%1-bit samples are not supported (8, 16 or 32-bit are)"),
                                  {std::to_string(f.bitsPerSample)}));
  }
  if (f.tag == kFormatFloat && f.bitsPerSample == 32) return SampleFormat::Float32;
  throw WaveError(withArguments(
      trText("WaveSound", "it is compressed or uses an unsupported sample encoding (format tag %1, %2 bits)"),
      {std::to_string(f.tag), std::to_string(f.bitsPerSample)}));
}

WaveFormat toWaveFormat(const FormatChunk& f) {
  if (f.channels < 1 || f.channels > kMaxChannels)
    throw WaveError(withArguments(trText("WaveSound", "it declares %1 channels"), {std::to_string(f.channels)}));
  if (f.sampleRate < 1 || f.sampleRate > kMaxSampleRate)
    throw WaveError(
        withArguments(trText("WaveSound", "it declares a sample rate of %1 Hz"), {std::to_string(f.sampleRate)}));
  // The block alignment is checked only after the sample format is known, because the expected
  // frame size depends on it.
  WaveFormat format{static_cast<int>(f.sampleRate), f.channels, toSampleFormat(f)};
  if (f.blockAlign != format.bytesPerFrame())
    throw WaveError(withArguments(trText("WaveSound", "its frame size %1 does not match its channels and sample size"),
                                  {std::to_string(f.blockAlign)}));
  return format;
}

}  // namespace

int WaveFormat::bytesPerSample() const {
  switch (sampleFormat) {
    case SampleFormat::UInt8: return 1;
    case SampleFormat::Int16: return 2;
    case SampleFormat::Int32:
    case SampleFormat::Float32: return 4;
  }
  // Reached only for a value outside the enum.
  return 2;
}

double WaveSound::durationSeconds() const {
  if (isEmpty()) return 0.0;
  // Counts whole frames first, then divides by the rate: with 4-byte frames at 44100 Hz, 176400
  // sample bytes give 1.0 s.
  return static_cast<double>(sampleBytes_ / format_.bytesPerFrame()) / format_.sampleRate;
}

WaveSound WaveSound::fromBytes(std::string bytes, const std::string& fileName) {
  WaveSound sound;
  sound.fileName_ = fileName;
  try {
    const std::string_view all(bytes);
    // The 32-bit RIFF size at offset 4 is skipped; only the two tags are checked.
    if (all.size() < 12 || !all.starts_with("RIFF") || all.substr(8, 4) != "WAVE")
      throw WaveError(trText("WaveSound", "it is not a WAV file"));

    // Writers disagree on the RIFF size and some leave a truncated last chunk, so chunks are walked
    // against the bytes actually present.
    std::optional<WaveFormat> format;
    std::size_t at = 12;
    bool haveData = false;
    // The walk ends at the first data chunk, so chunks after it are never looked at, and a chunk
    // header needs all 8 of its bytes present.
    while (!haveData && at + 8 <= all.size()) {
      const std::string_view id = all.substr(at, 4);
      const std::size_t declared = readU32(all, at + 4);
      const std::size_t body = at + 8;
      // Clipped to what is present: a chunk declaring 1000 bytes with 600 left gets 600.
      const std::size_t size = std::min(declared, all.size() - body);
      if (id == "fmt ") {
        // A cut-off format header is refused, while cut-off sample data is kept below.
        if (size < declared) throw WaveError(trText("WaveSound", "its format header is cut off"));
        format = toWaveFormat(readFormatChunk(all.substr(body, size)));
      } else if (id == "data") {
        // A data chunk reached before any format chunk is refused, because its frame size would be
        // unknown.
        if (!format) throw WaveError(trText("WaveSound", "its samples come before their format header"));
        sound.sampleOffset_ = body;
        // Drops a partial last frame: 1003 bytes with 4-byte frames keep 1000.
        sound.sampleBytes_ = size - size % static_cast<std::size_t>(format->bytesPerFrame());
        haveData = true;
      }
      // An odd length is padded by one byte: declared 5 puts the next chunk at body + 6.
      at = body + declared + (declared & 1);  // chunks are padded to an even length
    }
    if (!format) throw WaveError(trText("WaveSound", "it has no format header"));
    if (!haveData) throw WaveError(trText("WaveSound", "it has no sample data"));
    sound.format_ = *format;
  } catch (const WaveError& e) {
    throw ConvertError(withArguments(trText("WaveSound", "\"%1\" cannot be played: %2"), {fileName, e.problem}));
  }
  // The sound keeps only offsets into its bytes, so moving the string after parsing leaves
  // sampleOffset_ valid.
  sound.bytes_ = std::move(bytes);
  return sound;
}

WaveSound WaveSound::fromFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in)
    throw FileError(withArguments(trText("WaveSound", "Cannot open \"%1\": %2"), {fileName, std::strerror(errno)}));
  // The whole file is read into memory; fromBytes then keeps it as the sound's bytes.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only bad() marks a read error; reaching the end of the file is not one.
  if (in.bad())
    throw FileError(withArguments(trText("WaveSound", "Cannot read \"%1\": %2"), {fileName, std::strerror(errno)}));
  // A file that opens and reads but fails to parse throws ConvertError rather than FileError.
  return fromBytes(std::move(bytes), fileName);
}

}  // namespace candora
