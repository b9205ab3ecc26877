// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An opaque colour as 0x00RRGGBB, the form of the extra line colour table. A type of its own so
// that it is never taken for a pixel with alpha or a colour in the settings' byte order.

#include <cstdint>

namespace candora {

class Rgb {
public:
  // Uninitialised like the integer it wraps; Rgb{} is black.
  Rgb() = default;
  constexpr explicit Rgb(uint32_t rrggbb) : rrggbb_(rrggbb) {}

  constexpr uint32_t rrggbb() const { return rrggbb_; }

  friend constexpr bool operator==(Rgb, Rgb) = default;

private:
  uint32_t rrggbb_;
};

}  // namespace candora
