// The play-scene test bench: its resource root of stand-in files and its world.
#include "game/game_fixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/kayit.h"
#include "game/canvas_ui.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "game/play_scene.h"
#include "game/resim_kutusu.h"
#include "shell/linkler_resources.h"
#include "shell/scene_list.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"

namespace fs = std::filesystem;

namespace {

using scenetest::WritePngHeader;

// Fills a temporary folder with what the play scene looks up by path. The pictures are made from a
// name, a width and a height, so tests can rely on their sizes but not on what they show.
scenetest::TempResourceRoot BuildRoot() {
    scenetest::TempResourceRoot own("game-tests");
    const fs::path& root = own.Path();
    // The real level table is used, so levels started by number get their real boards. copy_file
    // throws if the source is absent, which stops the build of the root here.
    fs::copy_file(fs::path(MARVESSA_SOURCE_DIR) / "assets" / LEVEL_TABLE_FILE, root / LEVEL_TABLE_FILE);

    // Every box picture has a title ("<file> title"), as the build's paintings do.
    std::ofstream titles(root / "paintings.tsv");
    titles << "name\ttitle\n";
    for (const ResimKutusuTanimi& kutu : RESIM_KUTUSU_TANIMLARI) {
        for (int n = 1; n <= kutu.sayi; ++n) {
            // The path comes without an extension: the file gets ".png" added, while the title
            // table lists the bare last part of the path.
            const std::string yol = GetResimKutusu::GetResimYolu(kutu.ad, n);
            WritePngHeader(root / (yol + ".png"), 300, 400);
            titles << fs::path(yol).filename().string() << '\t' << fs::path(yol).filename().string() << " title\n";
        }
    }
    titles.close();
    // Full-size versions of the animal box only: the others fall back to the box pictures.
    for (int n = 1; n <= GetResimKutusu::GetResimSayisi(NamesOfResimKutusu::RKHayvanOyun); ++n) {
        char name[32] = {};
        // Numbers are padded to two digits, so picture 1 becomes hayvan01.png.
        std::snprintf(name, sizeof name, "hayvan%02d.png", n);
        WritePngHeader(root / "img/ResimlerBuyuk/Hayvan" / name, 1200, 1600);
    }
    for (int n = 1; n <= 3; ++n) WritePngHeader(root / ("img/_OYUN/Kart/kapali" + std::to_string(n) + ".png"), 240, 320);
    // Frames are numbered from 0, unlike the closed faces above, which start at 1.
    for (int n = 0; n <= 5; ++n) WritePngHeader(root / ("img/_OYUN/Kart/cerceve" + std::to_string(n) + ".png"), 240, 320);
    for (const char* name : {"bant0", "bant1", "bant2", "cerceve", "tube", "arti5"}) {
        WritePngHeader(root / "img/_OYUN/Gosterge" / (std::string(name) + ".png"), 64, 64);
    }
    std::ifstream backdrops(fs::path(MARVESSA_SOURCE_DIR) / "assets" / "backdrops.tsv");
    std::string line;
    while (std::getline(backdrops, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string code;
        int w = 0, h = 0;
        // A row that does not begin with a code and two whole numbers is passed over, so a line of
        // column names does no harm.
        if (!(row >> code >> w >> h)) continue;
        // One table row makes three files of the same size, one for each letter in front of the
        // code.
        for (const char* letter : {"E", "N", "H"}) WritePngHeader(root / "img/_OYUN/TabloArkasi" / (letter + code + ".png"), w, h);
    }
    for (const char* letter : {"E", "N", "H"}) WritePngHeader(root / "img/_OYUN/ArkaPlan" / (std::string(letter) + ".png"), 1080, 1920);
    for (const char* name : {"panel", "buton", "buton_basili", "buton_pasif", "yuvarlak", "yuvarlak_basili",
                             "yuvarlak_pasif", "yildiz_dolu", "yildiz_bos", "perde"}) {
        WritePngHeader(root / "img/UI" / (std::string(name) + ".png"), 128, 128);
    }
    for (const char* name : {"pause", "devam", "tekrar", "sonraki", "menu", "kapat"}) {
        WritePngHeader(root / "img/UI/Ikon" / (std::string(name) + ".png"), 96, 96);
    }
    // Font files are only located, never read, by the resource loader.
    own.FontStubs();
    own.EffectClips(0.1);
    return own;
}

}  // namespace

// All tests of the program share this one folder, so a test that changed a file in it would affect
// those that run later.
const fs::path& TestResourceRoot() {
    // Built once for the test program's life and removed at exit.
    static const scenetest::TempResourceRoot root = BuildRoot();
    return root.Path();
}

PlayTest::PlayTest() : SceneWorld(TestResourceRoot()) {
    // The world draws from the fixture's own generator, handed over by address; the destructor has
    // to take it back before that member is gone.
    engine::SetGameRandom(&random);
    RegisterGameTemplates(resources);
    RegisterPlaceholderTemplates(resources);
    SceneBuilders builders;
    builders.level = [](engine::World& w, int level) { BuildLevelScene(w, level); };
    RegisterSceneList(*world, builders);
    // Texts are fixed to English so that tests can compare them literally.
    YAZI::SetYazilar(Diller::en);
}

PlayTest::~PlayTest() {
    // The world goes first, while the generator is still installed, so nothing torn down with it
    // finds the generator already withdrawn.
    world.reset();
    engine::SetGameRandom(nullptr);
}

void PlayTest::StartLevel(Zorluk zorluk, Kategori kategori, int level, LevelBoard board, double firstFrame) {
    // Difficulty and category are saved before the load so that they are in place when the scene
    // is built.
    KayitOyun::SetOyunZorluk(zorluk);
    KayitOyun::SetOyunKategori(kategori);
    // The board is captured by value because the scene can be built again after this call has
    // returned, as Retry does.
    world->RegisterScene(level, LevelSceneName(level),
                         [board](engine::World& w) { BuildLevelBoardScene(w, board); });
    // A failed ASSERT leaves only this helper; the calling test carries on unless it checks for
    // the failure itself.
    ASSERT_TRUE(world->LoadSceneNow(level));
    Frame(firstFrame);
}

// Takes the board from the level table and passes it to the overload above, which does the
// loading.
void PlayTest::StartLevel(Zorluk zorluk, Kategori kategori, int level) {
    const LevelBoard* row = LevelBoards(TestResourceRoot()).Find(level);
    ASSERT_NE(row, nullptr);
    StartLevel(zorluk, kategori, level, *row);
}

void PlayTest::Frame(double dt) { world->Step(dt); }

void PlayTest::Run(double seconds, double dt) {
    // The last frame is cut to land on the end: 0.05 s in steps of 0.02 runs 0.02, 0.02 and 0.01.
    // The small tolerance keeps rounding errors from adding one more, nearly empty frame.
    const double end = world->Time() + seconds;
    while (world->Time() + 1e-9 < end) Frame(std::min(dt, end - world->Time()));
}

void PlayTest::SkipPreview() {
    // At most 1000 frames of 0.1 s, so a preview that never ends fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 1000 && !Gm().oyunBasladi; ++i) Frame(0.1);
    ASSERT_TRUE(Gm().oyunBasladi);
}

void PlayTest::Tap(engine::Object& object, int finger) {
    // The spot is measured once, before the press, so the release lands in the same place even if
    // the object moves meanwhile. Press and release each get a frame of their own.
    const engine::Vec2 p = world->CanvasRect(object).Center();
    world->GetInput().PushDown(finger, p);
    Frame();
    world->GetInput().PushUp(finger, p);
    Frame();
}

// Clicks the button directly, without touch input or a hit test, and runs no frame. Two cards can
// therefore be opened at the same moment of game time.
void PlayTest::Open(Kart& kart) {
    ASSERT_NE(kart.myButton, nullptr);
    ASSERT_TRUE(kart.myButton->IsInteractable()) << kart.GetKartAdi() << " is not pressable";
    kart.myButton->Click();
}

// Cards belong together when their names match. The address check keeps a card from being its own
// partner.
Kart* PlayTest::Partner(Kart& kart) {
    for (Kart* k : Cards()) {
        if (k != &kart && k->GetKartAdi() == kart.GetKartAdi()) return k;
    }
    return nullptr;
}

// The limit is too high to be reached, so the walk goes through all cards.
void PlayTest::FindAllPairs() { FindPairs(std::numeric_limits<int>::max()); }

void PlayTest::FindOnePair() { FindPairs(1); }

void PlayTest::FindPairs(int most) {
    int found = 0;
    for (Kart* k : Cards()) {
        if (found == most) return;
        // The second card of a pair comes up again later in the same walk and is passed over here.
        // That relies on a match being marked as soon as its second card is opened, since no frame
        // runs in between.
        if (k->GetKartBulundu()) continue;
        Kart* partner = Partner(*k);
        ASSERT_NE(partner, nullptr);
        Open(*k);
        Open(*partner);
        ++found;
    }
}

// Returns the first two closed, unfound cards with different names. Cards in skip are left out, so
// a test can ask for a further pair while others are in use. With none left it records a failure
// and returns null pointers.
std::pair<Kart*, Kart*> PlayTest::UnequalPair(const std::vector<Kart*>& skip) {
    auto skipped = [&](Kart* k) { return std::find(skip.begin(), skip.end(), k) != skip.end(); };
    for (Kart* a : Cards()) {
        if (a->GetKartBulundu() || !a->IsKapali() || skipped(a)) continue;
        for (Kart* b : Cards()) {
            if (b == a || b->GetKartBulundu() || !b->IsKapali() || skipped(b) || b->GetKartAdi() == a->GetKartAdi()) continue;
            return {a, b};
        }
    }
    ADD_FAILURE() << "no unequal pair left";
    return {nullptr, nullptr};
}

void PlayTest::Retry() {
    // Loads the active index again, so a level begun with its own board gets the same board back.
    ASSERT_TRUE(world->LoadSceneNow(world->ActiveSceneIndex()));
    Frame();
}

// Needs a loaded play scene, since the manager found is dereferenced at once. It is looked up on
// each call, so the answer follows a reload.
GameManager& PlayTest::Gm() const { return *world->FindObjectOfType<GameManager>(); }

CanvasUI& PlayTest::Ui() const { return *world->FindObjectOfType<CanvasUI>(); }

std::vector<Kart*> PlayTest::Cards() const { return Gm().GetAllCards(); }

engine::Object* PlayTest::Find(const std::string& name) const { return world->FindObject(name); }
