// Uniform random numbers in [0, 1) for the bubble's wobble; the caller owns the generator.
#pragma once

#include <cstdint>

namespace pomuru {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // uniform in [0, 1)
};

// A 24-bit linear congruential generator that is never seeded: every run starts from the same
// state, so the bubble wobbles through the same sequence each time pomuru starts.
class UnseededRandom final : public RandomSource {
  public:
    double next() override;

  private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace pomuru
