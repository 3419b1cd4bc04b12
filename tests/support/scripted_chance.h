#pragma once

#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/chance.h"

namespace zuk::test {

// Chance that gives scripted draws in order and records every request (the n of each draw),
// so a test states "a draw below 3 gives 0" and checks the order of draws. When the script runs
// out it either fails the test or, with a fallback seed, goes on with a seeded engine.
class ScriptedChance : public Chance {
  public:
    ScriptedChance() = default;
    explicit ScriptedChance(std::vector<int> draws) : script(draws.begin(), draws.end()) {}

    std::deque<int> script;
    std::vector<int> requests; // the n of every draw, in order
    int seeds = 0;
    bool useFallback = false;
    std::mt19937_64 fallback{1};

    void Then(std::initializer_list<int> draws) { script.insert(script.end(), draws); }
    void FallBackTo(std::uint64_t seed) {
        useFallback = true;
        fallback.seed(seed);
    }

    int Below(int n) override {
        requests.push_back(n);
        if (!script.empty()) {
            const int v = script.front();
            script.pop_front();
            if (v < 0 || v >= n)
                throw std::logic_error("scripted draw " + std::to_string(v) + " is not below " +
                                       std::to_string(n));
            return v;
        }
        if (!useFallback)
            throw std::logic_error("scripted draws ran out (draw below " + std::to_string(n) + ")");
        return std::uniform_int_distribution<int>(0, n - 1)(fallback);
    }
    void SeedFromClock() override { ++seeds; }
};

} // namespace zuk::test
