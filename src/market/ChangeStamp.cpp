#include "ChangeStamp.h"

#include <atomic>

namespace candora {

uint64_t newChangeStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace candora
