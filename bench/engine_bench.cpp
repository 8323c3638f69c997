// Costs of the platform layer the game leans on every frame or every scene: store writes and
// reads, a scene load, a frame of a busy screen, a hit-test, decoding a picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/sdl/picture_decode.h"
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

// The intro's full-screen JPEG (1080x1920) decoded for a draw at 1/N of its size: 1 as the
// headless design-size output draws it, 2 as a 540x960 window does, 4 for a quarter.
void BM_DecodePictureJpeg(benchmark::State& state) {
    InitPictureDecoding();
    const std::string file = std::string(MARVESSA_RESOURCE_ROOT) + "/img/UI/intro.jpg";
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DecodedPicture decoded = DecodePicture(file, 1080 / n, 1920 / n, false);
        if (decoded.surface == nullptr) {
            state.SkipWithError(("cannot decode " + file + ": " + decoded.error).c_str());
            break;
        }
        benchmark::DoNotOptimize(decoded.surface->pixels);
        SDL_FreeSurface(decoded.surface);
    }
}
BENCHMARK(BM_DecodePictureJpeg)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// A painting's card picture (WebP with alpha) at its own size and at a card's size on the largest board.
void BM_DecodePictureWebp(benchmark::State& state) {
    InitPictureDecoding();
    const std::string file = std::string(MARVESSA_RESOURCE_ROOT) + "/img/_OYUN/TabloArkasi/E1.webp";
    const int need = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DecodedPicture decoded = DecodePicture(file, need, need, need == 0);
        if (decoded.surface == nullptr) {
            state.SkipWithError(("cannot decode " + file + ": " + decoded.error).c_str());
            break;
        }
        benchmark::DoNotOptimize(decoded.surface->pixels);
        SDL_FreeSurface(decoded.surface);
    }
}
BENCHMARK(BM_DecodePictureWebp)->Arg(0)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
