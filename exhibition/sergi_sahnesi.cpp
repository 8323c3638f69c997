// The exhibition scene's tree: the wall with the title and the back button, the frame grid, the
// room's name and count and the room tabs, the five rooms, the viewer and the players.
#include "exhibition/sergi_sahnesi.h"

#include "engine/resources.h"
#include "engine/world.h"
#include "exhibition/canvas_tam_boyut.h"
#include "exhibition/cerceve.h"
#include "exhibition/handles_kategori.h"
#include "exhibition/resim_kutusu_sergi.h"
#include "exhibition/sergi_kurallari.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/muzik_kutusu.h"
#include "shell/ses_kutusu.h"

namespace {

// Draw order of the gallery; the viewer and the curtain draw over it.
constexpr int GALERI_SIRASI = 0;
// The wall picture has a band across the top (title and back button) and wood panelling at the
// bottom (the room's name and the tabs); the frames hang on the wall between them.
constexpr float BASLIK_Y = 825.0f;
constexpr engine::Vec2 BASLIK_BOYUT{640.0f, 130.0f};
constexpr float BASLIK_OLCEGI = 3.0f;
constexpr float GERI_X = -455.0f;
constexpr float GERI_BOYUT = 120.0f;
// The room's placard: a small framed label on the panelling.
constexpr float ODA_Y = -640.0f;
// The placard spans -688 to -592 in height, between the tabs' top at -716 and the frame wall's
// bottom at -560; a change to one of these heights must keep the others clear.
constexpr engine::Vec2 LEVHA_BOYUT{560.0f, 96.0f};
// Smaller than the placard, which leaves 30 pixels of border at each side and 16 above and below
// the text.
constexpr engine::Vec2 ODA_BOYUT{500.0f, 64.0f};
constexpr float ODA_OLCEGI = 1.5f;
constexpr engine::Color LEVHA_RENGI = engine::Color::Hex(0xEFDDB8);
constexpr float SEKME_Y = -778.0f;
constexpr engine::Vec2 SEKME_BOYUT{204.0f, 124.0f};
// Distance between tab centres: with tabs 204 wide it leaves gaps of 9, and the five tabs span 4 *
// 213 + 204 = 1056 pixels.
constexpr float SEKME_ARALIK = 213.0f;
constexpr float SEKME_YAZI_OLCEGI = 1.3f;
constexpr float DUVAR_UST = 742.0f;
constexpr float DUVAR_ALT = -560.0f;
constexpr float SURE_GECIS_GOSTERI = 0.2f;

engine::Object* DuvarKur(engine::Object* kanvas) {
    return &gorunum::ResimKur(kanvas, "Duvar", gorunum::Yukle(kanvas, gorunum::DUVAR), {}, kanvas->size,
                              gorunum::DUVAR_RENGI)
                ->GetObject();
}

// Returns the text label, not the panel. The label is the panel's child at its centre, so moving
// the panel carries the text along.
engine::Label* LevhaKur(engine::Object* kanvas) {
    engine::Object* levha = &gorunum::ResimKur(kanvas, "Levha", gorunum::Yukle(kanvas, gorunum::PANEL),
                                               {0.0f, ODA_Y, 0.0f}, LEVHA_BOYUT, LEVHA_RENGI)
                                 ->GetObject();
    return gorunum::TekSatirYazi(levha, "txtOda", {}, ODA_BOYUT, ODA_OLCEGI, gorunum::MUREKKEP);
}

engine::Button* Sekme(engine::Object* kanvas, const char* ad, int sira) {
    // Place 2 is the middle of the five, so places 0 to 4 stand at x = -426, -213, 0, 213 and 426.
    const float x = (static_cast<float>(sira) - 2.0f) * SEKME_ARALIK;
    return gorunum::SecimButonu(kanvas, ad, {x, SEKME_Y, 0.0f}, SEKME_BOYUT, "", SEKME_YAZI_OLCEGI);
}

engine::Object* CerceveDuvari(engine::Object* kanvas) {
    engine::Object* duvar = kanvas->CreateChild("Cerceveler");
    // The position is the centre of the area, so the limits 742 and -560 become y = 91 with a
    // height of 1302.
    duvar->localPosition = {0.0f, (DUVAR_UST + DUVAR_ALT) * 0.5f, 0.0f};
    duvar->size = {engine::DEFAULT_CANVAS_SIZE.x, DUVAR_UST - DUVAR_ALT};
    auto* grid = duvar->AddComponent<engine::GridLayout>();
    // Starting layout only: HandlesKategori hangs the room anew when a wide screen calls for it.
    grid->columns = 3;
    grid->cellSize = {Cerceve::GENISLIK, Cerceve::YUKSEKLIK};
    return duvar;
}

// Both public functions below come through here, so each template is registered only if it is not
// there yet, and either may run first or repeatedly.
void SablonlariKaydet(engine::Resources& resources) {
    if (!resources.HasTemplate(CERCEVE_SABLONU)) resources.RegisterTemplate(CERCEVE_SABLONU, BuildCerceve);
    if (!resources.HasTemplate(TAM_BOYUT_SABLONU)) resources.RegisterTemplate(TAM_BOYUT_SABLONU, BuildCanvasTamBoyut);
}

}  // namespace

void RegisterExhibitionTemplates(engine::Resources& resources) { SablonlariKaydet(resources); }

void BuildExhibitionScene(engine::World& world) {
    engine::Resources& res = world.GetResources();
    // Must come before LoadTemplate and Instantiate further down, which ask for these two
    // templates by name.
    SablonlariKaydet(res);
    world.background = gorunum::DUVAR_RENGI;

    // The curtain and the effect player are built before the gallery controller, because
    // HandlesKategori looks them up in Created.
    BuildCurtain(world);
    BuildSesKutusu(world);
    BuildMuzikKutusu(world);

    engine::Object* kanvas = gorunum::KanvasKok(world, "Canvas", GALERI_SIRASI);
    DuvarKur(kanvas);

    auto* galeri = kanvas->AddComponent<HandlesKategori>();
    // This value replaces the default in HandlesKategori, so changing the default alone has no
    // effect on this scene.
    galeri->sureGecisGosteri = SURE_GECIS_GOSTERI;
    galeri->txtHeader = gorunum::TekSatirYazi(kanvas, "txtHeader", {0.0f, BASLIK_Y, 0.0f}, BASLIK_BOYUT,
                                              BASLIK_OLCEGI, gorunum::KREM);
    galeri->btnCikis = gorunum::YuvarlakButon(kanvas, "btnCikis", "geri", {GERI_X, BASLIK_Y, 0.0f}, GERI_BOYUT);
    // The place numbers follow the order of sergi::ODALAR; a reordering has to be made in both.
    galeri->btnHayvan = Sekme(kanvas, "btnHayvan", 0);
    galeri->btnPortre = Sekme(kanvas, "btnPortre", 1);
    galeri->btnManzara = Sekme(kanvas, "btnManzara", 2);
    galeri->btnNaturmort = Sekme(kanvas, "btnNaturmort", 3);
    galeri->btnCicek = Sekme(kanvas, "btnCicek", 4);
    galeri->txtOda = LevhaKur(kanvas);

    // The category decides both the picture folder and the number of slots, so it must match the
    // field it is stored in. Each call loads its room's pictures at once, so all five rooms are
    // loaded while the scene is built.
    galeri->rkHayvanSergi = BuildResimKutusuSergi(kanvas, "rkHayvanSergi", Kategori::HAYVAN);
    galeri->rkPortreSergi = BuildResimKutusuSergi(kanvas, "rkPortreSergi", Kategori::PORTRE);
    galeri->rkManzaraSergi = BuildResimKutusuSergi(kanvas, "rkManzaraSergi", Kategori::MANZARA);
    galeri->rkNaturmortSergi = BuildResimKutusuSergi(kanvas, "rkNaturmortSergi", Kategori::NATURMORT);
    galeri->rkCicekSergi = BuildResimKutusuSergi(kanvas, "rkCicekSergi", Kategori::CICEK);

    galeri->cerceve = res.LoadTemplate(CERCEVE_SABLONU);
    galeri->cerceveTransform = CerceveDuvari(kanvas);

    // If no viewer comes back, canvasTamBoyut stays null and the gallery is still built.
    if (engine::Object* viewer = world.Instantiate(TAM_BOYUT_SABLONU)) {
        galeri->canvasTamBoyut = viewer->GetComponent<CanvasTamBoyut>();
    }
}
