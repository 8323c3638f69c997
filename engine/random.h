// Uniform random integers. The game never seeds the generator; tests and headless runs may
// seed it or put their own in its place.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [low, highExclusive); low when the range is empty.
    virtual int Range(int low, int highExclusive) = 0;
};

// xoshiro256** seeded through splitmix64: the same seed gives the same numbers on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed);
    // Seeded from the clock and the process (a fresh sequence each run).
    SeededRandom();
    void Seed(uint64_t seed);
    int Range(int low, int highExclusive) override;
    uint64_t Next();
private:
    uint64_t s_[4] = {};
};

// The process-wide generator the game draws from.
Random& GameRandom();
// Puts another generator in place (null: back to the built-in one). The caller keeps ownership.
void SetGameRandom(Random* random);
// Seeds the built-in generator.
void SeedGameRandom(uint64_t seed);

}  // namespace engine
