// The level-select scenes' layout (header, star counts, the grid of tiles, page row, difficulty
// tabs) and the registration of the category chooser's template.
#include "levels/level_scenes.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anchor.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "game/resim_kutusu.h"
#include "levels/kategori_secimi.h"
#include "levels/level_select.h"
#include "levels/sayfa_noktalari.h"
#include "levels/tablo.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/linkler_resources.h"
#include "shell/sahne_degistirici.h"
#include "shell/scene_list.h"
#include "shell/ses_kutusu.h"

namespace {

// Where things sit, in canvas pixels with (0, 0) the centre and y up.
constexpr float UST_SIRA_Y = 846.0f;
constexpr float GRID_Y = 60.0f;
constexpr float SAYFA_SIRASI_Y = -736.0f;
constexpr float SEKME_Y = -872.0f;
constexpr engine::Vec2 NOKTA_PLAKASI{276.0f, 78.0f};
// Tabs are 308 wide, so 344 between centres leaves gaps of 36, and the row reaches from x -498 to
// 498.
constexpr float SEKME_ARASI = 344.0f;
constexpr engine::Vec2 SEKME_BOYU{308.0f, 104.0f};
constexpr engine::Vec2 GRID_ARALIGI{48.0f, 14.0f};
constexpr int GRID_SUTUN = 3;
// The icons of the level screens' round buttons are drawn larger than the kit's.
constexpr float IKON_PAYI = 0.6f;
constexpr engine::Color ALT_BASLIK_RENGI = engine::Color::Hex(0x7A4A22);
constexpr const char* TABLO_KLASORU = "img/_MENU/Tablo/";

// The wall behind the screen: the museum wall, else the play backdrop of the scene's difficulty,
// else a plain colour.
void Duvar(engine::Object* canvas, Zorluk zorluk) {
    engine::Resources& res = canvas->GetWorld().GetResources();
    const engine::Picture* duvar = res.LoadPicture(gorunum::DUVAR);
    if (duvar == nullptr) {
        const char harf = zorluk == Zorluk::ZOR ? 'H' : zorluk == Zorluk::NORMAL ? 'N' : 'E';
        const std::string yedek = std::string("img/_OYUN/ArkaPlan/") + harf;
        if (!res.Resolve(yedek, {".png", ".jpg"}).empty()) duvar = res.LoadPicture(yedek);
    }
    engine::CoverParent(&gorunum::ResimKur(canvas, "imgDuvar", duvar, {}, {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y},
                      gorunum::DUVAR_RENGI)->GetObject());
}

void Baslik(engine::Object* canvas, CanvasBolumSecimYoneticisi* ekran) {
    // Added before the two labels so that they lie on it. The plate spans y 758 to 914; the
    // difficulty's box takes 826 to 898 and the category's 775 to 821, so the two lines do not
    // overlap.
    gorunum::PanelKur(canvas, "imgBaslik", {0.0f, 836.0f, 0.0f}, {560.0f, 156.0f}, 0.6f);
    ekran->txtHeaderZorluk = gorunum::TekSatirYazi(canvas, "txtHeaderZorluk", {0.0f, 862.0f, 0.0f}, {480.0f, 72.0f},
                                                   2.4f, gorunum::MUREKKEP);
    ekran->txtKategori =
        gorunum::TekSatirYazi(canvas, "txtKategori", {0.0f, 798.0f, 0.0f}, {440.0f, 46.0f}, 1.5f, ALT_BASLIK_RENGI);
    ekran->btnAnaMenu = gorunum::BasincaKuculur(
        gorunum::YuvarlakButon(canvas, "btnAnaMenu", "menu", {-452.0f, UST_SIRA_Y, 0.0f}, 116.0f, IKON_PAYI));
}

// Stars collected / possible, beside the difficulty's star.
void YildizSayaci(engine::Object* canvas, CanvasBolumSecimYoneticisi* ekran) {
    engine::Resources& res = canvas->GetWorld().GetResources();
    gorunum::PanelKur(canvas, "imgYildizPlaka", {416.0f, UST_SIRA_Y, 0.0f}, {236.0f, 104.0f}, 0.45f);
    for (int i = 0; i < 3; ++i) {
        // Loads yildiz0, yildiz1 and yildiz2, one for each difficulty from easy to hard. They are
        // kept on the screen component because Sekmeler draws the same pictures on its tabs.
        ekran->sprtYildizlar[static_cast<size_t>(i)] = res.LoadPicture(TABLO_KLASORU + std::string("yildiz") +
                                                                       std::to_string(i));
    }
    // Starts with the easy star as a placeholder picture, whatever the scene's difficulty.
    ekran->imgYildiz = gorunum::ResimKur(canvas, "imgYildiz", ekran->sprtYildizlar[0],
                                         {338.0f, UST_SIRA_Y + 2.0f, 0.0f}, {60.0f, 60.0f}, gorunum::PARLAK_ALTIN);
    // The three boxes meet edge to edge: x 371 to 435, 435 to 451 and 451 to 515. With the count
    // aligned right and the total aligned left, the digits stay close to the slash however many
    // there are.
    ekran->txtMevcutYildiz =
        gorunum::TekSatirYazi(canvas, "txtMevcutYildiz", {403.0f, UST_SIRA_Y, 0.0f}, {64.0f, 50.0f}, 1.5f,
                              gorunum::MUREKKEP, "", engine::TextAnchor::MiddleRight);
    // In this layout the label holds just the slash between the two numbers.
    ekran->txtSure = gorunum::TekSatirYazi(canvas, "txtSure", {443.0f, UST_SIRA_Y, 0.0f}, {16.0f, 50.0f}, 1.5f,
                                           gorunum::MUREKKEP, "/");
    ekran->txtToplamYildiz =
        gorunum::TekSatirYazi(canvas, "txtToplamYildiz", {483.0f, UST_SIRA_Y, 0.0f}, {64.0f, 50.0f}, 1.5f,
                              gorunum::MUREKKEP, "", engine::TextAnchor::MiddleLeft);
}

void Izgara(engine::Object* canvas, CanvasBolumSecimYoneticisi* ekran) {
    engine::Object* grid = canvas->CreateChild("gridLayout");
    grid->localPosition = {0.0f, GRID_Y, 0.0f};
    const float yukseklik = 4.0f * Tablo::YUKSEKLIK + 3.0f * GRID_ARALIGI.y;
    grid->size = {engine::DEFAULT_CANVAS_SIZE.x - 80.0f, yukseklik};
    auto* layout = grid->AddComponent<engine::GridLayout>();
    layout->cellSize = {Tablo::GENISLIK, Tablo::YUKSEKLIK};
    layout->spacing = GRID_ARALIGI;
    layout->columns = GRID_SUTUN;
    layout->paddingTop = 0.0f;
    ekran->gridLayout = grid;
    ekran->sayfaKaydirma = grid->AddComponent<SayfaKaydirma>();
    ekran->tablo = &TabloSablonu();
}

void SayfaSirasi(engine::Object* canvas, CanvasBolumSecimYoneticisi* ekran) {
    // On this screen btnGeri is the left arrow that goes to the previous page; leaving for the
    // main menu is btnAnaMenu's part.
    ekran->btnGeri = gorunum::BasincaKuculur(
        gorunum::YuvarlakButon(canvas, "btnGeri", "sol", {-400.0f, SAYFA_SIRASI_Y, 0.0f}, 112.0f, IKON_PAYI));
    ekran->btnIleri = gorunum::BasincaKuculur(
        gorunum::YuvarlakButon(canvas, "btnIleri", "sag", {400.0f, SAYFA_SIRASI_Y, 0.0f}, 112.0f, IKON_PAYI));
    // The dots lie on a small cream plaque inside the middle wood panel, clear of its frame, so
    // that the unlit ones stand out.
    gorunum::PanelKur(canvas, "imgNoktaPlaka", {0.0f, SAYFA_SIRASI_Y, 0.0f}, NOKTA_PLAKASI, 0.4f);
    // Built after the plaque and at the same centre, so the dots are drawn over it.
    ekran->sayfaNoktlari = BuildSayfaNoktalari(canvas, {0.0f, SAYFA_SIRASI_Y, 0.0f});
    // Page Up/Down, the shoulder buttons and the arrows at a row's end turn the pages (engine/focus.h).
    ekran->btnGeri->shortcut = engine::NavAction::PagePrevious;
    ekran->btnIleri->shortcut = engine::NavAction::PageNext;
}

// The three difficulty tabs, each with its difficulty's star and name.
void Sekmeler(engine::Object* canvas, CanvasBolumSecimYoneticisi* ekran) {
    const std::array<const char*, 3> adlar{"btnKolay", "btnNormal", "btnZor"};
    const std::array<const char*, 3> yazilar{"txtKolay", "txtNormal", "txtZor"};
    std::array<engine::Button*, 3> sekmeler{};
    for (size_t i = 0; i < adlar.size(); ++i) {
        // Indices 0, 1 and 2 give x -344, 0 and 344, which centres the row.
        const float x = SEKME_ARASI * (static_cast<float>(i) - 1.0f);
        sekmeler[i] = gorunum::BasincaKuculur(gorunum::GenisButon(canvas, adlar[i], {x, SEKME_Y, 0.0f}, SEKME_BOYU));
        engine::Object* sekme = &sekmeler[i]->GetObject();
        // Index i picks the star, the button's name and the label's name alike, so all three lists
        // must keep the order easy, normal, hard. The star ends at x -79 and the label's box
        // begins at -70.
        gorunum::ResimKur(sekme, "imgYildiz", ekran->sprtYildizlar[i], {-106.0f, 2.0f, 0.0f}, {54.0f, 54.0f},
                          gorunum::PARLAK_ALTIN);
        ekran->txtZorluklar[i] =
            gorunum::TekSatirYazi(sekme, yazilar[i], {28.0f, 2.0f, 0.0f}, {196.0f, 64.0f}, 1.7f, gorunum::KREM);
    }
    ekran->btnKolay = sekmeler[0];
    ekran->btnNormal = sekmeler[1];
    ekran->btnZor = sekmeler[2];
}

// Where the grid and the page arrows go on a canvas of any shape. Upright the grid is three tiles
// wide as drawn; on a wide canvas it is six tiles wide (the same twelve tiles of a page in two
// rows), as large as the room between the header and the page row allows, with the page arrows
// beside it.
class SeciciDuzeni : public engine::Component {
public:
    engine::Object* grid = nullptr;
    engine::Object* geri = nullptr;
    engine::Object* ileri = nullptr;
    static constexpr int YATAY_SUTUN = 6;
    // The room the grid has on a wide canvas, between the header and the page row, and the
    // space the arrows keep beside it (design pixels).
    static constexpr float UST = 740.0f;
    static constexpr float ALT = -640.0f;
    static constexpr float OK_PAYI = 220.0f;

    // Takes the pieces as drawn (the scene builder calls it before anything moved them).
    void Kur() {
        for (engine::Object* o : {grid, geri, ileri}) {
            if (o != nullptr && o->GetComponent<engine::Anchor>() == nullptr) o->AddComponent<engine::Anchor>();
        }
        gridBoyu_ = grid->size;
        gridY_ = grid->localPosition.y;
        geriKonum_ = geri->localPosition;
        ileriKonum_ = ileri->localPosition;
        hazir_ = true;
    }
    void Started() override { Uygula(); }
    void LateUpdate() override {
        if (!(GetObject().size == uygulanan_)) Uygula();
    }
    void CanvasResized(engine::Vec2) override { Uygula(); }

private:
    void Uygula() {
        if (!hazir_) return;
        const engine::Vec2 alan = GetObject().size;
        uygulanan_ = alan;
        auto* layout = grid->GetComponent<engine::GridLayout>();
        if (layout == nullptr) return;
        const float ustKayma = (alan.y - engine::DESIGN_LONG_SIDE) * 0.5f;
        if (alan.x <= alan.y) {
            layout->columns = GRID_SUTUN;
            grid->size = gridBoyu_;
            grid->localScale = {1.0f, 1.0f, 1.0f};
            grid->localPosition.y = gridY_;
            geri->localPosition = geriKonum_;
            ileri->localPosition = ileriKonum_;
            geri->localPosition.y -= ustKayma;  // the page row keeps to the bottom edge
            ileri->localPosition.y -= ustKayma;
            return;
        }
        layout->columns = YATAY_SUTUN;
        const engine::Vec2 hucre = layout->cellSize;
        const engine::Vec2 aralik{layout->spacing.x, layout->spacing.y * 3.0f};
        const int satir = (GRID_SUTUN * 4 + YATAY_SUTUN - 1) / YATAY_SUTUN;
        const engine::Vec2 izgara{YATAY_SUTUN * hucre.x + (YATAY_SUTUN - 1) * aralik.x,
                                  satir * hucre.y + (satir - 1) * aralik.y};
        const float odaW = std::min(alan.x, 2.0f * engine::DESIGN_LONG_SIDE) - 2.0f * OK_PAYI;
        const float odaH = UST - ALT;
        const float olcek = std::clamp(std::min(odaW / izgara.x, odaH / izgara.y), 0.3f, 1.6f);
        grid->size = izgara;
        grid->localScale = {olcek, olcek, 1.0f};
        grid->localPosition.y = (UST + ALT) * 0.5f;
        const float yan = izgara.x * olcek * 0.5f + OK_PAYI * 0.5f;
        geri->localPosition = {-yan, grid->localPosition.y, geriKonum_.z};
        ileri->localPosition = {yan, grid->localPosition.y, ileriKonum_.z};
    }

    bool hazir_ = false;
    engine::Vec2 uygulanan_;
    engine::Vec2 gridBoyu_;
    float gridY_ = 0.0f;
    engine::Vec3 geriKonum_, ileriKonum_;
};

}  // namespace

void BuildLevelSelectScene(engine::World& world, Zorluk zorluk) {
    world.background = gorunum::DUVAR_RENGI;
    BuildCurtain(world);
    BuildSesKutusu(world);

    engine::Object* canvas = gorunum::KanvasKok(world, "Canvas", 0);
    Duvar(canvas, zorluk);
    auto* ekran = canvas->AddComponent<CanvasBolumSecimYoneticisi>();
    Baslik(canvas, ekran);
    YildizSayaci(canvas, ekran);
    Izgara(canvas, ekran);
    SayfaSirasi(canvas, ekran);
    Sekmeler(canvas, ekran);
    auto* duzen = canvas->AddComponent<SeciciDuzeni>();
    duzen->grid = ekran->gridLayout;
    duzen->geri = &ekran->btnGeri->GetObject();
    duzen->ileri = &ekran->btnIleri->GetObject();
    duzen->Kur();
}

void RegisterLevelTemplates(engine::Resources& resources) {
    // Registers a builder rather than a finished tree, so the dialog is constructed in the world
    // that is passed in.
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKategoriSecimi),
                               [](engine::World& world) { return BuildKategoriSecimi(world); });
}

void AddLevelSelectScenes(SceneBuilders& builders) {
    // Each entry fixes its difficulty in the lambda, so the scene's name alone decides which
    // variant is built; nothing is built until the entry is called.
    builders.named[SahneDegistirici::MenuKolay] = [](engine::World& w) { BuildLevelSelectScene(w, Zorluk::KOLAY); };
    builders.named[SahneDegistirici::MenuNormal] = [](engine::World& w) { BuildLevelSelectScene(w, Zorluk::NORMAL); };
    builders.named[SahneDegistirici::MenuZor] = [](engine::World& w) { BuildLevelSelectScene(w, Zorluk::ZOR); };
}
