// The unseeded 24-bit linear congruential generator behind the bubble's wobble.
#include "model/random_source.h"

namespace pomuru {

double UnseededRandom::next() {
    // Unsigned wrap-around is harmless: 2^24 divides 2^32.
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return state_ / 16777216.0;
}

}  // namespace pomuru
