// A running game world for the level-selection tests: an empty in-memory store, the silent audio
// device, the resources of the build, the picture boxes and the chooser's template, and the scene
// list with the three level-select scenes (the main menu is a bare scene with a curtain).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game/resim_kutusu.h"
#include "levels/level_scenes.h"
#include "levels/level_select.h"
#include "levels/tablo.h"
#include "shell/canvas_gecis.h"
#include "shell/scene_list.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"

class LevelsTest : public ::testing::Test {
protected:
    static constexpr double KARE = 1.0 / 60.0;

    LevelsTest() : store(engine::Store::OpenInMemory()), resources(MARVESSA_RESOURCE_ROOT) {
        engine::SetGameStore(store.get());
        engine::SeedGameRandom(20240611);
        engine::SetLogToStderr(false);
        RegisterResimKutulari(resources);
        RegisterLevelTemplates(resources);
        world = std::make_unique<engine::World>(resources, device);
        SceneBuilders builders;
        AddLevelSelectScenes(builders);
        builders.named[SahneDegistirici::Ana] = [](engine::World& w) {
            BuildCurtain(w);
            BuildSesKutusu(w);
            w.CreateObject("Ana");
        };
        RegisterSceneList(*world, builders);
    }
    ~LevelsTest() override {
        world.reset();
        engine::SetGameStore(nullptr);
        engine::SetLogToStderr(true);
    }

    // Stores the interface texts and language the intro would have written.
    void Dil(Diller dil) {
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
    }
    void Kareler(double saniye) {
        for (double t = 0.0; t < saniye - 1e-9; t += KARE) world->Step(KARE);
    }
    // Loads a scene by name and runs its first frame (Created, then Started).
    void Ac(const std::string& sahne) {
        ASSERT_TRUE(world->LoadSceneNow(world->SceneIndexOf(sahne))) << sahne;
        world->Step(KARE);
    }
    void SecimVeAc(Zorluk z, Kategori k) {
        KayitOyun::SetOyunZorluk(z);
        KayitOyun::SetOyunKategori(k);
        Ac(SahneDegistirici::MenuKolay);
    }
    CanvasBolumSecimYoneticisi* Ekran() const { return world->FindObjectOfType<CanvasBolumSecimYoneticisi>(); }
    // The tiles of the shown page, in grid order.
    std::vector<Tablo*> Tablolar() const {
        CanvasBolumSecimYoneticisi* e = Ekran();
        if (e == nullptr || e->gridLayout == nullptr) return {};
        return e->gridLayout->GetComponentsInChildren<Tablo>();
    }
    std::vector<int> Numaralar() const {
        std::vector<int> out;
        for (Tablo* t : Tablolar()) out.push_back(t->bolum);
        return out;
    }
    Tablo* TabloNo(int n) const {
        for (Tablo* t : Tablolar()) {
            if (t->bolum == n) return t;
        }
        return nullptr;
    }
    // A tap (down, then up a frame later) in the middle of an object.
    void Dokun(const engine::Object& nesne) {
        const engine::Vec2 orta = world->CanvasRect(nesne).Center();
        world->GetInput().PushDown(1, orta);
        world->Step(KARE);
        world->GetInput().PushUp(1, orta);
        world->Step(KARE);
    }
    // A horizontal drag over some frames from one canvas point to another.
    void Surukle(engine::Vec2 bas, engine::Vec2 son, int adim = 6) {
        world->GetInput().PushDown(2, bas);
        world->Step(KARE);
        for (int i = 1; i <= adim; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(adim);
            world->GetInput().PushMove(2, {bas.x + (son.x - bas.x) * t, bas.y + (son.y - bas.y) * t});
            world->Step(KARE);
        }
        world->GetInput().PushUp(2, son);
        world->Step(KARE);
    }
    // Effect numbers played so far, in order.
    std::vector<int> Efektler() const {
        std::vector<int> out;
        const std::string onEk = SesKutusu::GetLinkEfekt(0).substr(0, SesKutusu::GetLinkEfekt(0).size() - 1);
        for (const auto& p : device.History()) {
            if (p.clip.rfind(onEk, 0) == 0) out.push_back(std::stoi(p.clip.substr(onEk.size())));
        }
        return out;
    }
    // Whether the surviving curtain is closed (its "giris" parameter false).
    bool PerdeKapali() const {
        CanvasGecis* perde = world->FindObjectOfType<CanvasGecis>();
        if (perde == nullptr) return false;
        const engine::Animator* anim = perde->GetObject().GetComponent<engine::Animator>();
        return anim != nullptr && !anim->GetBool(CanvasGecis::GIRIS);
    }
    static int LevelCount(NamesOfResimKutusu kutu) { return GetResimKutusu::GetResimSayisi(kutu) - 1; }

    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice device;
    std::unique_ptr<engine::World> world;
};
