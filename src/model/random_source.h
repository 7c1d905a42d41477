// Uniform random numbers in [0, 1) for the bubble's wobble; the caller owns the generator.
#pragma once

#include <cstdint>

namespace pomuru {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // uniform in [0, 1)
};

// The classic 24-bit linear congruential generator of the original runtime, never seeded,
// so every run wobbles through the same sequence.
class UnseededRandom final : public RandomSource {
  public:
    double next() override;

  private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace pomuru
