// A play-scene test bench: the shared scene bench over a resource root of header-only pictures and
// silent clips (so pairs, backdrops and effects are all there), a seeded generator, and a scene
// list that holds the play scenes and stand-ins for the other screens.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game/level_table.h"
#include "support/scene_fixture.h"

class CanvasUI;
class GameManager;
class Kart;

// The shared test resource root (built once per test run).
const std::filesystem::path& TestResourceRoot();

class PlayTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    PlayTest();
    ~PlayTest() override;

    // Stores difficulty and category, registers a play scene of the board at build index level, loads
    // it and steps its first frame (the deal) with firstFrame seconds.
    void StartLevel(Zorluk zorluk, Kategori kategori, int level, LevelBoard board, double firstFrame = 1.0 / 60.0);
    // The same with the level's row of the shipped table.
    void StartLevel(Zorluk zorluk, Kategori kategori, int level);
    // One frame of dt seconds (at most 0.1: the world never steps further).
    void Frame(double dt = 1.0 / 60.0);
    // Frames of dt until the time has passed.
    void Run(double seconds, double dt = 1.0 / 60.0);
    // Frames until play has begun (the preview is over).
    void SkipPreview();
    // A tap on an object's centre through the world's hit-testing: down in one frame, up in the next.
    void Tap(engine::Object& object, int finger = 0);
    // Opens the card through its button (as a press that reaches it would).
    void Open(Kart& kart);
    // The card with the same picture as kart (other than kart itself).
    Kart* Partner(Kart& kart);
    // Finds every remaining pair, each opened by its two button presses.
    void FindAllPairs();
    // Finds one pair that is not found yet.
    void FindOnePair();
    // Finds at most that many pairs that are not found yet, in card order.
    void FindPairs(int most);
    // Two face-down cards with different pictures (neither in skip).
    std::pair<Kart*, Kart*> UnequalPair(const std::vector<Kart*>& skip = {});
    // Reloads the running scene (a retry) and steps its first frame.
    void Retry();

    GameManager& Gm() const;
    CanvasUI& Ui() const;
    std::vector<Kart*> Cards() const;
    // The first live object of a name, or null.
    engine::Object* Find(const std::string& name) const;

    engine::SeededRandom random{12345};
};
