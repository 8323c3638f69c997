// Picture boxes: the stored boxes, twelve-picture windows, the shuffle and the mixed box.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/kayit.h"
#include "engine/log.h"
#include "game/game_fixture.h"
#include "game/resim_kutusu.h"

namespace {

// Gives the tests below a small box of their own with numbered pictures, so that window, shuffle
// and bounds checks can change its contents without touching the shared stored boxes. The tests on
// stored boxes ask GetResimKutusu for them instead and compare pointers, since one box serves all
// callers.
class ResimKutusuTest : public PlayTest {
protected:
    // A box of n stand-in pictures named k0, k1, ...
    std::unique_ptr<ResimKutusu> Kutu(int n) {
        auto kutu = std::make_unique<ResimKutusu>();
        for (int i = 0; i < n; ++i) kutu->sprites.push_back(kutu->YedekResim("img/k" + std::to_string(i)));
        return kutu;
    }
    static std::vector<std::string> Names(const std::vector<const engine::Picture*>& list) {
        std::vector<std::string> names;
        for (const engine::Picture* p : list) names.push_back(p ? p->Name() : "<none>");
        return names;
    }
};

TEST_F(ResimKutusuTest, StoredBoxesHoldTheirPicturesInBoxOrderAndAreShared) {
    const std::map<NamesOfResimKutusu, std::pair<std::string, int>> boxes = {
        {NamesOfResimKutusu::RKHayvanOyun, {"hayvan", 17}},  {NamesOfResimKutusu::RKPortreOyun, {"portre", 60}},
        {NamesOfResimKutusu::RKManzaraOyun, {"manzara", 21}}, {NamesOfResimKutusu::RKNaturmortOyun, {"naturmort", 15}},
        {NamesOfResimKutusu::RKCicekOyun, {"cicek", 40}}};
    for (const auto& [name, expected] : boxes) {
        ResimKutusu* kutu = GetResimKutusu::Hangi(name);
        ASSERT_NE(kutu, nullptr) << Identifier(name);
        EXPECT_EQ(kutu->GetToplamResimSayisi(), expected.second);
        // Places count from 0 but picture names from 01 with two digits, so place 0 of the animal
        // box is hayvan01 and place 16 is hayvan17.
        EXPECT_EQ(kutu->GetResim(0)->Name(), expected.first + "01");
        EXPECT_EQ(kutu->GetResim(expected.second - 1)->Name(), expected.first + std::to_string(expected.second));
        EXPECT_EQ(GetResimKutusu::Hangi(name), kutu) << "a box is loaded once and shared";
    }
    // A category's box has one picture more than the category has levels.
    for (Kategori k : {Kategori::HAYVAN, Kategori::PORTRE, Kategori::MANZARA, Kategori::NATURMORT, Kategori::CICEK}) {
        EXPECT_EQ(GetResimKutusu::GetKategoriResimSayisi(k), KayitOyun::GetSayiToplamKategoriResim(k) + 1) << Identifier(k);
    }
}

TEST_F(ResimKutusuTest, TheStoredCategoryChoosesTheBox) {
    // Must come before the first SetOyunKategori call, while no category has been stored yet.
    EXPECT_EQ(GetResimKutusu::GetMevcutKategorinin(), GetResimKutusu::Hangi(NamesOfResimKutusu::RKManzaraOyun))
        << "an empty store means landscapes";
    KayitOyun::SetOyunKategori(Kategori::KARISIK);
    // KARISIK has no stored box of its own here: the lookup answers with the animal box, and a
    // real mixture comes only from GetKarisik.
    EXPECT_EQ(GetResimKutusu::GetMevcutKategorinin(), GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun));
    KayitOyun::SetOyunKategori(Kategori::CICEK);
    EXPECT_EQ(GetResimKutusu::GetMevcutKategorinin(), GetResimKutusu::Hangi(NamesOfResimKutusu::RKCicekOyun));
}

TEST_F(ResimKutusuTest, TwelveConsecutivePicturesNeverReachTheLastOfALargerBox) {
    auto oniki = Kutu(12);
    // With exactly twelve pictures there is a single possible window, the whole box in its order.
    EXPECT_EQ(oniki->GetResim12(), oniki->sprites);

    auto yirmi = Kutu(20);
    std::set<std::string> starts;
    // The start is drawn at random, so many rounds are needed to see each one. With eight equally
    // likely starts, the chance that 400 rounds miss one is negligible.
    for (int round = 0; round < 400; ++round) {
        const auto window = yirmi->GetResim12();
        ASSERT_EQ(window.size(), 12u);
        const auto first = std::find(yirmi->sprites.begin(), yirmi->sprites.end(), window.front());
        const auto offset = first - yirmi->sprites.begin();
        // Finding the window's first picture in the box gives the start, and the twelve that
        // follow must match in order, without gaps or wrapping round.
        EXPECT_TRUE(std::equal(window.begin(), window.end(), yirmi->sprites.begin() + offset));
        EXPECT_EQ(std::count(window.begin(), window.end(), yirmi->sprites.back()), 0);
        starts.insert(window.front()->Name());
    }
    // A window from 7 covers places 7 to 18. Start 8 would fit too, but would take in place 19,
    // the last picture, so 20 - 12 = 8 starts remain.
    EXPECT_EQ(starts.size(), 8u) << "starts 0 to 7";
}

TEST_F(ResimKutusuTest, ShuffleMixesTheFirstSixtyPlacesOnly) {
    auto kutu = Kutu(62);
    const auto before = kutu->sprites;
    kutu->DoMix();
    EXPECT_NE(kutu->sprites, before);
    EXPECT_EQ(kutu->sprites[60], before[60]);
    EXPECT_EQ(kutu->sprites[61], before[61]);
    auto mixed = kutu->sprites;
    auto original = before;
    // Sorting both copies by pointer removes the order, so equality means the shuffle neither lost
    // nor doubled a picture.
    std::sort(mixed.begin(), mixed.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(mixed, original);
}

TEST_F(ResimKutusuTest, TheListIsTheCallersAndPlacesOutsideTheBoxAreRefused) {
    ResimKutusu* kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun);
    // Erasing and appending here must leave the shared box as it was, because other callers use
    // the same one.
    auto list = kutu->GetListSprite();
    list.erase(list.begin());
    list.push_back(nullptr);
    EXPECT_EQ(kutu->GetToplamResimSayisi(), 17);
    EXPECT_EQ(kutu->GetResim(0)->Name(), "hayvan01");

    // Capturing starts just before the refused calls, so the count at the end covers them alone:
    // places 17 and -1, then the change at place 3.
    engine::LogCapture log;
    EXPECT_EQ(kutu->GetResim(17), nullptr);
    EXPECT_EQ(kutu->GetResim(-1), nullptr);
    auto own = Kutu(3);
    // Place 3 is one past the end of a three-picture box, whose valid places are 0 to 2.
    own->ChangeSprites(3, nullptr);
    EXPECT_EQ(own->GetResim(2)->Name(), "k2");
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(ResimKutusuTest, MixedBoxTakesTwelveFromEachBoxAndLeavesThePortraitBoxAlone) {
    ResimKutusu* portre = GetResimKutusu::Hangi(NamesOfResimKutusu::RKPortreOyun);
    // A copy of the order, taken before mixing, to show that drawing portraits does not reorder
    // the shared box.
    const auto portreBefore = portre->sprites;
    const auto karisik = GetResimKutusu::GetKarisik();
    ASSERT_NE(karisik, nullptr);
    ASSERT_EQ(karisik->GetToplamResimSayisi(), 60);
    std::map<std::string, int> perBox;
    std::set<const engine::Picture*> distinct;
    for (const engine::Picture* p : karisik->sprites) {
        ASSERT_NE(p, nullptr);
        distinct.insert(p);
        std::string prefix = p->Name();
        // Cutting the two-digit number leaves the box's name, so hayvan07 counts towards hayvan.
        prefix.erase(prefix.size() - 2);
        perBox[prefix] += 1;
    }
    // The set drops repeats, so 60 entries mean that no picture was drawn twice.
    EXPECT_EQ(distinct.size(), 60u);
    EXPECT_EQ(perBox, (std::map<std::string, int>{{"cicek", 12}, {"hayvan", 12}, {"manzara", 12}, {"naturmort", 12},
                                                  {"portre", 12}}));
    EXPECT_EQ(portre->sprites, portreBefore);
    const auto second = GetResimKutusu::GetKarisik();
    EXPECT_NE(second->sprites, karisik->sprites) << "every mixed box makes its own draws";
}

TEST_F(ResimKutusuTest, MissingPictureFilesKeepTheirNamesAndAreReported) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto empty = std::filesystem::temp_directory_path() / ("marvessa-game-no-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Resources bare(empty);
    engine::SilentAudioDevice silent;
    // Declared after the resources and the audio device it is given, so it is destroyed before
    // them.
    engine::World bareWorld(bare, silent);
    RegisterResimKutulari(bare);
    // Started before the box is requested, because the report on missing files is written during
    // that request.
    engine::LogCapture log;
    ResimKutusu* kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKNaturmortOyun);
    ASSERT_NE(kutu, nullptr);
    ASSERT_EQ(kutu->GetToplamResimSayisi(), 15);
    // A missing file still keeps its place and name, so the box's size and numbering do not shift.
    EXPECT_EQ(kutu->GetResim(4)->Name(), "naturmort05");
    EXPECT_TRUE(log.Contains("RKNaturmortOyun: 15 of 15 pictures are missing")) << log.Lines().size() << " lines";
    // The fixture's world has to be active again before bareWorld goes out of scope at the end of
    // this test.
    engine::SetActiveWorld(world.get());
    std::filesystem::remove_all(empty);
}

TEST_F(ResimKutusuTest, FullSizeVersionWhenThereIsOne) {
    ResimKutusu* hayvan = GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun);
    const engine::Picture* buyuk = GetResimKutusu::GetBuyukResim(hayvan->GetResim(6));
    ASSERT_NE(buyuk, nullptr);
    EXPECT_EQ(buyuk->Path(), "img/ResimlerBuyuk/Hayvan/hayvan07");
    ResimKutusu* cicek = GetResimKutusu::Hangi(NamesOfResimKutusu::RKCicekOyun);
    // Without a full-size version the same picture comes back, not null, so the caller still has
    // something to show.
    EXPECT_EQ(GetResimKutusu::GetBuyukResim(cicek->GetResim(0)), cicek->GetResim(0));
}

}  // namespace
