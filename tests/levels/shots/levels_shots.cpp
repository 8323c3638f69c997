// Renders the level-select screen and the category chooser headless into PNG files, in a few
// languages and with some progress stored, so that their look can be checked by eye.
//   levels_shots [output folder, default /tmp] [resource root]
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/audio.h"
#include "engine/sdl/headless.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game/resim_kutusu.h"
#include "levels/level_scenes.h"
#include "shell/canvas_gecis.h"
#include "shell/linkler_resources.h"
#include "shell/scene_list.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"

namespace {

// Renders three screens to PNG for each of three languages, and the exit code is 1 if a screenshot
// could not be taken. main calls Calistir once per language; each call starts from a fresh
// in-memory store, lets Ilerleme fill in the progress, then builds its own world and headless
// backend. Within a call, cek advances the frames and saves the picture, so the scene or dialog
// has to be in place before it runs.
void Ilerleme() {
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 6);
    const int yildiz[] = {3, 2, 1, 3, 2};
    const int sure[] = {75, 605, 48, 131, 59};
    for (int n = 1; n <= 5; ++n) {
        KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, n, yildiz[n - 1]);
        KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, n, sure[n - 1]);
    }
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::HAYVAN, Zorluk::KOLAY, 4);
    KayitOyun::SetKacinciBolum(Zorluk::ZOR, Kategori::PORTRE, 52);
    KayitOyun::SetMenuKacinciSayfadaKalidi(5, Zorluk::ZOR, Kategori::PORTRE);
}

int Calistir(const std::filesystem::path& klasor, const std::filesystem::path& kok, Diller dil) {
    auto store = engine::Store::OpenInMemory();
    // The store is reached through a global pointer, so it has to be set before the KayitOyun
    // calls and Ilerleme write to it.
    engine::SetGameStore(store.get());
    KayitOyun::SetHangiDil(dil);
    YAZI::SetYazilar(dil);
    Ilerleme();

    engine::Resources resources(kok);
    RegisterResimKutulari(resources);
    RegisterLevelTemplates(resources);
    engine::SilentAudioDevice device;
    engine::World world(resources, device);
    SceneBuilders builders;
    AddLevelSelectScenes(builders);
    builders.named[SahneDegistirici::Ana] = [](engine::World& w) {
        BuildCurtain(w);
        BuildSesKutusu(w);
        w.background = engine::Color::Hex(0x40302A);
    };
    RegisterSceneList(world, builders);
    HeadlessBackend backend(world);
    const std::string ad = Identifier(dil);
    int hatalar = 0;
    // Steps the current scene, then saves it: 1.0 s makes about 60 frames, which gives opening
    // animations time to move on. A failed screenshot only raises hatalar, so the remaining
    // pictures are still attempted.
    auto cek = [&](const std::string& sahne, double saniye) {
        for (double t = 0.0; t < saniye; t += 1.0 / 60.0) backend.Frame(1.0 / 60.0);
        const std::filesystem::path png = klasor / ("levels-" + ad + "-" + sahne + ".png");
        if (!backend.Screenshot(png)) ++hatalar;
        std::printf("%s\n", png.c_str());
    };

    // Difficulty and category go into the save before the load, because LoadSceneNow is given
    // nothing but the scene's index.
    KayitOyun::SetOyunZorluk(Zorluk::KOLAY);
    KayitOyun::SetOyunKategori(Kategori::HAYVAN);
    world.LoadSceneNow(world.SceneIndexOf(SahneDegistirici::MenuKolay));
    cek("kolay-hayvan", 1.0);

    KayitOyun::SetOyunZorluk(Zorluk::ZOR);
    KayitOyun::SetOyunKategori(Kategori::PORTRE);
    world.LoadSceneNow(world.SceneIndexOf(SahneDegistirici::MenuZor));
    cek("zor-portre-5", 1.0);

    world.LoadSceneNow(world.SceneIndexOf(SahneDegistirici::Ana));
    // One frame runs the new scene before the chooser is instantiated on top of it.
    backend.Frame(1.0 / 60.0);
    world.Instantiate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKategoriSecimi));
    cek("kategori", 0.8);
    // The local store dies with this call, so the global pointer must not keep its address.
    engine::SetGameStore(nullptr);
    return hatalar;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path klasor = argc > 1 ? argv[1] : "/tmp";
    const std::filesystem::path kok = argc > 2 ? argv[2] : MARVESSA_RESOURCE_ROOT;
    int hatalar = 0;
    for (Diller dil : {Diller::en, Diller::arp, Diller::jp}) hatalar += Calistir(klasor, kok, dil);
    return hatalar == 0 ? 0 : 1;
}
