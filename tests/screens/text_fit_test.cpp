// Every label of every screen and dialog, in every language, as the real fonts lay it out: its
// text lies inside its rectangle and is no smaller than the floor best fit may go down to.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/sdl/headless.h"
#include "engine/store.h"
#include "engine/text_layout.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "exhibition/canvas_tam_boyut.h"
#include "exhibition/sergi_sahnesi.h"
#include "game/dialogs.h"
#include "game/play_scene.h"
#include "levels/level_scenes.h"
#include "shell/ana_menu.h"
#include "shell/ayarlar.h"
#include "shell/hakkimizda.h"
#include "shell/intro_gecis.h"
#include "shell/linkler_resources.h"
#include "shell/sahne_degistirici.h"
#include "shell/scene_list.h"
#include "shell/yazi.h"
#include "screens/screens_fixture.h"

namespace {

// Drives one game world through its scenes and dialogs in each language and compares the laid-out
// text of the labels with the pixel size of their objects. The test loads a scene or opens a
// dialog, steps the world until it settles, then calls CheckLabels, which walks the object tree
// and passes eligible labels to Check. Misfits are gathered in failures and reported by one
// expectation at the very end, so a single run lists them together. The language and screen
// members supply the context of each message and must be current before a check.
constexpr double FRAME = 1.0 / 60.0;

// The path of names from the root, for messages.
std::string PathOf(const engine::Object& object) {
    std::string path = object.Name();
    // Parents are put in front one at a time: a label C in B under root A grows from "C" to "B/C"
    // to "A/B/C".
    for (const engine::Object* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// A removed object can still be met in the tree, so the object and each of its ancestors are
// tested for removal. An opacity of 0.01 or less counts as invisible, which leaves out labels that
// are active but faded away.
bool Shown(const engine::Object& object) {
    for (const engine::Object* o = &object; o != nullptr; o = o->Parent()) {
        if (o->IsRemoved()) return false;
    }
    return object.ActiveInHierarchy() && object.EffectiveOpacity() > 0.01f;
}

class TextFitTest : public GameScreensTest {
protected:
    // The base constructor has already made the backend and the resources, so both can be used
    // here.
    TextFitTest() { backend->SetFallbackFont(resources.LoadFont("_Fonts/eng")); }

    // Hides the base version but still calls it, and also keeps the language's name for the
    // failure messages.
    void Language(Diller dil) {
        GameScreensTest::Language(dil);
        language = Identifier(dil);
    }
    // A failed ASSERT returns from this helper only: the test body carries on, and screen keeps
    // the name it had.
    void Scene(const std::string& name) {
        const int index = world->SceneIndexOf(name);
        ASSERT_GE(index, 0) << name;
        Scene(index, name);
    }
    void Scene(int index, const std::string& what) {
        ASSERT_TRUE(world->LoadSceneNow(index)) << what;
        screen = what;
        Settle();
    }
    // Long enough for the curtain to open and every opening animation to end.
    void Settle(double seconds = 1.6) {
        // The default of 1.6 s comes to about 96 steps of 1/60 s.
        for (double t = 0.0; t < seconds; t += FRAME) world->Step(FRAME);
    }
    // Does not step the world, so the caller can fill the dialog with data first and must then
    // call Settle itself. ASSERT cannot be used in a function that returns a value, so a failed
    // instantiation is recorded and null is returned; callers have to test for it.
    engine::Object* Open(PrefabsUyariKutulari dialog) {
        engine::Object* object = world->Instantiate(LinklerResources::GetLinkUyariKutusu(dialog));
        EXPECT_NE(object, nullptr) << Identifier(dialog);
        screen = Identifier(dialog);
        return object;
    }

    // Every shown label that does not fit its rectangle or is smaller than its floor.
    void CheckLabels() {
        int checked = 0;
        for (engine::Object* root : world->Roots()) Walk(*root, checked);
        // Without this count, a screen that came up blank would pass, as there would be no label
        // to fail.
        EXPECT_GT(checked, 0) << language << " " << screen << ": no label shown";
        if (getenv("FIT_DEBUG")) printf("%s %s: %d labels\n", language.c_str(), screen.c_str(), checked);
    }
    void Walk(const engine::Object& object, int& checked) {
        // An inactive or removed object ends the walk for its whole subtree. ActiveSelf is enough
        // here because the walk comes down from the roots and has already passed the parents.
        if (!object.ActiveSelf() || object.IsRemoved()) return;
        if (const engine::Label* label = object.GetComponent<engine::Label>();
            label != nullptr && !label->text.empty() && label->font != nullptr && Shown(object)) {
            Check(object, *label);
            ++checked;
        }
        for (const engine::Object* child : object.Children()) Walk(*child, checked);
    }
    // One label that must be on display with a text, checked as Walk checks every label.
    void CheckLabel(const engine::Label* label) {
        // Stricter than Walk: an empty or hidden label is skipped there but is a failure here,
        // since a missing title must not go unnoticed.
        ASSERT_NE(label, nullptr) << screen;
        const engine::Object& object = label->GetObject();
        EXPECT_FALSE(label->text.empty()) << language << " " << screen << ": " << PathOf(object) << " is empty";
        EXPECT_TRUE(Shown(object)) << language << " " << screen << ": " << PathOf(object) << " is not shown";
        if (!label->text.empty() && label->font != nullptr) Check(object, *label);
    }
    // Records a failure when the label's text leaves its rectangle or is smaller than its floor.
    void Check(const engine::Object& object, const engine::Label& label) {
        const engine::TextLayout layout = world->LabelLayout(label);
        // Converts the label's own units to pixels, the measure the layout is compared in. The
        // absolute value keeps the size positive under a mirrored scale, and the y scale serves
        // both axes.
        const float unit = std::fabs(object.WorldScale().y) * engine::PIXELS_PER_UNIT;
        // The floor comes from the font size in pixels: size 40 at a unit of 0.5 gives
        // FitFloor(20). Tiny sizes that round to 0 are raised to 1 first.
        const int floor = engine::FitFloor(std::max(1, static_cast<int>(std::lround(label.fontSize * unit))));
        const engine::Vec2 box{object.size.x * unit, object.size.y * unit};
        // Half a pixel of slack absorbs rounding: in a box 200 wide, a text of 200.4 passes and
        // one of 200.6 fails.
        bool inside = layout.fits && layout.width <= box.x + 0.5f && layout.height <= box.y + 0.5f;
        for (const engine::TextLine& line : layout.lines) {
            // A line can stick out through its offset even when the overall width fits: at offset
            // -3 it starts left of the box and fails. The bottom edge is covered by the total
            // height above.
            inside = inside && line.offset.x >= -0.5f && line.offset.x + line.width <= box.x + 0.5f &&
                     line.offset.y >= -0.5f;
        }
        if (!inside || layout.fontSize < floor) {
            std::ostringstream what;
            what << language << " " << screen << " " << PathOf(object) << " \"" << label.text << "\": size "
                 << layout.fontSize << " (floor " << floor << "), text " << layout.width << "x" << layout.height
                 << " in a box of " << box.x << "x" << box.y << ", " << layout.lines.size() << " lines";
            // Stored rather than raised at once; the message holds both the sizes and the box, so
            // it shows which of the two conditions failed.
            failures.push_back(what.str());
        }
    }

    // Every painting of the manifest with its card picture, in manifest order.
    const std::vector<std::pair<std::string, const engine::Picture*>>& Paintings() {
        // Read on the first call and kept, since the test asks for the list again in every
        // language.
        if (paintings.empty()) {
            std::ifstream in(std::string(MARVESSA_RESOURCE_ROOT) + "/paintings.tsv");
            std::string line;
            std::getline(in, line);  // the header
            while (std::getline(in, line)) {
                std::istringstream row(line);
                std::string name, folder;
                // The first two columns give the picture's path: name cicek22 in folder Cicek
                // becomes img/Resimler/Cicek/cicek22. A row without a second column is skipped.
                if (!std::getline(row, name, '\t') || !std::getline(row, folder, '\t')) continue;
                const engine::Picture* card = resources.LoadPicture("img/Resimler/" + folder + "/" + name);
                EXPECT_NE(card, nullptr) << name;
                if (card != nullptr) paintings.emplace_back(name, card);
            }
            EXPECT_FALSE(paintings.empty()) << "no paintings in the manifest";
            // The placeholder keeps front() valid for the callers and stops later calls from
            // reading the file again.
            if (paintings.empty()) paintings.emplace_back("none", nullptr);
        }
        return paintings;
    }

    std::string language, screen;
    std::vector<std::string> failures;
    std::vector<std::pair<std::string, const engine::Picture*>> paintings;
};

TEST_F(TextFitTest, EveryLabelOfEveryScreenAndDialogFitsInEveryLanguage) {
    for (const Diller dil : DILLER) {
        // One fixture serves all languages, so the save and the world carry over between passes.
        // The language is switched before a scene loads, so that its labels are built with the new
        // texts.
        Language(dil);
        // Long numbers where numbers are shown: stars, records, page counts.
        for (int n = 1; n <= 50; ++n) {
            KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::KARISIK, n, 3);
            KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::KARISIK, n, 3599);
        }
        // One past the 50 levels that were just given records.
        KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::KARISIK, 51);

        Scene(SahneDegistirici::Ana);
        CheckLabels();
        for (PrefabsUyariKutulari d : {PrefabsUyariKutulari::CanvasNasilOynanir, PrefabsUyariKutulari::CanvasUyariKutusuCikis,
                                       PrefabsUyariKutulari::CanvasKategoriSecimi}) {
            engine::Object* dialog = Open(d);
            Settle();
            CheckLabels();
            if (dialog) dialog->Remove();
            // About six steps for the removed dialog to go before the next one opens.
            Settle(0.1);
        }

        Scene(SahneDegistirici::Ayarlar);
        CheckLabels();
        if (engine::Object* erase = Open(PrefabsUyariKutulari::CanvasUyariKutusuSil)) {
            Settle();
            CheckLabels();
            erase->Remove();
            Settle(0.1);
        }
        if (engine::Object* about = Open(PrefabsUyariKutulari::CanvasHakkimizda)) {
            Settle();
            // Replaces the name set by Open, because two pages of the same dialog are checked and
            // the messages must tell them apart.
            screen = "about, artist page";
            CheckLabels();
            auto* canvas = about->GetComponent<CanvasHakkimizda>();
            ASSERT_NE(canvas, nullptr);
            canvas->btnOyun->Click();
            Settle();
            screen = "about, developer page";
            CheckLabels();
        }

        const std::pair<Zorluk, const char*> menus[] = {{Zorluk::KOLAY, SahneDegistirici::MenuKolay},
                                                        {Zorluk::NORMAL, SahneDegistirici::MenuNormal},
                                                        {Zorluk::ZOR, SahneDegistirici::MenuZor}};
        for (const auto& [zorluk, menu] : menus) {
            for (Kategori kategori : {Kategori::KARISIK, Kategori::NATURMORT}) {
                // The choice is stored before the menu loads. Three menus with two categories make
                // six screens per language; both categories report under the menu's name.
                KayitOyun::SetOyunZorluk(zorluk);
                KayitOyun::SetOyunKategori(kategori);
                Scene(menu);
                CheckLabels();
            }
        }

        KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
        KayitOyun::SetOyunKategori(Kategori::KARISIK);
        // Levels are loaded by their index in the scene list, so a readable name is passed along
        // for the messages.
        Scene(1, "level 1");
        CheckLabels();
        Scene(40, "level 40");
        CheckLabels();
        if (engine::Object* pause = Open(PrefabsUyariKutulari::CanvasPause)) {
            Settle();
            CheckLabels();
            pause->Remove();
            Settle(0.1);
        }
        for (bool won : {true, false}) {
            if (engine::Object* result = Open(PrefabsUyariKutulari::CanvasSonucEkrani)) {
                // The result is set before the first step, so the dialog runs its opening with
                // these values. It then gets 3.0 s, about 180 steps, before its labels are read.
                if (auto* sonuc = result->GetComponent<CanvasSonucEkrani>()) sonuc->SetSonucEkrani(won, 3599.0f, 3, won);
                screen = won ? "result, won" : "result, lost";
                Settle(3.0);
                CheckLabels();
                result->Remove();
                Settle(0.1);
            }
        }
        if (engine::Object* found = Open(PrefabsUyariKutulari::CanvasKoleksiyonBulundu)) {
            auto* bulundu = found->GetComponent<CanvasKoleksiyonBulundu>();
            ASSERT_NE(bulundu, nullptr);
            // A painting is set before the settle so that the full check sees the dialog filled;
            // after that, only the title label is checked again for each painting.
            bulundu->SetKoleksiyonSprite(Paintings().front().second);
            Settle();
            CheckLabels();
            // Every painting's title in the strip under the painting.
            for (const auto& [name, card] : Paintings()) {
                // No step is run between paintings: CheckLabel lays the text out directly, which
                // relies on the title being written by the time this call returns.
                bulundu->SetKoleksiyonSprite(card);
                screen = "painting found, " + name;
                CheckLabel(bulundu->txtTabloAdi);
            }
            found->Remove();
            Settle(0.1);
        }

        Scene(SahneDegistirici::Sergi);
        CheckLabels();
        // The search is told to include inactive objects, as the viewer is only switched on below,
        // once it has an image.
        if (auto* viewer = world->FindObjectOfType<CanvasTamBoyut>(true)) {
            viewer->SetImage(Paintings().front().second);
            viewer->SetActive(true);
            screen = "viewer";
            Settle();
            CheckLabels();
            // Every painting's title on the viewer's strip.
            for (const auto& [name, card] : Paintings()) {
                // The viewer stays active through this loop, since CheckLabel also requires the
                // title to be shown.
                viewer->SetImage(card);
                screen = "viewer, " + name;
                CheckLabel(viewer->txtTabloAdi);
            }
        }
    }
    std::ostringstream all;
    for (const std::string& f : failures) all << "\n  " << f;
    EXPECT_TRUE(failures.empty()) << failures.size() << " labels do not fit:" << all.str();
}

}  // namespace
