// A won level reaches the save whole: killed at every write of the win, a later launch finds the
// level either not won or won with its unlock, painting, record and stars together.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "game/game_fixture.h"
#include "game/game_manager.h"
#include "support/kill_harness.h"

namespace {

namespace fs = std::filesystem;

class WinSaveTest : public PlayTest {
protected:
    fs::path Dir(const char* what) const {
        return fs::temp_directory_path() / ("marvessa-win-" + std::to_string(::getpid()) + "-" + what);
    }
};

TEST_F(WinSaveTest, AWinIsSavedWholeWhereverTheProcessIsKilled) {
    // Level 4 of easy animals awards a painting: the win writes the unlock, the find, the time, the stars.
    ASSERT_TRUE(KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::HAYVAN, 4));
    const auto prepare = [this](engine::Store&) {
        StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 4, {4, 2, 2, 1.0f, '8'});
        SkipPreview();
        Run(3.0, 0.1);
    };
    const auto win = [this] {
        FindAllPairs();
        Frame();
        Frame();
    };
    const killtest::Runs runs = killtest::KillAtEveryWrite(Dir("first"), prepare, win);
    killtest::ExpectWhole(runs, "a first win");
    EXPECT_NE(runs.after.find("KacinciBolum-KOLAYHAYVAN = int 5"), std::string::npos) << runs.after;
    EXPECT_NE(runs.after.find("Koleksiyon-HAYVANKOLAY4 = text buluntu"), std::string::npos) << runs.after;
    EXPECT_NE(runs.after.find("RekorSure-KOLAYHAYVAN4 = int 3"), std::string::npos) << runs.after;
    EXPECT_NE(runs.after.find("RekorYildiz-KOLAYHAYVAN4 = int 3"), std::string::npos) << runs.after;

    // A better win over an older record: the record and the stars change together.
    const auto prepareRecord = [this](engine::Store& store) {
        store.SetInt("RekorSure-KOLAYHAYVAN4", 9);
        store.SetInt("RekorYildiz-KOLAYHAYVAN4", 1);
        store.SetInt("KacinciBolum-KOLAYHAYVAN", 5);
        KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::HAYVAN, Zorluk::KOLAY, 4);
        StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 4, {4, 2, 2, 1.0f, '8'});
        SkipPreview();
        Run(3.0, 0.1);
    };
    killtest::ExpectWhole(killtest::KillAtEveryWrite(Dir("record"), prepareRecord, win), "a better win");
}

TEST(WinSave, TheWinsWritesGoTogetherInOneCommit) {
    std::unique_ptr<engine::Store> store = engine::Store::OpenInMemory();
    engine::SetGameStore(store.get());
    int commits = 0;
    store->SetAfterCommit([&commits] { ++commits; });
    const KazanmaKaydi kayit = KazanmayiKaydet(Zorluk::KOLAY, Kategori::HAYVAN, 4, 12.4f, 2);
    EXPECT_TRUE(kayit.tabloBulundu);
    EXPECT_FALSE(kayit.rekorVarMi) << "a first completion shows no record mark";
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN), 5);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 4), 12);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 4), 2);
    const KazanmaKaydi ikinci = KazanmayiKaydet(Zorluk::KOLAY, Kategori::HAYVAN, 4, 11.6f, 1);
    EXPECT_FALSE(ikinci.tabloBulundu) << "found once only";
    EXPECT_TRUE(ikinci.rekorVarMi);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 4), 2);
    EXPECT_EQ(commits, 0) << "an in-memory store commits nothing to a file";
    engine::SetGameStore(nullptr);
}

TEST(WinSave, TheGalleryOpensNextOnTheRoomOfTheNewestPainting) {
    std::unique_ptr<engine::Store> store = engine::Store::OpenInMemory();
    engine::SetGameStore(store.get());
    // The last room visited was the animals; a landscape is found: the landscapes open next.
    KayitUI::SetSergiHangiKategoride(Kategori::HAYVAN);
    ASSERT_TRUE(KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::MANZARA, 1));
    EXPECT_TRUE(KazanmayiKaydet(Zorluk::KOLAY, Kategori::MANZARA, 1, 20.0f, 3).tabloBulundu);
    EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), Kategori::MANZARA);
    // A room visited later wins over it; a win without a new painting leaves the room alone.
    KayitUI::SetSergiHangiKategoride(Kategori::PORTRE);
    EXPECT_FALSE(KazanmayiKaydet(Zorluk::KOLAY, Kategori::MANZARA, 1, 18.0f, 3).tabloBulundu);
    ASSERT_FALSE(KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::MANZARA, 2));
    KazanmayiKaydet(Zorluk::KOLAY, Kategori::MANZARA, 2, 18.0f, 3);
    EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), Kategori::PORTRE);
    engine::SetGameStore(nullptr);
}

}  // namespace
