#pragma once

#include <cstdint>
#include <random>

namespace zuk {

// The one source of chance of the game: a draw below n is a uniform whole number 0 to n-1.
class Chance {
  public:
    virtual ~Chance() = default;
    virtual int Below(int n) = 0;
    virtual void SeedFromClock() = 0;
};

// Production chance: a standard engine seeded from the clock at every new game.
class ClockChance final : public Chance {
  public:
    int Below(int n) override;
    void SeedFromClock() override;
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

  private:
    std::mt19937_64 engine_{0};
};

} // namespace zuk
