// The whole game in one world, as the program sets it up: every scene and dialog template over the
// build's resources, a fresh in-memory store and the silent audio device. A test brings a screen up
// the way a player gets there, then taps, presses back, loses focus, and looks at what is left.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "exhibition/sergi_sahnesi.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "game/play_scene.h"
#include "levels/level_scenes.h"
#include "levels/level_select.h"
#include "levels/tablo.h"
#include "shell/ana_menu.h"
#include "shell/ayarlar.h"
#include "shell/canvas_gecis.h"
#include "shell/hakkimizda.h"
#include "shell/intro_gecis.h"
#include "shell/scene_list.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

class OyunTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    static constexpr double KARE = scenetest::FRAME;

    OyunTest() : SceneWorld(MARVESSA_RESOURCE_ROOT) {
        engine::SetLogToStderr(false);
        RegisterAllTemplates(resources);
        CanvasHakkimizda::adresAcici = [this](const std::string&) {
            ++acilanAdres;
            return true;
        };
        YeniDunya();
    }
    ~OyunTest() override {
        world.reset();
        CanvasHakkimizda::adresAcici = engine::OpenAddress;
        engine::SetLogToStderr(true);
    }

    // A world and a store as on a fresh install that has been through the intro and its first
    // how-to-play (so the menu shows no dialog of its own).
    void YeniDunya() {
        world.reset();
        store = engine::Store::OpenInMemory();
        engine::SetGameStore(store.get());
        world = std::make_unique<engine::World>(resources, device);
        engine::SeedGameRandom(4242);
        RegisterGameScenes(*world);
        KayitOyun::IsIlkAcilis();
        KayitOyun::IsIlkAcilis2();
        KayitOyun::SetHangiDil(Diller::en);
        YAZI::SetYazilar(Diller::en);
        device.ClearHistory();
        acilanAdres = 0;
    }

    // ---- getting somewhere ----
    void Kareler(double saniye, double dt = KARE) { StepUntil(saniye, dt); }
    // Loads a scene by name and lets it settle.
    void Ac(const std::string& sahne, double saniye = 1.0) {
        ASSERT_TRUE(world->LoadSceneNow(world->SceneIndexOf(sahne))) << sahne;
        Kareler(saniye);
    }
    // Plays a level until its preview is over.
    void Seviye(int bolum) {
        ASSERT_TRUE(world->LoadSceneNow(bolum));
        Kareler(5.5);
        ASSERT_NE(Gm(), nullptr);
        ASSERT_TRUE(Gm()->oyunBasladi);
    }
    // Finds every pair through the cards' buttons (a won level).
    void HepsiniBul() {
        std::vector<Kart*> kartlar = Gm()->GetAllCards();
        for (size_t i = 0; i < kartlar.size(); ++i) {
            if (kartlar[i]->GetKartBulundu()) continue;
            for (size_t j = i + 1; j < kartlar.size(); ++j) {
                if (kartlar[j]->GetKartBulundu() || kartlar[j]->GetKartAdi() != kartlar[i]->GetKartAdi()) continue;
                kartlar[i]->myButton->Click();
                world->Step(KARE);
                kartlar[j]->myButton->Click();
                world->Step(KARE);
                break;
            }
        }
    }
    void Tikla(const std::string& ad) {
        engine::Button* b = Buton(ad);
        ASSERT_NE(b, nullptr) << ad;
        b->Click();
    }

    // ---- looking ----
    engine::Button* Buton(const std::string& ad) const {
        engine::Object* o = world->FindObject(ad);
        return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    }
    GameManager* Gm() const { return world->FindObjectOfType<GameManager>(); }
    CanvasGecis* Perde() const { return world->FindObjectOfType<CanvasGecis>(); }
    bool PerdeAcik() const {
        CanvasGecis* p = Perde();
        return p == nullptr || p->GetObject().GetComponent<engine::Animator>()->GetBool(CanvasGecis::GIRIS);
    }
    int Kac(const std::string& ad) const {
        int n = 0;
        for (engine::Object* kok : world->Roots()) n += (kok->Name() == ad && !kok->IsRemoved()) ? 1 : 0;
        return n;
    }
    // The names of the roots that are dialogs or screens laid over the scene (sorted by draw order),
    // without the curtain.
    std::vector<std::string> Diyaloglar() const {
        std::vector<std::string> out;
        for (engine::Object* kok : world->Roots()) {
            if (kok->IsRemoved() || !kok->ActiveSelf() || kok->sortOrder < 100 || kok->Name() == "CanvasGecis") continue;
            out.push_back(kok->Name());
        }
        return out;
    }
    // The topmost pressable button whose middle a tap reaches, or null when the screen is covered.
    engine::Button* UstButon() const {
        std::vector<engine::Button*> butonlar = world->FindObjectsOfType<engine::Button>();
        for (auto it = butonlar.rbegin(); it != butonlar.rend(); ++it) {
            engine::Button* b = *it;
            if (!b->IsInteractable()) continue;
            engine::Object* hit = world->HitTest(world->CanvasRect(b->GetObject()).Center());
            if (hit != nullptr && hit->GetComponentInParent<engine::Button>() == b) return b;
        }
        return nullptr;
    }
    // Whether a real tap on the topmost reachable button makes something happen: a sound, a dialog,
    // a scene change, an address opened. Empty when it does, else what went wrong.
    std::string DokununcaCevapVeriyor() {
        engine::Button* b = UstButon();
        if (b == nullptr) return "no button can be reached by a tap";
        const std::string ad = b->GetObject().Name();
        const size_t sesler = device.History().size();
        const std::vector<std::string> once = Diyaloglar();
        const int sahne = world->ActiveSceneIndex();
        const int adres = acilanAdres;
        TapOn(b->GetObject());
        for (int i = 0; i < 3; ++i) {
            if (device.History().size() != sesler || Diyaloglar() != once || world->SceneLoadPending() ||
                world->ActiveSceneIndex() != sahne || acilanAdres != adres || world->QuitRequested()) {
                return {};
            }
            world->Step(KARE);
        }
        return "a tap on " + ad + " changed nothing";
    }

    int acilanAdres = 0;
};
