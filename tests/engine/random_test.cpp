// Tests of the seeded generator and of the process-wide one the game draws from.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

using engine::SeededRandom;

std::vector<uint64_t> Draw(SeededRandom& random, int count)
{
    std::vector<uint64_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(random.Next());
    }
    return out;
}

TEST(SeededRandom, SameSeedSameSequence)
{
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    const std::vector<uint64_t> first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(c, 64));
    a.Seed(42);
    EXPECT_EQ(Draw(a, 64), first) << "reseeding restarts the sequence";
}

TEST(SeededRandom, MatchesTheReferenceAlgorithm)
{
    // splitmix64 from seed 0 fills the state; these are the first xoshiro256** outputs from it,
    // so the sequence is the same on every machine and across releases.
    SeededRandom random(0);
    const std::vector<uint64_t> expected = {0x99EC5F36CB75F2B4ull, 0xBF6E1F784956452Aull, 0x1A5F849D4933E6E0ull};
    EXPECT_EQ(Draw(random, 3), expected);
}

TEST(SeededRandom, RangeStaysInBoundsAndReachesBothEnds)
{
    SeededRandom random(7);
    struct Bounds { int low; int high; };
    for (const Bounds b : {Bounds{0, 2}, Bounds{-3, 4}, Bounds{10, 11}, Bounds{0, 52}, Bounds{INT_MIN, INT_MAX},
                           Bounds{INT_MAX - 2, INT_MAX}, Bounds{INT_MIN, INT_MIN + 3}}) {
        bool sawLow = false;
        bool sawHighest = false;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(b.low, b.high);
            ASSERT_GE(value, b.low);
            ASSERT_LT(value, b.high);
            sawLow = sawLow || value == b.low;
            sawHighest = sawHighest || value == b.high - 1;
        }
        if (static_cast<int64_t>(b.high) - b.low <= 64) {
            EXPECT_TRUE(sawLow && sawHighest) << b.low << ".." << b.high;
        }
    }
}

TEST(SeededRandom, EmptyRangeGivesLow)
{
    SeededRandom random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(SeededRandom, RangeIsRoughlyUniform)
{
    // Chi-square over 10 cells with 9 degrees of freedom: 27.9 is the 0.1% point, and the seed is
    // fixed, so this never flakes; a modulo bias or an off-by-one cell would blow far past it.
    for (const int cells : {10, 7, 3}) {
        SeededRandom random(2024);
        std::vector<int> counts(static_cast<size_t>(cells), 0);
        const int draws = 70000;
        for (int i = 0; i < draws; ++i) {
            ++counts[static_cast<size_t>(random.Range(0, cells))];
        }
        const double expected = static_cast<double>(draws) / cells;
        double chiSquare = 0.0;
        for (const int count : counts) {
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        EXPECT_LT(chiSquare, 30.0) << cells << " cells";
    }
}

TEST(SeededRandom, DefaultSeedsDiffer)
{
    SeededRandom a;
    SeededRandom b;
    EXPECT_NE(Draw(a, 4), Draw(b, 4));
}

class FixedRandom : public engine::Random {
public:
    int Range(int low, int highExclusive) override { return highExclusive - 1; }
};

TEST(GameRandom, InjectedGeneratorAndSeedingTheBuiltInOne)
{
    FixedRandom fixed;
    engine::SetGameRandom(&fixed);
    EXPECT_EQ(engine::GameRandom().Range(0, 10), 9);
    engine::SetGameRandom(nullptr);

    engine::SeedGameRandom(99);
    std::vector<int> first;
    for (int i = 0; i < 16; ++i) {
        first.push_back(engine::GameRandom().Range(0, 1000));
    }
    engine::SeedGameRandom(99);
    SeededRandom reference(99);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(engine::GameRandom().Range(0, 1000), first[static_cast<size_t>(i)]);
        EXPECT_EQ(reference.Range(0, 1000), first[static_cast<size_t>(i)]);
    }
}

}  // namespace
