// The play-scene test bench: its resource root of stand-in files and its world.
#include "game/game_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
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

void Put32(std::string& out, uint32_t v, bool big) {
    for (int i = 0; i < 4; ++i) {
        const int shift = big ? 24 - 8 * i : 8 * i;
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
}

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A PNG header with its size: enough for the resource loader, which reads only the size.
void WritePng(const fs::path& file, int w, int h) {
    fs::create_directories(file.parent_path());
    std::string bytes = "\x89PNG\r\n\x1a\n";
    Put32(bytes, 13, true);
    bytes += "IHDR";
    Put32(bytes, static_cast<uint32_t>(w), true);
    Put32(bytes, static_cast<uint32_t>(h), true);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    Put32(bytes, 0, true);
    std::ofstream(file, std::ios::binary) << bytes;
}

// A tenth of a second of 8 kHz 16-bit silence.
void WriteWav(const fs::path& file) {
    fs::create_directories(file.parent_path());
    const uint32_t dataBytes = 1600;
    std::string bytes = "RIFF";
    Put32(bytes, 36 + dataBytes, false);
    bytes += "WAVEfmt ";
    Put32(bytes, 16, false);
    Put16(bytes, 1);
    Put16(bytes, 1);
    Put32(bytes, 8000, false);
    Put32(bytes, 16000, false);
    Put16(bytes, 2);
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, dataBytes, false);
    bytes += std::string(dataBytes, '\0');
    std::ofstream(file, std::ios::binary) << bytes;
}

fs::path BuildRoot() {
    const fs::path root = fs::temp_directory_path() / ("marvessa-game-tests-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy_file(fs::path(MARVESSA_SOURCE_DIR) / "assets" / LEVEL_TABLE_FILE, root / LEVEL_TABLE_FILE);

    for (const ResimKutusuTanimi& kutu : RESIM_KUTUSU_TANIMLARI) {
        for (int n = 1; n <= kutu.sayi; ++n) {
            WritePng(root / (GetResimKutusu::GetResimYolu(kutu.ad, n) + ".png"), 300, 400);
        }
    }
    // Full-size versions of the animal box only: the others fall back to the box pictures.
    for (int n = 1; n <= GetResimKutusu::GetResimSayisi(NamesOfResimKutusu::RKHayvanOyun); ++n) {
        char name[32] = {};
        std::snprintf(name, sizeof name, "hayvan%02d.png", n);
        WritePng(root / "img/ResimlerBuyuk/Hayvan" / name, 1200, 1600);
    }
    for (int n = 1; n <= 3; ++n) WritePng(root / ("img/_OYUN/Kart/kapali" + std::to_string(n) + ".png"), 240, 320);
    for (int n = 0; n <= 5; ++n) WritePng(root / ("img/_OYUN/Kart/cerceve" + std::to_string(n) + ".png"), 240, 320);
    for (const char* name : {"bant0", "bant1", "bant2", "cerceve", "tube", "arti5"}) {
        WritePng(root / "img/_OYUN/Gosterge" / (std::string(name) + ".png"), 64, 64);
    }
    std::ifstream backdrops(fs::path(MARVESSA_SOURCE_DIR) / "assets" / "backdrops.tsv");
    std::string line;
    while (std::getline(backdrops, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string code;
        int w = 0, h = 0;
        if (!(row >> code >> w >> h)) continue;
        for (const char* letter : {"E", "N", "H"}) WritePng(root / "img/_OYUN/TabloArkasi" / (letter + code + ".png"), w, h);
    }
    for (const char* letter : {"E", "N", "H"}) WritePng(root / "img/_OYUN/ArkaPlan" / (std::string(letter) + ".png"), 1080, 1920);
    for (const char* name : {"panel", "buton", "buton_basili", "buton_pasif", "yuvarlak", "yuvarlak_basili",
                             "yuvarlak_pasif", "yildiz_dolu", "yildiz_bos", "perde"}) {
        WritePng(root / "img/UI" / (std::string(name) + ".png"), 128, 128);
    }
    for (const char* name : {"pause", "devam", "tekrar", "sonraki", "menu", "kapat"}) {
        WritePng(root / "img/UI/Ikon" / (std::string(name) + ".png"), 96, 96);
    }
    // Font files are only located, never read, by the resource loader.
    fs::create_directories(root / "_Fonts");
    for (Fontlar font : FONTLAR) std::ofstream(root / (LinklerResources::GetLinkFontlar(font) + ".ttf")) << "font";
    for (int n = 0; n < SesKutusu::EFEKT_SAYISI; ++n) WriteWav(root / (SesKutusu::GetLinkEfekt(n) + ".wav"));
    return root;
}

// Owns the root for the test program's life and removes it at exit.
struct RootOwner {
    fs::path root;
    ~RootOwner() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

const fs::path& TestResourceRoot() {
    static const RootOwner owner{BuildRoot()};
    return owner.root;
}

PlayTest::PlayTest() : store(engine::Store::OpenInMemory()), resources(TestResourceRoot()) {
    engine::SetGameStore(store.get());
    engine::SetGameRandom(&random);
    world = std::make_unique<engine::World>(resources, audio);
    RegisterGameTemplates(resources);
    RegisterPlaceholderTemplates(resources);
    SceneBuilders builders;
    builders.level = [](engine::World& w, int level) { BuildLevelScene(w, level); };
    RegisterSceneList(*world, builders);
    YAZI::SetYazilar(Diller::en);
}

PlayTest::~PlayTest() {
    world.reset();
    engine::SetGameRandom(nullptr);
    engine::SetGameStore(nullptr);
}

void PlayTest::StartLevel(Zorluk zorluk, Kategori kategori, int level, LevelBoard board, double firstFrame) {
    KayitOyun::SetOyunZorluk(zorluk);
    KayitOyun::SetOyunKategori(kategori);
    world->RegisterScene(level, LevelSceneName(level),
                         [board](engine::World& w) { BuildLevelBoardScene(w, board); });
    ASSERT_TRUE(world->LoadSceneNow(level));
    Frame(firstFrame);
}

void PlayTest::StartLevel(Zorluk zorluk, Kategori kategori, int level) {
    const LevelBoard* row = LevelBoards(TestResourceRoot()).Find(level);
    ASSERT_NE(row, nullptr);
    StartLevel(zorluk, kategori, level, *row);
}

void PlayTest::Frame(double dt) { world->Step(dt); }

void PlayTest::Run(double seconds, double dt) {
    const double end = world->Time() + seconds;
    while (world->Time() + 1e-9 < end) Frame(std::min(dt, end - world->Time()));
}

void PlayTest::SkipPreview() {
    for (int i = 0; i < 1000 && !Gm().oyunBasladi; ++i) Frame(0.1);
    ASSERT_TRUE(Gm().oyunBasladi);
}

void PlayTest::Tap(engine::Object& object, int finger) {
    const engine::Vec2 p = world->CanvasRect(object).Center();
    world->GetInput().PushDown(finger, p);
    Frame();
    world->GetInput().PushUp(finger, p);
    Frame();
}

void PlayTest::Open(Kart& kart) {
    ASSERT_NE(kart.myButton, nullptr);
    ASSERT_TRUE(kart.myButton->IsInteractable()) << kart.GetKartAdi() << " is not pressable";
    kart.myButton->Click();
}

Kart* PlayTest::Partner(Kart& kart) {
    for (Kart* k : Cards()) {
        if (k != &kart && k->GetKartAdi() == kart.GetKartAdi()) return k;
    }
    return nullptr;
}

void PlayTest::FindAllPairs() {
    for (Kart* k : Cards()) {
        if (k->GetKartBulundu()) continue;
        Kart* partner = Partner(*k);
        ASSERT_NE(partner, nullptr);
        Open(*k);
        Open(*partner);
    }
}

void PlayTest::FindOnePair() {
    for (Kart* k : Cards()) {
        if (k->GetKartBulundu()) continue;
        Kart* partner = Partner(*k);
        ASSERT_NE(partner, nullptr);
        Open(*k);
        Open(*partner);
        return;
    }
}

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
    ASSERT_TRUE(world->LoadSceneNow(world->ActiveSceneIndex()));
    Frame();
}

GameManager& PlayTest::Gm() const { return *world->FindObjectOfType<GameManager>(); }

CanvasUI& PlayTest::Ui() const { return *world->FindObjectOfType<CanvasUI>(); }

std::vector<Kart*> PlayTest::Cards() const { return Gm().GetAllCards(); }

std::vector<int> PlayTest::Effects() const {
    std::vector<int> out;
    const std::string prefix = SesKutusu::GetLinkEfekt(0).substr(0, SesKutusu::GetLinkEfekt(0).size() - 1);
    for (const auto& played : audio.History()) {
        if (played.clip.compare(0, prefix.size(), prefix) == 0) out.push_back(std::stoi(played.clip.substr(prefix.size())));
    }
    return out;
}

int PlayTest::EffectCount(int effect) const {
    int n = 0;
    for (int e : Effects()) n += e == effect ? 1 : 0;
    return n;
}

engine::Object* PlayTest::Find(const std::string& name) const { return world->FindObject(name); }
