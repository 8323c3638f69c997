// The play scene's costs: one frame of a full 42-card board (step and draw through the null
// renderer), a whole level's deal and preview start, and the deal's draws alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/store.h"
#include "engine/sdl/headless.h"
#include "engine/world.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "game/play_scene.h"
#include "game/rules.h"

namespace {

// A world running the play scene of level 59 (42 cards) on the build's resources.
struct PlayBench {
    PlayBench() : store(engine::Store::OpenInMemory()), resources(MARVESSA_RESOURCE_ROOT) {
        engine::SetLogToStderr(false);
        engine::SetGameStore(store.get());
        engine::SeedGameRandom(42);
        world = std::make_unique<engine::World>(resources, audio);
        RegisterGameTemplates(resources);
        KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
        KayitOyun::SetOyunKategori(Kategori::PORTRE);
        world->RegisterScene(59, "Oyun59", [](engine::World& w) { BuildLevelScene(w, 59); });
        world->LoadSceneNow(59);
    }
    ~PlayBench() {
        world.reset();
        engine::SetGameStore(nullptr);
    }
    // Steps past the preview; false (the benchmark skipped) when play did not start with 42 cards.
    bool ReachPlay(benchmark::State& state) {
        for (int i = 0; i < 60 * 6; ++i) world->Step(1.0 / 60.0);
        GameManager* gm = world->FindObjectOfType<GameManager>();
        cards = gm->GetAllCards();
        if (cards.size() != 42 || !gm->oyunBasladi) {
            state.SkipWithError("level 59 did not reach play with 42 cards");
            return false;
        }
        return true;
    }
    // Every 30th iteration turns the next card (when it can be), so that cards are turning.
    void TurnCards(const benchmark::State& state) {
        if (state.iterations() % 30 != 0) return;
        Kart* k = cards[static_cast<size_t>(nextCard++ % 42)];
        if (k->myButton->IsInteractable()) k->myButton->Click();
    }
    std::unique_ptr<engine::Store> store;
    engine::SilentAudioDevice audio;
    engine::Resources resources;
    std::unique_ptr<engine::World> world;
    std::vector<Kart*> cards;
    int nextCard = 0;
};

void BM_FullBoardFrame(benchmark::State& state) {
    PlayBench bench;
    engine::NullRenderer renderer;
    if (!bench.ReachPlay(state)) return;
    for (auto _ : state) {
        bench.TurnCards(state);
        bench.world->Step(1.0 / 60.0);
        bench.world->Draw(renderer);
    }
    state.counters["pictures/frame"] = static_cast<double>(renderer.pictures) / static_cast<double>(renderer.frames);
}
BENCHMARK(BM_FullBoardFrame);

// A whole frame of the 42-card board drawn through the software renderer at 540x960 (the
// headless backend's output), during play with cards turning: what a phone without a GPU, or a
// screenshot, pays per frame. Every iteration draws, changed or not.
void BM_FullBoardDrawnFrame(benchmark::State& state) {
    PlayBench bench;
    HeadlessBackend backend(*bench.world, 0.5f);
    if (!bench.ReachPlay(state)) return;
    bench.world->Draw(backend.GetRenderer());  // pictures decoded before timing
    for (auto _ : state) {
        bench.TurnCards(state);
        bench.world->Step(1.0 / 60.0);
        bench.world->Draw(backend.GetRenderer());
    }
}
BENCHMARK(BM_FullBoardDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_DealAndPreviewStart(benchmark::State& state) {
    PlayBench bench;
    for (auto _ : state) {
        bench.world->LoadSceneNow(59);
        bench.world->Step(1.0 / 60.0);  // the controller deals in its first frame
    }
}
BENCHMARK(BM_DealAndPreviewStart);

void BM_DealDraws(benchmark::State& state) {
    std::vector<std::unique_ptr<engine::Picture>> owned;
    std::vector<const engine::Picture*> pool;
    for (int i = 0; i < 60; ++i) {
        owned.push_back(std::make_unique<engine::Picture>("img/p" + std::to_string(i), "", 300, 400));
        pool.push_back(owned.back().get());
    }
    engine::SeededRandom random(7);
    for (auto _ : state) {
        auto cards = kurallar::Yerlestir(kurallar::CiftleriSec(pool, 42, random), random);
        benchmark::DoNotOptimize(cards.data());
    }
}
BENCHMARK(BM_DealDraws);

}  // namespace
