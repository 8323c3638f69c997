// The painting titles as the dialogs ask for them: from the resource root's manifest, by the file a
// picture comes from (a gallery slot's link leads to its painting), in the stored language, with
// the English title where a language has none.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "shell/tablo_adi.h"
#include "support/scene_fixture.h"

namespace {

const char* const MANIFEST =
    "name\tfolder\tindex\ttitle\ttitle_tr\ttitle_en\ttitle_jp\ttitle_arp\ttitle_ua\ttitle_ru\ttitle_ind\n"
    "hayvan04\tHayvan\t4\tFox in the snow\tKarda tilki\tFox in the snow\t雪の中の狐\tثعلب في الثلج\t\tЛиса на снегу\t"
    "Rubah di salju\n"
    "cicek22\tCicek\t22\tSunflower field\tAyçiçeği tarlası\tSunflower field\tひまわり畑\tحقل عبّاد الشمس\t"
    "Поле соняшників\tПоле подсолнухов\tLadang bunga matahari\n";

scenetest::TempResourceRoot Root(const std::string& manifest) {
    scenetest::TempResourceRoot root("tablo-adi");
    std::ofstream(root.Path() / "paintings.tsv", std::ios::binary) << manifest;
    root.Picture("img/ResimlerBuyuk/Hayvan/hayvan04", 1050, 1400);
    root.Picture("img/Resimler/Hayvan/hayvan04", 300, 400);
    root.Picture("img/Resimler/Cicek/cicek22", 300, 400);
    root.Picture("img/Resimler/Hayvan/hayvan99", 300, 400);
    std::filesystem::create_directories(root.Path() / "img/_SERGI/Gosteri/Hayvan");
    std::ofstream(root.Path() / "img/_SERGI/Gosteri/Hayvan/1.link") << "img/ResimlerBuyuk/Hayvan/hayvan04\n";
    return root;
}

class TabloAdiTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    TabloAdiTest() : SceneWorld(Root(MANIFEST)) {}
    const engine::Picture* Resim(const std::string& yol) {
        const engine::Picture* resim = resources.LoadPicture(yol);
        EXPECT_NE(resim, nullptr) << yol;
        return resim;
    }
};

TEST_F(TabloAdiTest, TheTitleIsInTheStoredLanguageAndEnglishWhereTheLanguageHasNone) {
    const engine::Picture* tilki = Resim("img/ResimlerBuyuk/Hayvan/hayvan04");
    const engine::Picture* aycicegi = Resim("img/Resimler/Cicek/cicek22");
    struct Case {
        Diller dil;
        const char* tilki;
        const char* aycicegi;
    };
    const Case cases[] = {
        {Diller::tr, "Karda tilki", "Ayçiçeği tarlası"},
        {Diller::en, "Fox in the snow", "Sunflower field"},
        {Diller::jp, "雪の中の狐", "ひまわり畑"},
        // Logical order: the label formatting shapes it.
        {Diller::arp, "ثعلب في الثلج", "حقل عبّاد الشمس"},
        {Diller::ua, "Fox in the snow", "Поле соняшників"},   // hayvan04 has no Ukrainian title
        {Diller::ru, "Лиса на снегу", "Поле подсолнухов"},
        {Diller::ind, "Rubah di salju", "Ladang bunga matahari"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Identifier(c.dil));
        KayitOyun::SetHangiDil(c.dil);
        EXPECT_EQ(TabloAdi(tilki), c.tilki);
        EXPECT_EQ(TabloAdi(aycicegi), c.aycicegi);
        EXPECT_EQ(TabloAdi(tilki, c.dil), c.tilki);
    }
    // The language of the call, not the stored one, when it is given.
    KayitOyun::SetHangiDil(Diller::tr);
    EXPECT_EQ(TabloAdi(tilki, Diller::ru), "Лиса на снегу");
    EXPECT_EQ(TabloAdi(tilki, static_cast<Diller>(9)), "Fox in the snow");
}

TEST_F(TabloAdiTest, TheCardTheFullSizePictureAndTheGallerySlotShareOneTitle) {
    KayitOyun::SetHangiDil(Diller::jp);
    EXPECT_EQ(TabloAdi(Resim("img/Resimler/Hayvan/hayvan04")), "雪の中の狐");
    EXPECT_EQ(TabloAdi(Resim("img/_SERGI/Gosteri/Hayvan/1")), "雪の中の狐");
}

TEST_F(TabloAdiTest, AnUnknownPaintingOrNoPictureHasNoTitle) {
    KayitOyun::SetHangiDil(Diller::ru);
    EXPECT_EQ(TabloAdi(Resim("img/Resimler/Hayvan/hayvan99")), "");
    EXPECT_EQ(TabloAdi(nullptr), "");
}

// A resource root written before the titles had languages: the English title in every language.
class EskiManifestTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    EskiManifestTest() : SceneWorld(Root("name\tfolder\tindex\ttitle\nhayvan04\tHayvan\t4\tFox in the snow\n")) {}
};

TEST_F(EskiManifestTest, AManifestWithoutLanguagesGivesTheEnglishTitle) {
    const engine::Picture* tilki = resources.LoadPicture("img/Resimler/Hayvan/hayvan04");
    ASSERT_NE(tilki, nullptr);
    for (const Diller dil : DILLER) {
        KayitOyun::SetHangiDil(dil);
        EXPECT_EQ(TabloAdi(tilki), "Fox in the snow") << Identifier(dil);
    }
}

// What editors and accidents leave in place of the manifest: a byte-order mark keeps every title;
// something that is no file (a pipe would block the reading for good) gives no titles, said once.
TEST(TabloAdiDosyasi, AByteOrderMarkIsNoPartOfTheHeaderAndAPipeIsNotRead) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& file);
        const char* title;
    };
    const Case cases[] = {
        {"byte-order mark", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBF" << MANIFEST; },
         "Лиса на снегу"},
        {"byte-order mark, CRLF", [](const std::filesystem::path& f) {
             std::string text = std::string("\xEF\xBB\xBF") + MANIFEST;
             for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
             std::ofstream(f, std::ios::binary) << text;
         },
         "Лиса на снегу"},
        {"named pipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, ""},
        {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenetest::TempResourceRoot root = Root(MANIFEST);
        std::filesystem::remove(root.Path() / "paintings.tsv");
        c.make(root.Path() / "paintings.tsv");
        scenetest::SceneWorld scene(std::move(root));
        KayitOyun::SetHangiDil(Diller::ru);
        const engine::Picture* tilki = scene.resources.LoadPicture("img/Resimler/Hayvan/hayvan04");
        ASSERT_NE(tilki, nullptr);
        engine::LogCapture log;
        EXPECT_EQ(TabloAdi(tilki), c.title);
        EXPECT_EQ(TabloAdi(tilki), c.title);
        EXPECT_EQ(log.Lines().size(), std::string(c.title).empty() ? 1u : 0u) << "said once";
        if (std::string(c.title).empty()) {
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_NE(log.Lines()[0].find("not a regular file"), std::string::npos) << log.Lines()[0];
        }
    }
}

}  // namespace
