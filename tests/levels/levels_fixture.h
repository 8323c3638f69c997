// A running game world for the level-selection tests: the shared scene bench over the resources of
// the build, with the picture boxes and the chooser's template, and the scene list with the three
// level-select scenes (the main menu is a bare scene with a curtain).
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
#include "support/scene_fixture.h"

class LevelsTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    static constexpr double KARE = 1.0 / 60.0;

    LevelsTest() : SceneWorld(MARVESSA_RESOURCE_ROOT) {
        engine::SeedGameRandom(20240611);
        engine::SetLogToStderr(false);
        RegisterResimKutulari(resources);
        RegisterLevelTemplates(resources);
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
        engine::SetLogToStderr(true);
    }

    // Stores the interface texts and language the intro would have written.
    void Dil(Diller dil) {
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
    }
    void Kareler(double saniye) { StepFor(saniye, KARE); }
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
    void Dokun(const engine::Object& nesne) { TapOn(nesne); }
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
    std::vector<int> Efektler() const { return Effects(); }
    // Whether the surviving curtain is closed (its "giris" parameter false).
    bool PerdeKapali() const {
        CanvasGecis* perde = world->FindObjectOfType<CanvasGecis>();
        if (perde == nullptr) return false;
        const engine::Animator* anim = perde->GetObject().GetComponent<engine::Animator>();
        return anim != nullptr && !anim->GetBool(CanvasGecis::GIRIS);
    }
    static int LevelCount(NamesOfResimKutusu kutu) { return GetResimKutusu::GetResimSayisi(kutu) - 1; }
};
