// The whole game on the build's resources, an in-memory save and a headless backend that measures
// its text with the real fonts: what the screen tests look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/game_scenes.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/sdl/headless.h"
#include "engine/store.h"
#include "engine/world.h"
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

    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<HeadlessBackend> backend;
};
