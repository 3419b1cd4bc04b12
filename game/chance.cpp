#include "game/chance.h"

#include <chrono>

namespace zuk {

int ClockChance::Below(int n) {
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(engine_);
}

void ClockChance::SeedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

} // namespace zuk
