// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeStamp.h"

#include <atomic>

namespace candora {

uint64_t newChangeStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace candora
