// A card as a screen reader hears it: its place always, its painting only while it is face up
// (the preview, open, found); the time announcements of a countdown.
#include <gtest/gtest.h>

#include <string>

#include "engine/accessibility.h"
#include "game/game_fixture.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "game/rules.h"
#include "shell/tablo_adi.h"

namespace {

class CardHeardTest : public PlayTest {};

TEST_F(CardHeardTest, AFaceDownCardSaysOnlyItsPlace) {
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 2, {2, 4, 2, 1.0f, '1'});
    Kart& kart = *Cards().at(3);  // the second card of the second row
    const std::string title = TabloAdi(kart.imgResim->picture);
    ASSERT_FALSE(title.empty());
    const auto label = [&] { return kart.Erisim().label; };

    EXPECT_EQ(label(), title + ", card, row 2, column 2") << "the preview shows it";
    SkipPreview();
    EXPECT_EQ(label(), "card, row 2, column 2, face down");
    EXPECT_EQ(Cards().at(1)->Erisim().label, "card, row 1, column 2, face down");
    Open(kart);
    EXPECT_EQ(label(), title + ", card, row 2, column 2");
    // With a card of another painting, it turns back.
    Kart* baska = nullptr;
    for (Kart* k : Cards()) {
        if (k != &kart && k != Partner(kart)) baska = k;
    }
    ASSERT_NE(baska, nullptr);
    Open(*baska);
    Run(1.5);
    EXPECT_EQ(label(), "card, row 2, column 2, face down");
    Open(kart);
    Open(*Partner(kart));
    EXPECT_EQ(label(), title + ", pair found, row 2, column 2");
    EXPECT_EQ(kart.Erisim().role, engine::AccessibleRole::Card);
}

TEST(TimeHeardTest, EveryTenSecondsAndEachOfTheLastFive) {
    struct Case {
        float from, to;
        int said;
    };
    const Case cases[] = {
        {30.0f, 29.98f, 0}, {20.01f, 19.99f, 20}, {20.02f, 20.0f, 20}, {10.01f, 9.99f, 10},  {10.02f, 10.0f, 10},
        {6.01f, 5.99f, 0},  {5.01f, 4.99f, 5},   {1.01f, 0.99f, 1},   {0.01f, -0.01f, 0}, {14.0f, 19.0f, 0},
        {9.02f, 9.0f, 0},   {4.02f, 4.0f, 4}, {21.0f, 20.99f, 0},    {4.01f, 3.99f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kurallar::KalanSureDuyurusu(c.from, c.to), c.said) << c.from << " -> " << c.to;
    }
}

}  // namespace
