// HandlesKategori: the gallery screen's controller (exhibition scene "Sergi"). Hangs the frames
// of one room at a time, switches rooms with the five category buttons, remembers the room last
// shown, opens found paintings in the full-size viewer, and returns to the main menu.
#pragma once

#include <string>

#include "core/enums.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui.h"

class CanvasGecis;
class CanvasTamBoyut;
class SesKutusu;

class HandlesKategori : public engine::Component {
public:
    // Seconds between tapping a found painting and showing the viewer.
    float sureGecisGosteri = 0.2f;
    // The five category buttons and the back button; their object names are distinct.
    engine::Button* btnCicek = nullptr;
    engine::Button* btnPortre = nullptr;
    engine::Button* btnHayvan = nullptr;
    engine::Button* btnNaturmort = nullptr;
    engine::Button* btnManzara = nullptr;
    engine::Button* btnCikis = nullptr;
    // The objects carrying each room's ResimKutusuSergi.
    engine::Object* rkPortreSergi = nullptr;
    engine::Object* rkManzaraSergi = nullptr;
    engine::Object* rkCicekSergi = nullptr;
    engine::Object* rkHayvanSergi = nullptr;
    engine::Object* rkNaturmortSergi = nullptr;
    // The frame template.
    const engine::Prefab* cerceve = nullptr;
    // The grid container the frames hang in (it carries a GridLayout).
    engine::Object* cerceveTransform = nullptr;
    // The screen title.
    engine::Label* txtHeader = nullptr;
    // Optional: the room's name and how many of its paintings are found, e.g. "Portre  4 / 12".
    engine::Label* txtOda = nullptr;
    // The full-size viewer of this scene.
    CanvasTamBoyut* canvasTamBoyut = nullptr;
    // The curtain and the effect player, found when the controller is created.
    engine::Ref<CanvasGecis> canvasGecis;
    engine::Ref<SesKutusu> sesKutusu;
    // The room in use.
    engine::Object* myResimKutusu = nullptr;
    // The local scale of every new frame.
    engine::Vec3 vector3Scale1{1.0f, 1.0f, 1.0f};
    // The start page is being built (its category sound stays silent).
    bool ilkGiris = true;

    // Finds the curtain and the effect player.
    void Created() override;
    // A wide screen hangs the room anew across its width (and an upright one as drawn).
    void CanvasResized(engine::Vec2 size) override;
    // Opens the curtain, binds the buttons, builds the start page, formats the title; the back key
    // leaves for the main menu (an open viewer takes it first and closes).
    void Started() override;

    // Opens painting hangi of kategori in the viewer, after sureGecisGosteri.
    void HandleSergiAc(int hangi, Kategori kategori);
    // Category buttons: show that room.
    void HandleHayvan();
    void HandlePortre();
    void HandleManzara();
    void HandleNaturMort();
    void HandleCicek();
    // Back button: curtain down, music out, main menu after 1 s.
    void AnaMenuyeGit();

    // The room shown now.
    Kategori GetGosterilenKategori() const { return gosterilen; }

private:
    Kategori gosterilen = Kategori::HAYVAN;
    engine::Vec2 duvarAlani_;  // the wall area as the scene drew it (design pixels)
    bool genisti_ = false;     // the room was last hung for a wide screen
    float genisEn_ = 0.0f;     // of this width
    bool cikiliyor = false;  // the way back to the main menu has begun

    void BaslangicSayfasi();
    void KategoriSec(Kategori kategori, engine::Button* button);
    void KategoriDegistir(engine::Button* button);
    void CerceveleriOlustur(Kategori kategori);
    void DestroyCerceveler();
    void SetCanvasGecis(bool deger);
    engine::Object* OdaNesnesi(Kategori kategori) const;
    void OdaYazisi(Kategori kategori, int bulunan, int toplam);

    engine::Routine CorTamBoyut(int hangi, Kategori kategori, float sure);
    engine::Routine RutinCikis(float sure);
};

// The localised name of a room's category.
std::string SergiOdaAdi(Kategori kategori);
