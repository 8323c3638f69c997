// The exhibition tests' world: the shared scene bench over a resource root of picture headers and
// silent clips at the paths the gallery and the viewer load, with the exhibition scene and a
// stand-in main menu.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/audio.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "exhibition/canvas_tam_boyut.h"
#include "exhibition/cerceve.h"
#include "exhibition/handles_kategori.h"
#include "exhibition/sergi_kurallari.h"
#include "exhibition/sergi_sahnesi.h"
#include "shell/linkler_resources.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace sergitest {

inline constexpr double KARE = 1.0 / 60.0;
inline constexpr int SERGI_SAHNESI = 0;
inline constexpr int ANA_SAHNESI = 1;
// Full-size pictures of unusual widths, for the readable-size rule.
inline constexpr int DAR_SLOT = 7;      // Hayvan/7 is 600 x 800
inline constexpr int GENIS_SLOT = 8;    // Hayvan/8 is 1200 x 1600

// A resource root of its own: picture headers for every frame and full-size picture of the rooms,
// the effect clips and the two exhibition tracks.
inline scenetest::TempResourceRoot KaynakKoku() {
    scenetest::TempResourceRoot root("sergi");
    for (Kategori kategori : sergi::ODALAR) {
        for (int s = 1; s <= KoleksiyonVarMi::GetSergiSlotSayisi(kategori); ++s) {
            root.Picture(GetLinkSergiCerceve(kategori, s), 360, 460);
            uint32_t w = 1050, h = 1400;
            if (kategori == Kategori::HAYVAN && s == DAR_SLOT) w = 600, h = 800;
            if (kategori == Kategori::HAYVAN && s == GENIS_SLOT) w = 1200, h = 1600;
            root.Picture(LinklerResources::GetLinkSergiGosteri(kategori) + std::to_string(s), w, h);
        }
    }
    for (int n = 0; n < Cerceve::KAPALI_SAYISI; ++n) root.Picture(GetLinkKapaliCerceve(n), 360, 460);
    root.EffectClips(0.2);
    root.Clip(LinklerResources::GetLinkSergiMuzik(1), 30.0);
    root.Clip(LinklerResources::GetLinkSergiMuzik(2), 30.0);
    return root;
}

class SergiTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    SergiTest() : SceneWorld(KaynakKoku()) {
        RegisterExhibitionTemplates(resources);
        world->RegisterScene(SERGI_SAHNESI, "Sergi", BuildExhibitionScene);
        world->RegisterScene(ANA_SAHNESI, "Ana", [](engine::World& w) { w.CreateObject("Ana"); });
        KayitOyun::SetHangiDil(Diller::en);
        YAZI::SetYazilar(Diller::en);
    }

    // Opens the gallery and lets the new frames fade in.
    void Ac() {
        world->LoadSceneNow(SERGI_SAHNESI);
        Kareler(0.5);
    }
    void Kareler(double seconds) { StepFor(seconds, KARE); }
    // Records the painting of a room slot as found, through the level that awards it.
    static void Bul(Kategori kategori, int slot) {
        const int slotlar = KoleksiyonVarMi::GetSergiSlotSayisi(kategori);
        KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(kategori, KoleksiyonVarMi::GetSlotZorlugu(slotlar, slot),
                                                   KoleksiyonVarMi::GetSlotBolumu(kategori, slot));
    }

    HandlesKategori* Galeri() const { return world->FindObjectOfType<HandlesKategori>(); }
    CanvasTamBoyut* Viewer() const { return Galeri()->canvasTamBoyut; }
    engine::Object* Tablo() const { return &Viewer()->myImg->GetObject(); }
    engine::Object* Nesne(const char* ad) const { return world->FindObject(ad, true); }
    engine::Button* Buton(const char* ad) const {
        engine::Object* obj = Nesne(ad);
        return obj != nullptr ? obj->GetComponent<engine::Button>() : nullptr;
    }
    // The frames on the wall now, in grid order.
    std::vector<Cerceve*> Cerceveler() const {
        return Galeri()->cerceveTransform->GetComponentsInChildren<Cerceve>();
    }
    // How many times effect n has sounded so far.
    int Efekt(int n) const { return EffectCount(n); }
    engine::Vec2 Merkez(const engine::Object& obj) const { return world->CanvasRect(obj).Center(); }
    // A tap: down in one frame, up in the next.
    void Dokun(engine::Vec2 nokta) { TapAt(nokta); }
};

}  // namespace sergitest
