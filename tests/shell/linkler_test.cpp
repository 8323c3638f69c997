// The resource catalogue's paths, and dialog templates fetched by their PrefabsUyariKutulari value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"
#include "shell/scene_list.h"

// Checks the strings that the catalogue builds from enum values, then uses those same paths to
// look up dialog templates. The path tests are plain tables of result and expected text and need
// no engine objects. The template tests share a fixture with a resource catalogue, a silent audio
// device and a world set as the active one. There, templates are registered first, Hangi then
// turns a dialog value into a prefab or null, and Instantiate makes an object in the loaded scene.
TEST(LinklerPaths, FontsDialogsAndPictureBoxes) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {LinklerResources::GetLinkFontlar(Fontlar::arab1), "_Fonts/arab1"},
        {LinklerResources::GetLinkFontlar(Fontlar::arab2), "_Fonts/arab2"},
        {LinklerResources::GetLinkFontlar(Fontlar::eng), "_Fonts/eng"},
        {LinklerResources::GetLinkFontlar(Fontlar::jp1), "_Fonts/jp1"},
        {LinklerResources::GetLinkFontlar(Fontlar::jp2), "_Fonts/jp2"},
        {LinklerResources::GetLinkFontlar(Fontlar::ru), "_Fonts/ru"},
        {LinklerResources::GetLinkFontlar(Fontlar::tr), "_Fonts/tr"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasNasilOynanir),
         "Prefabs/UyariKutulari/CanvasNasilOynanir"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasUyariKutusuSil),
         "Prefabs/UyariKutulari/CanvasUyariKutusuSil"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasHakkimizda),
         "Prefabs/UyariKutulari/CanvasHakkimizda"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKategoriSecimi),
         "Prefabs/UyariKutulari/CanvasKategoriSecimi"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasUyariKutusuCikis),
         "Prefabs/UyariKutulari/CanvasUyariKutusuCikis"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasSonucEkrani),
         "Prefabs/UyariKutulari/CanvasSonucEkrani"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasPause), "Prefabs/UyariKutulari/CanvasPause"},
        {LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKoleksiyonBulundu),
         "Prefabs/UyariKutulari/CanvasKoleksiyonBulundu"},
        {LinklerResources::GetLinkResimKutusu(NamesOfResimKutusu::RKCicekOyun), "Prefabs/ResimKutulari/RKCicekOyun"},
        {LinklerResources::GetLinkResimKutusu(NamesOfResimKutusu::RKHayvanOyun), "Prefabs/ResimKutulari/RKHayvanOyun"},
        {LinklerResources::GetLinkResimKutusu(NamesOfResimKutusu::RKManzaraOyun),
         "Prefabs/ResimKutulari/RKManzaraOyun"},
        {LinklerResources::GetLinkResimKutusu(NamesOfResimKutusu::RKNaturmortOyun),
         "Prefabs/ResimKutulari/RKNaturmortOyun"},
        {LinklerResources::GetLinkResimKutusu(NamesOfResimKutusu::RKPortreOyun), "Prefabs/ResimKutulari/RKPortreOyun"},
        // Out-of-range values still give well-formed paths that name nothing.
        {LinklerResources::GetLinkFontlar(static_cast<Fontlar>(7)), "_Fonts/7"},
        {LinklerResources::GetLinkUyariKutusu(static_cast<PrefabsUyariKutulari>(-1)), "Prefabs/UyariKutulari/-1"},
    };
    // EXPECT rather than ASSERT, so one wrong row doesn't hide the rows after it; the expected
    // path in the failure message tells which row it was.
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

// Also pins what unmatched values give. KARISIK and the out-of-range 6 both end in "error!" with
// no trailing slash, unlike the five picture folders. Difficulty 5 takes the same "E" prefix as
// KOLAY, so 5 with "1" gives "E1". An empty suffix leaves the bare prefix "H". For music, 1 gives
// background1, while 2, 0 and -1 all give background2.
TEST(LinklerPaths, ExhibitionPicturesBackdropsAndMusic) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {LinklerResources::GetLinkSergiGosteri(Kategori::HAYVAN), "img/_SERGI/Gosteri/Hayvan/"},
        {LinklerResources::GetLinkSergiGosteri(Kategori::PORTRE), "img/_SERGI/Gosteri/Portre/"},
        {LinklerResources::GetLinkSergiGosteri(Kategori::MANZARA), "img/_SERGI/Gosteri/Manzara/"},
        {LinklerResources::GetLinkSergiGosteri(Kategori::NATURMORT), "img/_SERGI/Gosteri/Naturmort/"},
        {LinklerResources::GetLinkSergiGosteri(Kategori::CICEK), "img/_SERGI/Gosteri/Cicek/"},
        {LinklerResources::GetLinkSergiGosteri(Kategori::KARISIK), "img/_SERGI/Gosteri/error!"},
        {LinklerResources::GetLinkSergiGosteri(static_cast<Kategori>(6)), "img/_SERGI/Gosteri/error!"},
        {LinklerResources::GetLinkTabloArkasiBG(Zorluk::KOLAY, "2"), "img/_OYUN/TabloArkasi/E2"},
        {LinklerResources::GetLinkTabloArkasiBG(Zorluk::NORMAL, "2"), "img/_OYUN/TabloArkasi/N2"},
        {LinklerResources::GetLinkTabloArkasiBG(Zorluk::ZOR, "b"), "img/_OYUN/TabloArkasi/Hb"},
        {LinklerResources::GetLinkTabloArkasiBG(static_cast<Zorluk>(5), "1"), "img/_OYUN/TabloArkasi/E1"},
        {LinklerResources::GetLinkTabloArkasiBG(Zorluk::ZOR, ""), "img/_OYUN/TabloArkasi/H"},
        {LinklerResources::GetLinkSergiMuzik(1), "Sesler/_SERGI/background1"},
        {LinklerResources::GetLinkSergiMuzik(2), "Sesler/_SERGI/background2"},
        {LinklerResources::GetLinkSergiMuzik(0), "Sesler/_SERGI/background2"},
        {LinklerResources::GetLinkSergiMuzik(-1), "Sesler/_SERGI/background2"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

namespace {

// Hangi is given only a dialog value, neither a world nor resources, so the fixture makes its own
// world the active one for as long as a test runs.
class DialogTemplateTest : public ::testing::Test {
protected:
    DialogTemplateTest() : resources(MARVESSA_RESOURCE_ROOT), world(resources, audio) { engine::SetActiveWorld(&world); }
    // The destructor body runs before the members are destroyed, so the active world is cleared
    // while this one still exists and no pointer to a dead world is left for the next test.
    ~DialogTemplateTest() override { engine::SetActiveWorld(nullptr); }

    // The order of these members matters: world is built from resources and audio, so it must be
    // declared after them. It is then also destroyed before them.
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    engine::World world;
};

}  // namespace

TEST_F(DialogTemplateTest, EveryDialogHasAPlaceholderNamedAfterIt) {
    RegisterPlaceholderTemplates(resources);
    // The scene creates nothing, so every root counted at the end comes from the loop below.
    world.RegisterScene(0, "Empty", [](engine::World&) {});
    ASSERT_TRUE(world.LoadSceneNow(0));
    for (PrefabsUyariKutulari kutu : UYARI_KUTULARI) {
        // Names the dialog in any failure inside the loop, since the checks are the same for each
        // value.
        SCOPED_TRACE(Identifier(kutu));
        const engine::Prefab* prefab = GetGameObj::Hangi(kutu);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->Path(), LinklerResources::GetLinkUyariKutusu(kutu));
        engine::Object* dialog = world.Instantiate(*prefab);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Name(), Identifier(kutu));
        // A placeholder is a bare root. The next test relies on this to tell a placeholder from a
        // real dialog.
        EXPECT_EQ(dialog->ChildCount(), 0);
    }
    // Each pass instantiates once, so the roots must equal the number of dialogs; if Hangi also
    // made an object, there would be twice as many.
    EXPECT_EQ(world.Roots().size(), UYARI_KUTULARI.size()) << "Hangi alone makes no instance";
}

// A template registered before the placeholders must survive their registration. Its one child is
// the evidence: a placeholder in its place would give a child count of 0, not 1.
TEST_F(DialogTemplateTest, RegisteredDialogsAreKept) {
    // The path is written out by hand and must match the one GetLinkUyariKutusu gives for
    // CanvasPause, or the placeholder would be found instead.
    resources.RegisterTemplate("Prefabs/UyariKutulari/CanvasPause", [](engine::World& w) {
        engine::Object* root = w.CreateObject("CanvasPause");
        root->CreateChild("btnDevam");
        return root;
    });
    RegisterPlaceholderTemplates(resources);
    world.RegisterScene(0, "Empty", [](engine::World&) {});
    ASSERT_TRUE(world.LoadSceneNow(0));
    const engine::Prefab* pause = GetGameObj::Hangi(PrefabsUyariKutulari::CanvasPause);
    ASSERT_NE(pause, nullptr);
    engine::Object* dialog = world.Instantiate(*pause);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ChildCount(), 1);
}

TEST_F(DialogTemplateTest, UnregisteredOrUnknownDialogsGiveNull) {
    // Must come before the registration below, which gives this dialog a template.
    EXPECT_EQ(GetGameObj::Hangi(PrefabsUyariKutulari::CanvasSonucEkrani), nullptr);
    RegisterPlaceholderTemplates(resources);
    // Still null after registration, because 8 is no dialog's value and placeholders exist only
    // for the known ones.
    EXPECT_EQ(GetGameObj::Hangi(static_cast<PrefabsUyariKutulari>(8)), nullptr);
}
