// Costs of the platform layer the game leans on every frame or every scene: store writes and
// reads, a scene load, a frame of a busy screen, a hit-test.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

// A committed single-key write to a real file (WAL), as a won level does a few times.
void BM_StoreWrite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("marvessa-bench-" + std::to_string(getpid()));
    auto store = engine::Store::Open(dir / "bench.sqlite3");
    int i = 0;
    for (auto _ : state) {
        store->SetInt("RekorSure-KOLAYHAYVAN" + std::to_string(i % 64), i);
        ++i;
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite);

void BM_StoreRead(benchmark::State& state) {
    auto store = engine::Store::OpenInMemory();
    for (int i = 0; i < 500; ++i) store->SetInt("RekorYildiz-NORMALPORTRE" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("RekorYildiz-NORMALPORTRE" + std::to_string(i++ % 500)));
}
BENCHMARK(BM_StoreRead);

// A screen of n buttons with pictures and labels, like a page of level tiles.
void BuildButtons(engine::World& w, int n) {
    engine::Object* canvas = w.CreateObject("Canvas");
    canvas->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1};
    for (int i = 0; i < n; ++i) {
        engine::Object* b = canvas->CreateChild("btn" + std::to_string(i));
        b->localPosition = {static_cast<float>(i % 6) * 170 - 425, static_cast<float>(i / 6) * 230 - 700, 0};
        b->size = {150, 200};
        b->AddComponent<engine::Image>();
        b->AddComponent<engine::Button>();
        engine::Object* caption = b->CreateChild("txt");
        caption->size = {150, 40};
        caption->AddComponent<engine::Label>()->text = "Level " + std::to_string(i);
    }
}

void BM_SceneLoad(benchmark::State& state) {
    engine::Resources resources(std::filesystem::temp_directory_path());
    engine::SilentAudioDevice audio;
    engine::World world(resources, audio);
    world.RegisterScene(0, "A", [](engine::World& w) { BuildButtons(w, 42); });
    for (auto _ : state) world.LoadSceneNow(0);
}
BENCHMARK(BM_SceneLoad);

void BM_FrameOf42Buttons(benchmark::State& state) {
    engine::Resources resources(std::filesystem::temp_directory_path());
    engine::SilentAudioDevice audio;
    engine::World world(resources, audio);
    world.RegisterScene(0, "A", [](engine::World& w) { BuildButtons(w, 42); });
    world.LoadSceneNow(0);
    engine::NullRenderer renderer;
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
        world.Draw(renderer);
    }
}
BENCHMARK(BM_FrameOf42Buttons);

void BM_HitTest(benchmark::State& state) {
    engine::Resources resources(std::filesystem::temp_directory_path());
    engine::SilentAudioDevice audio;
    engine::World world(resources, audio);
    world.RegisterScene(0, "A", [](engine::World& w) { BuildButtons(w, 42); });
    world.LoadSceneNow(0);
    for (auto _ : state) benchmark::DoNotOptimize(world.HitTest({540, 960}));
}
BENCHMARK(BM_HitTest);

}  // namespace
