// The play scene's builder: the scene objects of one level, as authored from the level table.
#include "game/play_scene.h"

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/backdrop.h"
#include "game/canvas_ui.h"
#include "game/dialogs.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "game/layout.h"
#include "game/oyun_duzeni.h"
#include "game/resim_kutusu.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/ses_kutusu.h"

namespace {

// Seconds two different open cards stay open.
constexpr float KART_KAPANMA = 1.0f;
// A board for a level the table does not know: one row of two pairs.
constexpr LevelBoard YEDEK_TAHTA{0, 4, 2, 1.0f, '1'};
// Space kept around the cards inside the backdrop when its picture is missing.
constexpr float TAHTA_PAYI = 24.0f;

// Builds all three difficulty backdrops and hands them to CanvasArkaPlan in the order easy,
// normal, hard; harfler, yedek and yerler share that index and must stay in step.
void ArkaPlanKur(engine::World& world) {
    engine::Object* kok = gorunum::KanvasKok(world, "ArkaPlan", -100);
    auto* arkaPlan = kok->AddComponent<CanvasArkaPlan>();
    engine::Object* yerler[3] = {};
    const char* harfler[3] = {"E", "N", "H"};
    const engine::Color yedek[3] = {engine::Color::Hex(0x5B7F4A), engine::Color::Hex(0x4A5F7F), engine::Color::Hex(0x7F4A4A)};
    for (int n = 0; n < 3; ++n) {
        engine::Object* obj = kok->CreateChild(std::string("ArkaPlan") + harfler[n]);
        obj->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
        auto* resim = obj->AddComponent<engine::Image>();
        resim->picture = world.GetResources().LoadPicture(std::string("img/_OYUN/ArkaPlan/") + harfler[n]);
        // A full-canvas picture that took presses could swallow those meant for other objects.
        resim->raycastTarget = false;
        // Without its picture the backdrop becomes a plain area of its difficulty's own colour, so
        // a missing file does not stop the scene.
        if (resim->picture == nullptr) resim->color = yedek[n];
        yerler[n] = obj;
    }
    arkaPlan->arkaPlanKolay = yerler[0];
    arkaPlan->arkaPlanNormal = yerler[1];
    arkaPlan->arkaPlanZor = yerler[2];
}

// The board: its backdrop (authored as the easy variant; CanvasOyunEkrani swaps it) and the
// grid of authored cards, which the controller replaces with its deal.
engine::Object* TahtaKur(engine::Object* canvas, const LevelBoard& tahta) {
    engine::World& world = canvas->GetWorld();
    const float s = tahta.scale;
    // Rounds up, so a partly filled last row still gets its height: 7 cards in 3 columns make (7 +
    // 2) / 3 = 3 rows. The column count must not be zero.
    const int satir = (tahta.cards + tahta.columns - 1) / tahta.columns;
    // Cards and gaps shrink together: 4 columns at scale 0.5 give 480 + 36 = 516 pixels.
    const float izgaraW = tahta.columns * KART_GENISLIK * s + (tahta.columns - 1) * KART_ARALIK * s;
    const float izgaraH = satir * KART_YUKSEKLIK * s + (satir - 1) * KART_ARALIK * s;

    engine::Object* ekran = canvas->CreateChild("OyunEkrani");
    // BuildLevelBoardScene finds this object again by its name, so the two strings must stay the
    // same.
    engine::Object* arka = canvas->CreateChild("TabloArkasi");
    arka->localPosition = {0.0f, yerlesim::TAHTA_Y, 0.0f};
    auto* arkaResim = arka->AddComponent<engine::Image>();
    arkaResim->raycastTarget = false;
    arkaResim->picture = world.GetResources().LoadPicture(std::string("img/_OYUN/TabloArkasi/E") + tahta.backdrop);
    if (arkaResim->picture != nullptr) {
        arkaResim->SetNativeSize();
    } else {
        // With no picture to take a size from, the backdrop is the grid plus 24 pixels on each
        // side: a grid 516 wide gets 564.
        arka->size = {izgaraW + 2 * TAHTA_PAYI, izgaraH + 2 * TAHTA_PAYI};
        arkaResim->color = engine::Color::Hex(0x2B1D14, 0.8f);
    }
    auto* ekranBileseni = ekran->AddComponent<CanvasOyunEkrani>();
    ekranBileseni->_transform = arka;

    engine::Object* board = canvas->CreateChild("tahtaCerceveler");
    board->localPosition = {0.0f, yerlesim::TAHTA_Y, 0.0f};
    board->size = {izgaraW, izgaraH};
    auto* grid = board->AddComponent<engine::GridLayout>();
    // The cells already include the scale. The grid itself stays at scale 1, so each card below is
    // scaled by s to match its cell.
    grid->cellSize = {KART_GENISLIK * s, KART_YUKSEKLIK * s};
    grid->spacing = {KART_ARALIK * s, KART_ARALIK * s};
    grid->columns = tahta.columns;
    grid->centerVertically = true;
    for (int n = 0; n < tahta.cards; ++n) {
        engine::Object* kart = world.Instantiate(KartSablonu(), board);
        if (kart != nullptr) kart->localScale = {s, s, 1.0f};
    }
    return board;
}

}  // namespace

// A level without a row is logged and played on the spare board instead of failing. The table's
// error is not consulted, so one malformed row does not keep the other levels from using theirs.
void BuildLevelScene(engine::World& world, int level) {
    const LevelTable& table = LevelBoards(world.GetResources().Root());
    const LevelBoard* satir = table.Find(level);
    if (satir == nullptr) {
        engine::Log("Level " + std::to_string(level) + " has no row in the level table; playing a board of " +
                    std::to_string(YEDEK_TAHTA.cards) + " cards");
        satir = &YEDEK_TAHTA;
    }
    BuildLevelBoardScene(world, *satir);
}

// Takes the board directly, so a scene can be built from a row that is in no table; the level
// number in it is not read. The steps depend on each other: the layout and the controller both
// need the finished grid and gauge.
void BuildLevelBoardScene(engine::World& world, const LevelBoard& board) {
    ArkaPlanKur(world);
    BuildSesKutusu(world);

    engine::Object* canvas = gorunum::KanvasKok(world, "Canvas", 0);
    engine::Object* tahta = TahtaKur(canvas, board);
    CanvasUI* gosterge = BuildGosterge(canvas);
    auto* duzen = canvas->AddComponent<OyunDuzeni>();
    duzen->tahta = tahta;
    duzen->arka = canvas->FindChild("TabloArkasi");
    duzen->gosterge = &gosterge->GetObject();
    // Must follow the three assignments above and come before anything moves the pieces: it
    // records their present places as the upright layout. Without the grid it would record
    // nothing. The later call from Started then returns at once.
    duzen->Kur();

    // After the canvas: the gauge's clock steps before the controller reads it in a frame.
    engine::Object* yonetici = world.CreateObject("GameManager");
    auto* gameManager = yonetici->AddComponent<GameManager>();
    gameManager->sureKartKapanma = KART_KAPANMA;
    gameManager->canvasUI = gosterge;
    gameManager->tahtaCerceveler = tahta;
    // Only the template's address is stored, so it must outlive the controller; KartSablonu
    // returns a reference, not a temporary.
    gameManager->cloneKart = &KartSablonu();
    if (gosterge->btnPause != nullptr) {
        // The button keeps a Ref instead of a bare pointer and looks it up at each press, so a
        // press after the controller is gone does nothing.
        engine::Ref<GameManager> ref(gameManager);
        gosterge->btnPause->AddListener([ref] {
            if (GameManager* gm = ref.Get()) gm->Duraklat();
        });
    }

    BuildCurtain(world);
}

void RegisterGameTemplates(engine::Resources& resources) {
    RegisterOyunDiyaloglari(resources);
    RegisterResimKutulari(resources);
    // The result is dropped on purpose: the call reads the table ahead of the first level and
    // makes this root the one CheckLevelBoards() examines.
    LevelBoards(resources.Root());
}
