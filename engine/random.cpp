// The game's uniform random integers: xoshiro256** seeded through splitmix64, plus the
// process-wide generator the game draws from (replaceable by tests and headless runs).
#include "engine/random.h"

#include <chrono>
#include <unistd.h>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state)
{
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

uint64_t FreshSeed()
{
    const uint64_t clock = static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const uint64_t wall = static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    const uint64_t pid = static_cast<uint64_t>(::getpid());
    return clock ^ RotateLeft(wall, 17) ^ (pid * 0x9E3779B97F4A7C15ull);
}

SeededRandom& BuiltInRandom()
{
    static SeededRandom random;
    return random;
}

Random* injected = nullptr;

}  // namespace

SeededRandom::SeededRandom(uint64_t seed)
{
    Seed(seed);
}

SeededRandom::SeededRandom()
{
    Seed(FreshSeed());
}

void SeededRandom::Seed(uint64_t seed)
{
    uint64_t state = seed;
    for (uint64_t& word : s_) {
        word = SplitMix64(state);  // splitmix64 never yields four zero words, so the state is valid
    }
}

uint64_t SeededRandom::Next()
{
    const uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

// Lemire's multiply-and-reject: a 32-bit draw times the range, redrawn in the rare case that
// the low half falls in the biased sliver, so every value of the range is equally likely.
int SeededRandom::Range(int low, int highExclusive)
{
    if (highExclusive <= low) {
        return low;
    }
    const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(highExclusive) - low);
    uint64_t product = (Next() >> 32) * range;
    uint32_t lowBits = static_cast<uint32_t>(product);
    if (lowBits < range) {
        const uint32_t threshold = static_cast<uint32_t>(-range) % range;
        while (lowBits < threshold) {
            product = (Next() >> 32) * range;
            lowBits = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(product >> 32));
}

Random& GameRandom()
{
    if (injected != nullptr) {
        return *injected;
    }
    return BuiltInRandom();
}

void SetGameRandom(Random* random)
{
    injected = random;
}

void SeedGameRandom(uint64_t seed)
{
    BuiltInRandom().Seed(seed);
}

}  // namespace engine
