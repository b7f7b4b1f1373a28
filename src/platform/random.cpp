// The game's one random-number generator: the minimal-standard generator
// (multiplier 48271, modulus 2^31 - 1) with a real made of two steps.
#include "platform/platform.h"

namespace plat {
namespace {
constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kDefaultSeed = 4660;
std::int32_t state = kDefaultSeed;

std::int32_t step() {
    std::int32_t s = 48271 * (state % 44488) - 3399 * (state / 44488);
    if (s < 0) s += kModulus;
    state = s;
    return s;
}
}  // namespace

void SeedRandom(std::int64_t seed) {
    std::int32_t s = static_cast<std::int32_t>(seed & 0x7fffffff);
    if (s == 0 || s == kModulus) s = kDefaultSeed;
    state = s;
}

double Rnd() {
    const std::int32_t s1 = step();
    const std::int32_t s2 = step();
    const double a = static_cast<double>((s1 % (1 << 29)) & ~3);
    const double b = static_cast<double>((s2 % (1 << 29)) & ~7);
    return (a + b / 134217728.0) / 536870912.0;
}

int RandomInt(int min, int max) {
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    return min + static_cast<int>(Rnd() * span);
}

}  // namespace plat
