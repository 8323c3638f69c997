// The play scene's pure rules: deal, preview, clocks, bar, stars and the way out of a level.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/format.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "game/rules.h"

namespace {

using engine::Picture;

// Named pictures without files: the rules look at names only.
class Pool {
public:
    // Every picture gets its own number in the path, so the tests can tell them apart by name, and
    // all share one size, 300 by 400.
    explicit Pool(int n) {
        for (int i = 0; i < n; ++i) {
            owned_.push_back(std::make_unique<Picture>("img/p" + std::to_string(i), "", 300, 400));
            list.push_back(owned_.back().get());
        }
    }
    // Plain pointers into owned_. They stay valid while the vectors grow, because only the
    // unique_ptrs move and not the pictures, but they must not outlive the Pool.
    std::vector<const Picture*> list;

private:
    std::vector<std::unique_ptr<Picture>> owned_;
};

// A name seen for the first time starts at zero, so the map's size is the number of different
// pictures and each value is how many cards show that picture.
std::map<std::string, int> CountNames(const std::vector<const Picture*>& cards) {
    std::map<std::string, int> counts;
    for (const Picture* p : cards) counts[p->Name()] += 1;
    return counts;
}

TEST(DealTest, EveryPictureLiesOnExactlyTwoCards) {
    engine::SeededRandom random(7);
    // The largest board, 42 cards, needs 21 pairs and so uses up the whole pool of 21. No size in
    // this list comes out short.
    for (int cards : {2, 4, 12, 30, 42}) {
        Pool pool(21);
        const auto pairs = kurallar::CiftleriSec(pool.list, cards, random);
        const auto placed = kurallar::Yerlestir(pairs, random);
        ASSERT_EQ(static_cast<int>(placed.size()), cards);
        const auto counts = CountNames(placed);
        EXPECT_EQ(static_cast<int>(counts.size()), cards / 2) << cards << " cards";
        for (const auto& [name, n] : counts) EXPECT_EQ(n, 2) << name << " on a board of " << cards;
    }
}

TEST(DealTest, PairsMakeHalfAsManyDrawsAsCardsAndPlacementOnePerCard) {
    // A generator that counts its draws and always answers the first place.
    struct Counting : engine::Random {
        int draws = 0;
        // The upper bound is ignored, so the draws are predictable and only their number and the
        // low bound matter.
        int Range(int low, int) override {
            ++draws;
            return low;
        }
    } counting;
    Pool pool(17);
    const auto pairs = kurallar::CiftleriSec(pool.list, 12, counting);
    // One draw for each pair, not for each card: 12 / 2 = 6.
    EXPECT_EQ(counting.draws, 6);
    // Always the first place: the box's first six pictures, each twice, in box order.
    ASSERT_EQ(pairs.size(), 12u);
    // Slots 0 and 1 hold picture 0, slots 10 and 11 picture 5. This order needs a drawn picture to
    // leave the choice; otherwise the constant answer would deal picture 0 six times.
    for (size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i], pool.list[i / 2]);
    kurallar::Yerlestir(pairs, counting);
    // The counter is not reset between the two calls, so the six draws for the pairs are still in
    // the total of 18.
    EXPECT_EQ(counting.draws, 6 + 12);
}

TEST(DealTest, ThePoolIsTheCallersCopyAndAShortPoolDealsWhatItHas) {
    engine::SeededRandom random(1);
    Pool pool(3);
    const auto before = pool.list;
    const auto pairs = kurallar::CiftleriSec(pool.list, 10, random);
    EXPECT_EQ(pool.list, before);
    EXPECT_EQ(pairs.size(), 6u);  // three pictures make three pairs, not five
    // One card is half a pair, and 1 / 2 rounds down to no pairs at all.
    EXPECT_TRUE(kurallar::CiftleriSec(pool.list, 1, random).empty());
    EXPECT_TRUE(kurallar::CiftleriSec(pool.list, 0, random).empty());
}

TEST(DealTest, DifferentDrawsGiveDifferentOrders) {
    engine::SeededRandom random(99);
    Pool pool(17);
    // A set drops repeats, so its size equals the number of rounds only if no two rounds gave the
    // same order. The generator is shared by the rounds and its seed is fixed, which makes the
    // outcome repeatable.
    std::set<std::vector<std::string>> orders;
    for (int round = 0; round < 5; ++round) {
        std::vector<std::string> names;
        for (const Picture* p : kurallar::Yerlestir(kurallar::CiftleriSec(pool.list, 12, random), random)) {
            names.push_back(p->Name());
        }
        orders.insert(names);
    }
    EXPECT_EQ(orders.size(), 5u);
}

TEST(PreviewTest, GaugeAndEndFollowTheRoundedElapsedTime) {
    struct Case {
        float elapsed;
        float percent;
        bool over;
    };
    // The elapsed time is rounded first, halves to the even neighbour, then divided by 4.5 s: 1.5
    // and 2.5 both become 2, and 2 / 4.5 is 44.44 %. At 4.5 the rounded time is 4, so the preview
    // still runs; 4.5001 becomes 5, which ends it at an uncapped 111.11 %.
    const Case cases[] = {
        {0.0f, 0.0f, false},     {0.5f, 0.0f, false},     {1.5f, 44.44f, false}, {2.5f, 44.44f, false},
        {3.49f, 66.67f, false},  {4.5f, 88.89f, false},   {4.5001f, 111.11f, true}, {5.2f, 111.11f, true},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(kurallar::OnizlemeYuzdesi(c.elapsed), c.percent, 0.01f) << c.elapsed;
        EXPECT_EQ(kurallar::OnizlemeBitti(c.elapsed), c.over) << c.elapsed;
    }
}

TEST(ClockTest, EachDifficultySetsItsOwnClock) {
    const auto kolay = kurallar::LevelZamani(Zorluk::KOLAY);
    const auto normal = kurallar::LevelZamani(Zorluk::NORMAL);
    const auto zor = kurallar::LevelZamani(Zorluk::ZOR);
    EXPECT_TRUE(kolay.gecerli && normal.gecerli && zor.gecerli);
    EXPECT_EQ(kolay.yon, "+");
    EXPECT_EQ(kolay.sure, 0.0f);
    EXPECT_EQ(normal.yon, "-");
    EXPECT_EQ(normal.sure, 30.0f);
    EXPECT_EQ(zor.yon, "-");
    EXPECT_EQ(zor.sure, 5.0f);
    // A value outside the three difficulties yields a result marked as not valid, so a caller has
    // to look at gecerli before using yon and sure.
    EXPECT_FALSE(kurallar::LevelZamani(static_cast<Zorluk>(5)).gecerli);
}

TEST(ClockTest, BonusOnNormalAndHardOnlyAndNeverForTheLastPair) {
    EXPECT_FALSE(kurallar::BonusVarMi(Zorluk::KOLAY, false));
    EXPECT_TRUE(kurallar::BonusVarMi(Zorluk::NORMAL, false));
    EXPECT_TRUE(kurallar::BonusVarMi(Zorluk::ZOR, false));
    for (Zorluk z : ZORLUKLAR) EXPECT_FALSE(kurallar::BonusVarMi(z, true));
}

TEST(ClockTest, TimeRunsOutWhenHalfASecondOrLessRemains) {
    EXPECT_FALSE(kurallar::SureBitti(0.51f));
    EXPECT_TRUE(kurallar::SureBitti(0.5f));  // halves go to the even neighbour: 0
    EXPECT_TRUE(kurallar::SureBitti(0.0f));
    EXPECT_TRUE(kurallar::SureBitti(-0.1f));
    EXPECT_FALSE(kurallar::SureBitti(1.5f));  // rounds to 2
}

TEST(ClockTest, ACountdownTicksOnceForEachOfItsLastFiveShownSeconds) {
    // A 12-second countdown stepped at 60 frames a second ticks as the clock shows 5, 4, 3, 2, 1
    // and not at 0 (the level is lost then), nor before.
    std::vector<int> shownAtTicks;
    float t = 12.0f;
    // The loop goes a little below zero so that a wrong tick at a shown 0 would be recorded too.
    while (t > -0.05f) {
        const float next = t - 1.0f / 60.0f;
        // The tick belongs to the time after the step: crossing 5.5 changes the shown second from
        // 6 to 5 and records 5.
        if (kurallar::GeriSayimTiki(t, next, 5)) shownAtTicks.push_back(engine::RoundHalfEven(next));
        t = next;
    }
    EXPECT_EQ(shownAtTicks, (std::vector<int>{5, 4, 3, 2, 1}));
    // A long stall crossing several seconds ticks once; time added (the clock going up) never does.
    EXPECT_TRUE(kurallar::GeriSayimTiki(4.6f, 2.2f, 5));
    EXPECT_FALSE(kurallar::GeriSayimTiki(3.2f, 8.2f, 5));
    EXPECT_FALSE(kurallar::GeriSayimTiki(6.6f, 6.4f, 5)) << "7 -> 6 is not in the last five";
}

TEST(ClockTest, NormalBarBandsOverThirtySecondsWithoutBonus) {
    // 14 s keep three stars (47.5 %), 15 to 23 s give two (23 / 29.5 is 78.0 %), 24 s one.
    const std::pair<float, int> cases[] = {{0.0f, 3}, {14.0f, 3}, {14.49f, 3}, {14.5f, 3}, {14.51f, 2},
                                           {15.0f, 2}, {23.0f, 2}, {23.6f, 1}, {24.0f, 1}, {29.0f, 1}};
    for (const auto& [elapsed, stars] : cases) {
        // The divisor is the granted time less half a second, 29.5 here. The cases around 14.5
        // depend on whole elapsed seconds: 14.5 counts as 14 (47.5 %, three stars) and 14.51 as 15
        // (50.8 %, two stars), while 23.6 counts as 24 (81.4 %, one star).
        const float percent = kurallar::TubeYuzdesi(elapsed, 30.0f);
        EXPECT_EQ(kurallar::BandYildizi(kurallar::RenkBandi(percent)), stars) << elapsed << " s, " << percent << " %";
    }
    // With one bonus (35 s granted) 16 s is 16 / 34.5, about 46.4 %: still three stars.
    EXPECT_NEAR(kurallar::TubeYuzdesi(16.0f, 35.0f), 46.38f, 0.01f);
    EXPECT_EQ(kurallar::BandYildizi(kurallar::RenkBandi(kurallar::TubeYuzdesi(16.0f, 35.0f))), 3);
}

TEST(ClockTest, EasyBarStepsOnceASecondThroughItsFourPositions) {
    // The gauge keeps its place between calls, so one object has to serve all the frames.
    kurallar::KolayGosterge gosterge;
    std::vector<float> steps;
    for (int frame = 0; frame <= 600; ++frame) {  // 6 s at 100 frames a second
        // The percentage is collected only when a step is reported; -1 would show up in the list
        // if a step left it unset.
        float percent = -1.0f;
        if (kurallar::KolayAdim(gosterge, frame * 0.01f, &percent)) steps.push_back(percent);
    }
    EXPECT_EQ(steps, (std::vector<float>{85, 65, 45, 100, 85, 65}));
    EXPECT_EQ(gosterge.randomSureKontrol, 7);
    // Six steps over four positions wrap round once: 6 mod 4 = 2.
    EXPECT_EQ(gosterge.randomSureKontrolIndex, 2);
}

TEST(GaugeTest, BarPositionAndBands) {
    struct Case {
        float percent;
        float x;
        int band;
    };
    // The bar moves 1.93 units to the left for each percent, so 49 % gives -94.57. It stops at 100
    // % (-193), but there is no stop below zero: -10 % gives +19.3. The bands change between 49
    // and 49.5 and between 79 and 80.
    const Case cases[] = {{0.0f, 0.0f, 2},     {49.0f, -94.57f, 2},  {49.5f, -95.535f, 1}, {79.0f, -152.47f, 1},
                          {80.0f, -154.4f, 0}, {100.0f, -193.0f, 0}, {150.0f, -193.0f, 0}, {-10.0f, 19.3f, 2}};
    for (const Case& c : cases) {
        EXPECT_NEAR(kurallar::TubeKonumX(c.percent), c.x, 0.001f) << c.percent;
        EXPECT_EQ(kurallar::RenkBandi(c.percent), c.band) << c.percent;
    }
    // Bands count down as the bar fills: band 0 is the fullest and earns one star, band 2 the
    // emptiest and earns three.
    EXPECT_EQ(kurallar::BandYildizi(0), 1);
    EXPECT_EQ(kurallar::BandYildizi(1), 2);
    EXPECT_EQ(kurallar::BandYildizi(2), 3);
}

TEST(StarTest, EasyThresholdsAreStrictAndScaleWithTheCards) {
    struct Case {
        int cards;
        float seconds;
        int stars;
    };
    // Three stars need less than 1.875 s a card and two stars less than 2.8125 s. For 12 cards
    // that is 22.5 s and 33.75 s, for 8 cards 15 s and 22.5 s. Landing exactly on a limit already
    // costs the star.
    const Case cases[] = {{12, 22.4f, 3}, {12, 22.5f, 2}, {12, 33.7f, 2}, {12, 33.75f, 1}, {8, 14.9f, 3},
                          {8, 15.0f, 2},  {8, 22.5f, 1},  {24, 44.9f, 3}, {24, 67.5f, 1},  {2, 0.1f, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(kurallar::HesaplaYildiz(Zorluk::KOLAY, c.seconds, c.cards, 1), c.stars) << c.cards << " cards, "
                                                                                           << c.seconds << " s";
    }
    // An unknown difficulty is rated as easy; normal and hard take the bar's stars whatever the time.
    EXPECT_EQ(kurallar::HesaplaYildiz(static_cast<Zorluk>(9), 22.4f, 12, 1), 3);
    // The last argument is the bar's rating, passed through unchanged: 500 s still gives three
    // stars, and 0 s gives just one.
    EXPECT_EQ(kurallar::HesaplaYildiz(Zorluk::NORMAL, 500.0f, 12, 3), 3);
    EXPECT_EQ(kurallar::HesaplaYildiz(Zorluk::ZOR, 0.0f, 12, 1), 1);
}

TEST(OutcomeTest, RecordMarkComparesTheUnroundedTime) {
    EXPECT_FALSE(kurallar::RekorMu(12.0f, 0));  // a first win: nothing stored yet
    EXPECT_TRUE(kurallar::RekorMu(19.6f, 20));  // marked, though 20 is what would be stored
    // Equalling the stored time is not a record; the new time must be strictly lower.
    EXPECT_FALSE(kurallar::RekorMu(20.0f, 20));
    EXPECT_FALSE(kurallar::RekorMu(20.4f, 20));
}

TEST(OutcomeTest, WaysOutOfALevel) {
    EXPECT_EQ(kurallar::SeviyeSecimSahnesi(Zorluk::KOLAY), Sahne::MenuKolay);
    EXPECT_EQ(kurallar::SeviyeSecimSahnesi(Zorluk::NORMAL), Sahne::MenuNormal);
    EXPECT_EQ(kurallar::SeviyeSecimSahnesi(Zorluk::ZOR), Sahne::MenuZor);
    EXPECT_EQ(kurallar::SonrakiBolum(5, 16), 6);
    // The last step forward: 15 still leads to 16, while the last level of a set answers -1
    // because nothing follows it.
    EXPECT_EQ(kurallar::SonrakiBolum(15, 16), 16);
    EXPECT_EQ(kurallar::SonrakiBolum(16, 16), -1);
    EXPECT_EQ(kurallar::SonrakiBolum(20, 20), -1);
}

}  // namespace
