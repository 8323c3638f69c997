// The whole game on the build's resources, an in-memory save and a headless backend that measures
// its text with the real fonts: what the screen tests look at.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>

#include "app/game_scenes.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/sdl/headless.h"
#include "engine/store.h"
#include "engine/world.h"
#include "exhibition/canvas_tam_boyut.h"
#include "game/dialogs.h"
#include "shell/hakkimizda.h"
#include "shell/linkler_resources.h"
#include "shell/nasil_oynanir.h"
#include "shell/sahne_degistirici.h"
#include "shell/yazi.h"

class GameScreensTest : public ::testing::Test {
protected:
    GameScreensTest() : store(engine::Store::OpenInMemory()), resources(MARVESSA_RESOURCE_ROOT) {
        engine::SetGameStore(store.get());
        RegisterAllTemplates(resources);
        world = std::make_unique<engine::World>(resources, audio);
        RegisterGameScenes(*world);
        backend = std::make_unique<HeadlessBackend>(*world);
    }
    ~GameScreensTest() override {
        backend.reset();
        world.reset();
        engine::SetGameStore(nullptr);
    }
    // The stored language and the text table, as the settings screen switches them.
    void Language(Diller dil) {
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
    }

    // Steps long enough for the curtain to open and every opening animation to end.
    void Settle(double seconds = 1.6) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) world->Step(1.0 / 60.0);
    }
    bool LoadScene(int index) {
        if (!world->LoadSceneNow(index)) return false;
        Settle();
        return true;
    }

    // Shows every screen and dialog of the game in the current language, one at a time, and calls
    // look with its name once it has settled: the main menu and its three dialogs (each page of
    // the how-to-play), the settings, the erase question, both pages of the about screen, the
    // three level selects in two categories, the given levels with the pause, result (won, lost)
    // and painting-found dialogs, the gallery and the full-size viewer.
    void EveryScreen(const std::function<void(const std::string&)>& look, std::initializer_list<int> levels = {1, 40}) {
        auto scene = [&](const std::string& name) {
            const int index = world->SceneIndexOf(name);
            ASSERT_GE(index, 0) << name;
            ASSERT_TRUE(LoadScene(index)) << name;
            look(name);
        };
        auto dialog = [&](PrefabsUyariKutulari which, const std::string& name, double settle = 1.6) -> engine::Object* {
            engine::Object* object = world->Instantiate(LinklerResources::GetLinkUyariKutusu(which));
            EXPECT_NE(object, nullptr) << name;
            if (object == nullptr) return nullptr;
            Settle(settle);
            look(name);
            return object;
        };
        auto close = [&](engine::Object* object) {
            if (object == nullptr) return;
            object->Remove();
            Settle(0.1);
        };
        for (int n = 1; n <= 50; ++n) {
            KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::KARISIK, n, 3);
            KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::KARISIK, n, 3599);
        }
        KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::KARISIK, 51);
        KayitOyun::IsIlkAcilis2();  // the how-to-play was shown: the menu does not open it by itself

        scene(SahneDegistirici::Ana);
        if (engine::Object* how = dialog(PrefabsUyariKutulari::CanvasNasilOynanir, "how to play, page 1")) {
            auto* canvas = how->GetComponent<CanvasNasilOynanir>();
            for (int page = 2; canvas != nullptr && canvas->btnSag != nullptr && page <= CanvasNasilOynanir::SAYFA_SAYISI;
                 ++page) {
                canvas->btnSag->Click();
                Settle(1.0);
                look("how to play, page " + std::to_string(page));
            }
            close(how);
        }
        close(dialog(PrefabsUyariKutulari::CanvasUyariKutusuCikis, "quit question"));
        close(dialog(PrefabsUyariKutulari::CanvasKategoriSecimi, "category chooser"));

        scene(SahneDegistirici::Ayarlar);
        close(dialog(PrefabsUyariKutulari::CanvasUyariKutusuSil, "erase question"));
        if (engine::Object* about = dialog(PrefabsUyariKutulari::CanvasHakkimizda, "about, artist page")) {
            if (auto* canvas = about->GetComponent<CanvasHakkimizda>(); canvas != nullptr && canvas->btnOyun != nullptr) {
                canvas->btnOyun->Click();
                Settle();
                look("about, developer page");
            }
            close(about);
        }

        const std::pair<Zorluk, const char*> menus[] = {{Zorluk::KOLAY, SahneDegistirici::MenuKolay},
                                                        {Zorluk::NORMAL, SahneDegistirici::MenuNormal},
                                                        {Zorluk::ZOR, SahneDegistirici::MenuZor}};
        for (const auto& [zorluk, menu] : menus) {
            for (Kategori kategori : {Kategori::KARISIK, Kategori::NATURMORT}) {
                KayitOyun::SetOyunZorluk(zorluk);
                KayitOyun::SetOyunKategori(kategori);
                scene(menu);
            }
        }

        KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
        KayitOyun::SetOyunKategori(Kategori::KARISIK);
        for (const int level : levels) {
            ASSERT_TRUE(LoadScene(level)) << "level " << level;
            look("level " + std::to_string(level));
        }
        close(dialog(PrefabsUyariKutulari::CanvasPause, "pause"));
        for (bool won : {true, false}) {
            engine::Object* result = world->Instantiate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasSonucEkrani));
            EXPECT_NE(result, nullptr);
            if (result == nullptr) continue;
            if (auto* sonuc = result->GetComponent<CanvasSonucEkrani>()) sonuc->SetSonucEkrani(won, 3599.0f, 3, won);
            Settle(3.0);
            look(won ? "result, won" : "result, lost");
            close(result);
        }
        close(dialog(PrefabsUyariKutulari::CanvasKoleksiyonBulundu, "painting found"));

        scene(SahneDegistirici::Sergi);
        if (auto* viewer = world->FindObjectOfType<CanvasTamBoyut>(true)) {
            viewer->SetImage(FirstPainting());
            viewer->SetActive(true);
            Settle();
            look("viewer");
        }
    }

    // The card picture of the manifest's first painting.
    const engine::Picture* FirstPainting() {
        std::ifstream in(std::string(MARVESSA_RESOURCE_ROOT) + "/paintings.tsv");
        std::string line, name, folder;
        std::getline(in, line);  // the header
        std::getline(in, line);
        std::istringstream row(line);
        std::getline(row, name, '\t');
        std::getline(row, folder, '\t');
        const engine::Picture* card = resources.LoadPicture("img/Resimler/" + folder + "/" + name);
        EXPECT_NE(card, nullptr) << "no first painting in the manifest";
        return card;
    }

    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<HeadlessBackend> backend;
};
