// Random texts for generated names.
#include "common/util/random_text.h"

#include <ctime>

#include "common/util/guards.h"
#include "common/util/numbers.h"

namespace vasko {
namespace {

// The numbers of up to six base-36 digits.
constexpr std::uint32_t kNumberCount = 36u * 36 * 36 * 36 * 36 * 36;

}  // namespace

std::uint32_t TimeClockSeed() noexcept {
  return static_cast<std::uint32_t>(std::time(nullptr)) * static_cast<std::uint32_t>(std::clock());
}

std::wstring RandomTextGenerator::RandomText() noexcept {
  if (!engine_) engine_ = IgnoringErrors([] { return std::make_shared<std::mt19937>(TimeClockSeed()); });
  if (!engine_) return ToBase36(TimeClockSeed() % kNumberCount);

  std::uint32_t number;
  do {
    number = (*engine_)();
  } while (number >= kNumberCount);
  return ToBase36(number);
}

}  // namespace vasko
