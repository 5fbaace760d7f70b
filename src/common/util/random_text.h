// Random texts for generated names. They are not fit for secrets.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace vasko {

std::uint32_t TimeClockSeed() noexcept;

// Keep one generator for a series of draws: two that start in the same moment draw the same texts.
class RandomTextGenerator {
 public:
  // Up to six base-36 digits. A draw of 0 is the empty text.
  std::wstring RandomText() noexcept;

 private:
  std::shared_ptr<std::mt19937> engine_;
};

}  // namespace vasko
