// Relaxed time: the preview of every board size, each difficulty's clock and bonus, a level played
// with it, and its records kept apart from the others.
#include <gtest/gtest.h>

#include <set>

#include "core/kayit.h"
#include "engine/store.h"
#include "game/canvas_ui.h"
#include "game/game_fixture.h"
#include "game/game_manager.h"
#include "game/level_table.h"
#include "game/rules.h"

namespace {

// Every board size of the shipped table, with the preview relaxed time gives it.
TEST(RelaxedTimeTest, PreviewOfEveryBoardSize) {
    struct Case {
        int cards;
        float relaxed;
    };
    const Case cases[] = {{2, 5.0f},  {4, 5.0f},  {6, 5.0f},  {8, 5.0f},  {12, 5.0f},  {14, 5.5f}, {16, 6.0f},
                          {20, 7.0f}, {24, 8.0f}, {28, 9.0f}, {30, 9.5f}, {36, 11.0f}, {40, 12.0f}, {42, 12.0f}};
    std::set<int> covered;
    for (const Case& c : cases) {
        covered.insert(c.cards);
        EXPECT_FLOAT_EQ(kurallar::OnizlemeSuresi(c.cards, true), c.relaxed) << c.cards << " cards";
        EXPECT_FLOAT_EQ(kurallar::OnizlemeSuresi(c.cards, false), 5.0f) << c.cards << " cards, usual time";
        // The preview's bar runs full over the preview and play begins half a second before its end,
        // as it always has for the five-second preview.
        const float t = c.relaxed;
        EXPECT_FALSE(kurallar::OnizlemeBitti(t - 0.5f, t)) << c.cards;
        EXPECT_TRUE(kurallar::OnizlemeBitti(t - 0.45f, t)) << c.cards;
        EXPECT_LT(kurallar::OnizlemeYuzdesi(t - 1.0f, t), 100.0f) << c.cards;
        EXPECT_GE(kurallar::OnizlemeYuzdesi(t - 0.45f, t), 100.0f) << c.cards;
    }
    const LevelTable& table = LevelBoards(DefaultResourceRoot());
    ASSERT_TRUE(table.error.empty()) << table.error;
    for (const LevelBoard& row : table.rows) {
        EXPECT_TRUE(covered.count(row.cards)) << "level " << row.level << ": a board of " << row.cards
                                               << " cards is missing from the table above";
    }
}

TEST(RelaxedTimeTest, NormalAndHardGetHalfAsMuchAgainAndEasyIsUnchanged) {
    struct Case {
        Zorluk zorluk;
        bool rahat;
        const char* yon;
        float start;
        bool bonus;
    };
    const Case cases[] = {
        {Zorluk::KOLAY, false, "+", 0.0f, false}, {Zorluk::KOLAY, true, "+", 0.0f, false},
        {Zorluk::NORMAL, false, "-", 30.0f, true}, {Zorluk::NORMAL, true, "-", 45.0f, true},
        {Zorluk::ZOR, false, "-", 5.0f, true},     {Zorluk::ZOR, true, "-", 7.5f, true},
    };
    for (const Case& c : cases) {
        const kurallar::ZamanAyari ayar = kurallar::LevelZamani(c.zorluk, c.rahat);
        EXPECT_TRUE(ayar.gecerli);
        EXPECT_EQ(ayar.yon, c.yon);
        EXPECT_FLOAT_EQ(ayar.sure, c.start) << static_cast<int>(c.zorluk) << " relaxed " << c.rahat;
        EXPECT_EQ(kurallar::BonusVarMi(c.zorluk, false), c.bonus);
    }
    EXPECT_FLOAT_EQ(kurallar::BonusSuresi(false), 5.0f);
    EXPECT_FLOAT_EQ(kurallar::BonusSuresi(true), 7.5f);
}

class RelaxedPlayTest : public PlayTest {};

TEST_F(RelaxedPlayTest, TheSettingAppliesToNormalAndHardLevelsOnly) {
    const auto setting = [](bool on) { KayitAyarlar::SetRahatSure(on); };
    setting(true);
    EXPECT_TRUE(KayitAyarlar::RahatMi(Zorluk::NORMAL));
    EXPECT_TRUE(KayitAyarlar::RahatMi(Zorluk::ZOR));
    EXPECT_FALSE(KayitAyarlar::RahatMi(Zorluk::KOLAY));
    setting(false);
    EXPECT_FALSE(KayitAyarlar::RahatMi(Zorluk::NORMAL));
    // Anything but a stored 1 is off: a damaged value never turns it on.
    engine::GameStore().SetString(KayitAyarlar::RAHAT_SURE, "1");
    EXPECT_FALSE(KayitAyarlar::GetRahatSure());
    engine::GameStore().SetInt(KayitAyarlar::RAHAT_SURE, 7);
    EXPECT_FALSE(KayitAyarlar::GetRahatSure());
}

TEST_F(RelaxedPlayTest, A24CardNormalLevelPreviewsForEightSecondsAndStartsFrom45) {
    KayitAyarlar::SetRahatSure(true);
    StartLevel(Zorluk::NORMAL, Kategori::HAYVAN, 3, {3, 24, 6, 0.5f, '4'});
    Run(7.4, 0.1);
    EXPECT_FALSE(Gm().oyunBasladi) << "the usual preview would be over by now";
    Run(0.3, 0.1);
    EXPECT_TRUE(Gm().oyunBasladi);
    EXPECT_NEAR(Ui().GetToplamKazanilanSure(), 45.0f, 1e-4f);
    FindOnePair();
    EXPECT_NEAR(Ui().GetToplamKazanilanSure(), 52.5f, 1e-4f) << "a pair adds half as much again";
}

TEST_F(RelaxedPlayTest, AnEasyLevelPlaysTheSameWithTheSettingOn) {
    KayitAyarlar::SetRahatSure(true);
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 3, {3, 24, 6, 0.5f, '4'});
    Run(4.6, 0.1);
    EXPECT_TRUE(Gm().oyunBasladi) << "easy keeps the five-second preview";
    Run(3.0, 0.1);
    FindAllPairs();
    Run(0.5, 0.1);
    EXPECT_GT(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 3), 0);
    EXPECT_FALSE(engine::GameStore().HasKey("RekorSureRahat-KOLAYHAYVAN3"));
}

// A win with relaxed time neither beats nor blocks a record made without it, and the other way round.
TEST(RelaxedRecordsTest, RecordsMadeWithRelaxedTimeAreKeptApart) {
    std::unique_ptr<engine::Store> store = engine::Store::OpenInMemory();
    engine::SetGameStore(store.get());
    const Zorluk z = Zorluk::NORMAL;
    const Kategori k = Kategori::PORTRE;

    const KazanmaKaydi usual = KazanmayiKaydet(z, k, 2, 20.2f, 2, false);
    EXPECT_FALSE(usual.rekorVarMi);
    // Faster, but relaxed: its own first record, no mark, the usual record untouched.
    const KazanmaKaydi relaxed = KazanmayiKaydet(z, k, 2, 12.4f, 3, true);
    EXPECT_FALSE(relaxed.rekorVarMi) << "measured against relaxed records only: this is the first";
    EXPECT_EQ(KayitOyun::GetRekorSure(z, k, 2), 20);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(z, k, 2), 2);
    EXPECT_EQ(KayitOyun::GetRekorSure(z, k, 2, true), 12);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(z, k, 2, true), 3);
    EXPECT_EQ(store->GetInt("RekorSureRahat-NORMALPORTRE2"), 12);
    EXPECT_EQ(store->GetInt("RekorYildizRahat-NORMALPORTRE2"), 3);

    // A usual win slower than the relaxed record still beats the usual one.
    const KazanmaKaydi usual2 = KazanmayiKaydet(z, k, 2, 15.0f, 1, false);
    EXPECT_TRUE(usual2.rekorVarMi);
    EXPECT_EQ(KayitOyun::GetRekorSure(z, k, 2), 15);
    EXPECT_EQ(KayitOyun::GetRekorSure(z, k, 2, true), 12);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(z, k, 2), 2) << "fewer stars keep the stored ones";

    // The star totals of the level select count each table alone.
    KazanmayiKaydet(z, k, 1, 10.0f, 1, true);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(z, k, true), 1 + 3);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(z, k, false), 0) << "level 1 has no usual stars";
    // Unlocking is progress, not a record: it is shared.
    EXPECT_EQ(KayitOyun::GetKacinciBolum(z, k), 3);
    engine::SetGameStore(nullptr);
}

}  // namespace
