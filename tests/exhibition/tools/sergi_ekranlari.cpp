// A look at the exhibition screens: runs the gallery scene headless with some paintings found
// and plays a script from standard input (the engine's script commands: tap, drag, pinch,
// screenshot, ...). Usage: exhibition_screens --res DIR [--dil CODE] [--bos] < script
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/script.h"
#include "engine/sdl/headless.h"
#include "engine/store.h"
#include "engine/world.h"
#include "exhibition/sergi_sahnesi.h"
#include "shell/yazi.h"

namespace {

// A few finds in every room, so both found paintings and closed frames hang on each wall.
void OrnekBulgular() {
    const int bulunan[] = {1, 2, 4, 5, 7, 11, 12};
    for (Kategori kategori : {Kategori::HAYVAN, Kategori::PORTRE, Kategori::MANZARA, Kategori::NATURMORT, Kategori::CICEK}) {
        const int slotlar = KoleksiyonVarMi::GetSergiSlotSayisi(kategori);
        for (int slot : bulunan) {
            if (slot > slotlar) continue;
            KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(kategori, KoleksiyonVarMi::GetSlotZorlugu(slotlar, slot),
                                                       KoleksiyonVarMi::GetSlotBolumu(kategori, slot));
        }
    }
}

Diller DilOf(const std::string& kod) {
    for (Diller dil : DILLER) {
        if (Identifier(dil) == kod) return dil;
    }
    return Diller::en;
}

}  // namespace

int main(int argc, char** argv) {
    std::string res;
    std::string dil = "en";
    bool bos = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--res" && i + 1 < argc) res = argv[++i];
        else if (a == "--dil" && i + 1 < argc) dil = argv[++i];
        else if (a == "--bos") bos = true;
        else {
            std::fprintf(stderr, "usage: exhibition_screens --res DIR [--dil CODE] [--bos] < script\n");
            return 2;
        }
    }
    if (res.empty()) {
        std::fprintf(stderr, "exhibition_screens: --res DIR is required\n");
        return 2;
    }
    auto store = engine::Store::OpenInMemory();
    engine::SetGameStore(store.get());
    KayitOyun::SetHangiDil(DilOf(dil));
    YAZI::SetYazilar(KayitOyun::GetHangiDil());
    if (!bos) OrnekBulgular();

    engine::Resources resources(res);
    RegisterExhibitionTemplates(resources);
    engine::SilentAudioDevice audio;
    engine::World world(resources, audio);
    world.RegisterScene(0, "Sergi", BuildExhibitionScene);
    world.RegisterScene(1, "Ana", [](engine::World& w) { w.CreateObject("Ana"); });
    HeadlessBackend backend(world);
    world.LoadSceneNow(0);
    engine::ScriptRunner runner(
        world, [&](double s) { backend.Frame(s); }, [&](const std::string& f) { return backend.Screenshot(f); },
        std::cout);
    const int failures = runner.Run(std::cin);
    engine::SetGameStore(nullptr);
    return failures == 0 ? 0 : 1;
}
