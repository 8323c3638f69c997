// The exhibition tests' world: a resource root of its own (picture headers and silent clips at the
// paths the gallery and the viewer load), an in-memory store, the silent audio device, and the
// exhibition scene with a stand-in main menu.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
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

namespace sergitest {

namespace fs = std::filesystem;

inline constexpr double KARE = 1.0 / 60.0;
inline constexpr int SERGI_SAHNESI = 0;
inline constexpr int ANA_SAHNESI = 1;
// Full-size pictures of unusual widths, for the readable-size rule.
inline constexpr int DAR_SLOT = 7;      // Hayvan/7 is 600 x 800
inline constexpr int GENIS_SLOT = 8;    // Hayvan/8 is 1200 x 1600

// The header of a PNG of the given size (all the resource loader reads).
inline void PngYaz(const fs::path& file, uint32_t width, uint32_t height) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char imza[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(imza), sizeof(imza));
    auto be32 = [&out](uint32_t v) {
        const unsigned char b[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                   static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(b), 4);
    };
    be32(width);
    be32(height);
    const unsigned char geri[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(geri), sizeof(geri));
}

// A silent 16-bit mono PCM file of the given length.
inline void WavYaz(const fs::path& file, double seconds) {
    const uint32_t rate = 8000;
    const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    const uint32_t dataBytes = frames * 2;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

inline fs::path KaynakKoku() {
    static int sayac = 0;
    const fs::path root = fs::temp_directory_path() /
                          ("marvessa-sergi-" + std::to_string(::getpid()) + "-" + std::to_string(++sayac));
    fs::remove_all(root);
    for (Kategori kategori : sergi::ODALAR) {
        for (int s = 1; s <= KoleksiyonVarMi::GetSergiSlotSayisi(kategori); ++s) {
            PngYaz(root / (GetLinkSergiCerceve(kategori, s) + ".png"), 360, 460);
            uint32_t w = 1050, h = 1400;
            if (kategori == Kategori::HAYVAN && s == DAR_SLOT) w = 600, h = 800;
            if (kategori == Kategori::HAYVAN && s == GENIS_SLOT) w = 1200, h = 1600;
            PngYaz(root / (LinklerResources::GetLinkSergiGosteri(kategori) + std::to_string(s) + ".png"), w, h);
        }
    }
    for (int n = 0; n < Cerceve::KAPALI_SAYISI; ++n) PngYaz(root / (GetLinkKapaliCerceve(n) + ".png"), 360, 460);
    for (int i = 0; i < SesKutusu::EFEKT_SAYISI; ++i) WavYaz(root / (SesKutusu::GetLinkEfekt(i) + ".wav"), 0.2);
    WavYaz(root / (LinklerResources::GetLinkSergiMuzik(1) + ".wav"), 30.0);
    WavYaz(root / (LinklerResources::GetLinkSergiMuzik(2) + ".wav"), 30.0);
    return root;
}

class SergiTest : public ::testing::Test {
protected:
    SergiTest() : root(KaynakKoku()), store(engine::Store::OpenInMemory()), resources(root) {
        engine::SetGameStore(store.get());
        RegisterExhibitionTemplates(resources);
        world = std::make_unique<engine::World>(resources, device);
        world->RegisterScene(SERGI_SAHNESI, "Sergi", BuildExhibitionScene);
        world->RegisterScene(ANA_SAHNESI, "Ana", [](engine::World& w) { w.CreateObject("Ana"); });
        KayitOyun::SetHangiDil(Diller::en);
        YAZI::SetYazilar(Diller::en);
    }
    ~SergiTest() override {
        world.reset();
        engine::SetGameStore(nullptr);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Opens the gallery and lets the new frames fade in.
    void Ac() {
        world->LoadSceneNow(SERGI_SAHNESI);
        Kareler(0.5);
    }
    void Kareler(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += KARE) world->Step(KARE);
    }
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
    int Efekt(int n) const {
        const std::string yol = SesKutusu::GetLinkEfekt(n);
        return static_cast<int>(std::count_if(device.History().begin(), device.History().end(),
                                              [&](const auto& p) { return p.clip == yol; }));
    }
    engine::Vec2 Merkez(const engine::Object& obj) const { return world->CanvasRect(obj).Center(); }
    // A tap: down in one frame, up in the next.
    void Dokun(engine::Vec2 nokta) {
        world->GetInput().PushDown(1, nokta);
        world->Step(KARE);
        world->GetInput().PushUp(1, nokta);
        world->Step(KARE);
    }

    fs::path root;
    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice device;
    std::unique_ptr<engine::World> world;
};

}  // namespace sergitest
