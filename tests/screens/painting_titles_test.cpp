// The painting-found dialog and the full-size viewer, built from the game's templates over the
// build's resources: the painting's title in the language of the moment, in that language's font,
// shaped in Arabic; a language change shows in the next dialog and the next painting opened.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/donustur.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/sdl/headless.h"
#include "engine/shaper.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "exhibition/canvas_tam_boyut.h"
#include "game/dialogs.h"
#include "shell/linkler_resources.h"
#include "shell/sahne_degistirici.h"
#include "shell/yazi.h"
#include "screens/screens_fixture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The manifest's title columns, read here on their own: painting name -> title per Diller value.
std::map<std::string, std::array<std::string, 7>> ManifestTitles() {
    std::map<std::string, std::array<std::string, 7>> titles;
    std::ifstream in(std::string(MARVESSA_RESOURCE_ROOT) + "/paintings.tsv");
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        size_t from = 0;
        for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            out.push_back(line.substr(from, tab - from));
        out.push_back(line.substr(from));
        return out;
    };
    std::string line;
    if (!std::getline(in, line)) return titles;
    const std::vector<std::string> header = cells(line);
    while (std::getline(in, line)) {
        const std::vector<std::string> row = cells(line);
        for (const Diller dil : DILLER)
            for (size_t c = 0; c < header.size() && c < row.size(); ++c)
                if (header[c] == "title_" + Identifier(dil)) titles[row[0]][static_cast<size_t>(dil)] = row[c];
    }
    return titles;
}


class PaintingTitleTest : public GameScreensTest {
protected:
    void Settle(double seconds = 1.0) {
        for (double t = 0.0; t < seconds; t += FRAME) world->Step(FRAME);
    }
    // What a label shows for a title in a language.
    static std::string Shown(Diller dil, const std::string& title) {
        return dil == Diller::arp ? engine::ShapeArabic(title, {.keepVowelMarks = true, .combineVowelMarks = true,
                                                                 .arabicIndicDigits = true})
                                  : title;
    }

    const std::map<std::string, std::array<std::string, 7>> titles = ManifestTitles();
};

// Languages one after another, as a player switching in the settings would; Arabic twice, so that
// a title is shaped afresh each time and never twice.
constexpr Diller SWITCHES[] = {Diller::jp, Diller::arp, Diller::ru, Diller::tr, Diller::en, Diller::arp, Diller::ind};

TEST_F(PaintingTitleTest, TheFoundDialogShowsTheTitleInTheLanguageOfTheMomentAndItsFont) {
    ASSERT_TRUE(titles.contains("cicek22")) << "no titles in the build's manifest";
    const std::array<std::string, 7>& title = titles.at("cicek22");
    const engine::Picture* card = resources.LoadPicture("img/Resimler/Cicek/cicek22");
    ASSERT_NE(card, nullptr);
    std::string previous;
    for (const Diller dil : SWITCHES) {
        SCOPED_TRACE(Identifier(dil));
        Language(dil);
        engine::Object* dialog = world->Instantiate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKoleksiyonBulundu));
        ASSERT_NE(dialog, nullptr);
        auto* found = dialog->GetComponent<CanvasKoleksiyonBulundu>();
        ASSERT_NE(found, nullptr);
        found->SetKoleksiyonSprite(card);
        Settle();
        const std::string& raw = title[static_cast<size_t>(dil)];
        ASSERT_FALSE(raw.empty());
        EXPECT_EQ(found->txtTabloAdi->text, Shown(dil, raw));
        EXPECT_EQ(found->txtTabloAdi->font, GetFont::Hangi(Donustur::GetDildenFonta(dil)));
        EXPECT_NE(found->txtTabloAdi->text, previous) << "the title did not change with the language";
        previous = found->txtTabloAdi->text;
        dialog->Remove();
        Settle(0.1);
    }
}

TEST_F(PaintingTitleTest, TheViewerShowsEachPaintingItOpensWithTheTitleOfTheLanguageOfTheMoment) {
    ASSERT_TRUE(world->LoadSceneNow(world->SceneIndexOf(SahneDegistirici::Sergi)));
    Settle();
    auto* viewer = world->FindObjectOfType<CanvasTamBoyut>(true);
    ASSERT_NE(viewer, nullptr);
    // The first slot of the animal room shows box picture 4.
    const engine::Picture* slot = resources.LoadPicture(LinklerResources::GetLinkSergiGosteri(Kategori::HAYVAN) + "1");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(titles.contains("hayvan04"));
    const std::array<std::string, 7>& title = titles.at("hayvan04");
    std::string previous;
    for (const Diller dil : SWITCHES) {
        SCOPED_TRACE(Identifier(dil));
        KayitOyun::SetHangiDil(dil);
        viewer->SetImage(slot);
        viewer->SetActive(true);
        Settle();
        const std::string& raw = title[static_cast<size_t>(dil)];
        EXPECT_EQ(viewer->txtTabloAdi->text, Shown(dil, raw));
        EXPECT_EQ(viewer->txtTabloAdi->font, GetFont::Hangi(Donustur::GetDildenFonta(dil)));
        EXPECT_TRUE(viewer->txtTabloAdi->GetObject().ActiveInHierarchy());
        EXPECT_NE(viewer->txtTabloAdi->text, previous);
        previous = viewer->txtTabloAdi->text;
        viewer->SetActive(false);
    }
}

}  // namespace
