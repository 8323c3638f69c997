// Pictures decoded ahead: the decode queue (worker threads, or a few decodes per pass without
// threads) and the renderer that leaves a picture out until its decode has landed, takes it at
// once when the screen can be seen again, and drops decodes nobody waits for.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/decode_queue.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/system.h"
#include "sdl/support/sdl_test_files.h"

namespace {

using engine::Color;
using engine::Rect;
using sdltest::Rgba;

// Waiting for worker threads: polled, with a bound far above any decode of these small files, so
// that a decode that never lands fails the test instead of hanging it.
constexpr int MOST_POLLS = 5000;
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

const Rgba RED{220, 30, 30, 255};
const Rgba BLACK{0, 0, 0, 255};

class DecodeQueueTest : public ::testing::Test {
protected:
    DecodeQueueTest() {
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(sdltest::WritePng(Png(i), 64 + 16 * i, 32, [](int, int) { return RED; }));
        }
    }
    std::string Png(int i) const { return (folder / ("p" + std::to_string(i) + ".png")).string(); }
    sdltest::TempFolder folder;
};

TEST_F(DecodeQueueTest, WorkersDecodeWhileTheCallerOnlyAsksAndAMissingFileEndsAsFailed) {
    DecodeQueue queue(2);
    ASSERT_EQ(queue.Workers(), 2);
    std::vector<DecodeQueue::Job> jobs;
    for (int i = 0; i < 4; ++i) jobs.push_back(queue.Submit(Png(i), 0, 0, false));
    const DecodeQueue::Job missing = queue.Submit((folder / "none.png").string(), 0, 0, false);
    EXPECT_EQ(queue.Pump(1.0), 0) << "with workers the caller never decodes";
    std::vector<std::optional<DecodedPicture>> got(4);
    std::optional<DecodedPicture> failed;
    for (int poll = 0; poll < MOST_POLLS && queue.Open() > 0; ++poll) {
        for (int i = 0; i < 4; ++i) {
            if (!got[i]) got[i] = queue.TakeIfDone(jobs[i]);
        }
        if (!failed) failed = queue.TakeIfDone(missing);
        Pause();
    }
    EXPECT_EQ(queue.Open(), 0u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(got[i].has_value()) << i;
        ASSERT_NE(got[i]->surface, nullptr) << i;
        EXPECT_EQ(got[i]->surface->w, 64 + 16 * i);
        EXPECT_EQ(got[i]->fileHeight, 32);
        EXPECT_TRUE(got[i]->opaque);
        SDL_FreeSurface(got[i]->surface);
        EXPECT_FALSE(queue.TakeIfDone(jobs[i]).has_value()) << "a result is taken once";
    }
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->surface, nullptr);
    EXPECT_FALSE(failed->error.empty());
}

TEST_F(DecodeQueueTest, WithoutThreadsEachPassDecodesAtLeastOneAndAllLandWithinAPassEach) {
    DecodeQueue queue(0);
    std::vector<DecodeQueue::Job> jobs;
    for (int i = 0; i < 4; ++i) jobs.push_back(queue.Submit(Png(i), 0, 0, false));
    EXPECT_FALSE(queue.TakeIfDone(jobs[0]).has_value()) << "nothing happens between passes";
    int passes = 0;
    int landed = 0;
    while (landed < 4 && passes < 4) {
        EXPECT_GE(queue.Pump(0.0), 1) << "a pass with no time to spare still decodes one";
        ++passes;
        for (DecodeQueue::Job& job : jobs) {
            if (job == 0) continue;
            if (std::optional<DecodedPicture> d = queue.TakeIfDone(job)) {
                ASSERT_NE(d->surface, nullptr);
                SDL_FreeSurface(d->surface);
                job = 0;
                ++landed;
            }
        }
    }
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(queue.Open(), 0u);
    EXPECT_EQ(queue.Pump(1.0), 0) << "an empty queue";
}

TEST_F(DecodeQueueTest, TakeNowDecodesAQueuedJobHereAndCancelledOnesAreFreed) {
    DecodeQueue queue(0);
    const DecodeQueue::Job a = queue.Submit(Png(0), 0, 0, false);
    const DecodeQueue::Job b = queue.Submit(Png(1), 0, 0, false);
    const DecodeQueue::Job c = queue.Submit(Png(2), 0, 0, false);
    DecodedPicture now = queue.TakeNow(b);  // not started: decoded on this thread, ahead of a
    ASSERT_NE(now.surface, nullptr);
    EXPECT_EQ(now.surface->w, 80);
    SDL_FreeSurface(now.surface);
    queue.Cancel(a);
    EXPECT_EQ(queue.Open(), 1u);
    EXPECT_EQ(queue.Pump(0.0), 1);  // c
    queue.Cancel(c);                // finished and never taken: its surface goes (the leak check sees it)
    EXPECT_EQ(queue.Open(), 0u);
    EXPECT_EQ(queue.TakeNow(a).surface, nullptr) << "a cancelled job is gone";
}

// Nothing may crash or leak (the sanitized pass checks leaks) when a queue goes mid-work.
TEST_F(DecodeQueueTest, AQueueGoingWithDecodesInFlightStopsItsWorkersAndFreesTheirSurfaces) {
    for (int round = 0; round < 3; ++round) {
        DecodeQueue queue(2);
        const DecodeQueue::Job first = queue.Submit(Png(0), 0, 0, false);
        for (int i = 1; i < 12; ++i) queue.Submit(Png(i % 4), 0, 0, false);
        if (round > 0) {
            // Once the first has landed, others are under way or done (round 2 also cancels one).
            std::optional<DecodedPicture> d;
            for (int poll = 0; poll < MOST_POLLS && !d; ++poll, Pause()) d = queue.TakeIfDone(first);
            ASSERT_TRUE(d.has_value());
            SDL_FreeSurface(d->surface);
            if (round == 2) queue.Cancel(first + 1);
        }
    }
}

// ---------------------------------------------------------------- the renderer

class DecodeAheadTest : public ::testing::Test {
protected:
    DecodeAheadTest() {
        EXPECT_TRUE(sdltest::WritePng(folder / "red.png", 40, 40, [](int, int) { return RED; }));
        EXPECT_TRUE(sdltest::WritePng(folder / "blue.png", 40, 40, [](int, int) { return Rgba{30, 30, 220, 255}; }));
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
        if (sdl) renderer = std::make_unique<SdlRenderer>(sdl);
    }
    ~DecodeAheadTest() override {
        if (renderer) renderer->ReleaseAll(resources);
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        engine::SetCanStartThreads(true);
    }
    const engine::Picture& Pic(const std::string& name) { return *resources.LoadPicture(name); }
    // One frame drawing a picture over the top-left 200x200 canvas pixels (100x100 output pixels).
    void Frame(const engine::Picture& picture) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawPicture(picture, Rect{0, 0, 200, 200}, Color::White());
        renderer->EndFrame();
    }
    Rgba Shown() const { return sdltest::PixelAt(surface, 50, 50); }
    // Frames until nothing is on its way (polling the workers); the frames it took.
    int FramesUntilLanded(const engine::Picture& picture) {
        int frames = 0;
        while (renderer->DecodesInFlight() && frames < MOST_POLLS) {
            Frame(picture);
            ++frames;
            if (renderer->DecodesInFlight()) Pause();
        }
        return frames;
    }

    sdltest::TempFolder folder;
    engine::Resources resources{folder.Path()};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(DecodeAheadTest, APictureIsLeftOutUntilItsDecodeLandsAndThenDrawn) {
    ASSERT_NE(renderer, nullptr);
    const engine::Picture& red = Pic("red");
    renderer->SetDecodeAhead(true);
    Frame(red);
    EXPECT_EQ(renderer->PicturesWaiting(), 1);
    EXPECT_TRUE(renderer->DecodesInFlight());
    EXPECT_EQ(Shown(), BLACK) << "left out, not decoded on the spot";
    EXPECT_EQ(renderer->Costs().decoded, 0);
    FramesUntilLanded(red);
    EXPECT_FALSE(renderer->DecodesInFlight());
    Frame(red);
    EXPECT_EQ(renderer->PicturesWaiting(), 0);
    EXPECT_EQ(Shown(), RED);
    EXPECT_EQ(renderer->TextureSize(red), std::make_pair(40, 40));
}

// A kept frame that leaves a picture out is not copied to the output while frames are held: the
// output goes on showing the frame before until the frame has every picture.
TEST_F(DecodeAheadTest, AHeldFrameLeavesTheOutputShowingTheFrameBeforeUntilItIsWhole) {
    ASSERT_NE(renderer, nullptr);
    renderer->SetKeepFrame(true);
    const engine::Picture& blue = Pic("blue");
    Frame(blue);  // the scene before: drawn on the spot
    ASSERT_EQ(Shown(), (Rgba{30, 30, 220, 255}));
    EXPECT_FALSE(renderer->OutputHeld());

    const engine::Picture& red = Pic("red");
    renderer->SetDecodeAhead(true);
    renderer->SetHoldIncompleteFrames(true);
    Frame(red);
    EXPECT_EQ(renderer->PicturesWaiting(), 1);
    EXPECT_TRUE(renderer->OutputHeld());
    EXPECT_EQ(Shown(), (Rgba{30, 30, 220, 255})) << "the frame before stays, not a frame without its picture";
    int frames = 0;
    while (renderer->PicturesWaiting() > 0 && frames < MOST_POLLS) {
        Pause();
        Frame(red);
        ++frames;
        if (renderer->PicturesWaiting() > 0) EXPECT_EQ(Shown(), (Rgba{30, 30, 220, 255}));
    }
    ASSERT_EQ(renderer->PicturesWaiting(), 0);
    EXPECT_FALSE(renderer->OutputHeld());
    EXPECT_EQ(Shown(), RED) << "whole: shown";

    // Without the hold a frame that leaves a picture out is shown as it is (under a curtain).
    renderer->SetHoldIncompleteFrames(false);
    ASSERT_TRUE(sdltest::WritePng(folder / "other.png", 40, 40, [](int, int) { return Rgba{30, 200, 30, 255}; }));
    const engine::Picture& other = Pic("other");
    Frame(other);
    EXPECT_FALSE(renderer->OutputHeld());
    FramesUntilLanded(other);
}

TEST_F(DecodeAheadTest, APictureStillOnItsWayWhenTheScreenShowsIsTakenAtOnce) {
    ASSERT_NE(renderer, nullptr);
    engine::SetCanStartThreads(false);  // no worker: the decode stays queued until the next pass
    const engine::Picture& red = Pic("red");
    const engine::Picture& blue = Pic("blue");
    renderer->SetDecodeAhead(true);
    renderer->BeginFrame(Color::Black());
    renderer->DrawPicture(red, Rect{0, 0, 200, 200}, Color::White());
    // Before the pass's own decoding runs the curtain opens: the next draw must not leave it out.
    renderer->SetDecodeAhead(false);
    renderer->DrawPicture(red, Rect{0, 0, 200, 200}, Color::White());
    renderer->EndFrame();
    EXPECT_EQ(renderer->PicturesWaiting(), 1) << "the first draw of the frame left it out";
    EXPECT_EQ(Shown(), RED);
    EXPECT_FALSE(renderer->DecodesInFlight());
    // And a decode already finished is taken as well.
    renderer->SetDecodeAhead(true);
    Frame(blue);  // queued, then decoded by the pass
    ASSERT_TRUE(renderer->DecodesInFlight());
    renderer->SetDecodeAhead(false);
    Frame(blue);
    EXPECT_EQ(renderer->PicturesWaiting(), 0);
    EXPECT_EQ(sdltest::PixelAt(surface, 50, 50), (Rgba{30, 30, 220, 255}));
}

TEST_F(DecodeAheadTest, AMissingFileEndsAsFailedNotWaiting) {
    ASSERT_NE(renderer, nullptr);
    const engine::Picture missing("test/missing", folder / "missing.png", 16, 16);
    engine::LogCapture log;
    renderer->SetDecodeAhead(true);
    Frame(missing);
    FramesUntilLanded(missing);
    EXPECT_FALSE(renderer->DecodesInFlight());
    for (int i = 0; i < 3; ++i) Frame(missing);
    EXPECT_EQ(renderer->PicturesWaiting(), 0);
    EXPECT_EQ(Shown(), BLACK);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("test/missing"));
    renderer->Release(missing);
}

TEST_F(DecodeAheadTest, WithoutThreadsThePicturesOfAFrameLandWithinAPassEach) {
    ASSERT_NE(renderer, nullptr);
    engine::SetCanStartThreads(false);
    std::vector<const engine::Picture*> pictures;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(sdltest::WritePng(folder / ("n" + std::to_string(i) + ".png"), 20, 20, [](int, int) { return RED; }));
        pictures.push_back(&Pic("n" + std::to_string(i)));
    }
    renderer->SetDecodeAhead(true);
    int passes = 0;
    do {
        renderer->BeginFrame(Color::Black());
        for (int i = 0; i < 5; ++i) renderer->DrawPicture(*pictures[i], Rect{i * 200.0f, 0, 200, 200}, Color::White());
        renderer->EndFrame();
        ++passes;
    } while (renderer->PicturesWaiting() > 0 && passes < 20);
    // Each pass decodes at least one on the main thread; the pass after the last decode draws all.
    EXPECT_LE(passes, 6);
    EXPECT_EQ(renderer->PicturesWaiting(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sdltest::PixelAt(surface, i * 100 + 50, 50), RED) << i;
}

TEST_F(DecodeAheadTest, ADecodeNoFrameWaitsForIsDropped) {
    ASSERT_NE(renderer, nullptr);
    engine::SetCanStartThreads(false);
    const engine::Picture& red = Pic("red");
    const engine::Picture& blue = Pic("blue");
    renderer->SetDecodeAhead(true);
    Frame(red);
    ASSERT_TRUE(renderer->DecodesInFlight());
    Frame(blue);  // the scene that drew red is gone
    renderer->SetDecodeAhead(false);
    Frame(blue);
    EXPECT_FALSE(renderer->DecodesInFlight());
    EXPECT_EQ(renderer->TextureSize(red), std::make_pair(0, 0));
    Frame(red);  // shown again later: decoded as any first draw
    EXPECT_EQ(Shown(), RED);
}

TEST_F(DecodeAheadTest, ARendererGoingWithDecodesInFlightLeavesPicturesThatDrawLater) {
    ASSERT_NE(renderer, nullptr);
    const engine::Picture& red = Pic("red");
    const engine::Picture& blue = Pic("blue");
    renderer->SetDecodeAhead(true);
    renderer->BeginFrame(Color::Black());
    renderer->DrawPicture(red, Rect{0, 0, 200, 200}, Color::White());
    renderer->DrawPicture(blue, Rect{200, 0, 200, 200}, Color::White());
    renderer->EndFrame();
    ASSERT_TRUE(renderer->DecodesInFlight());
    renderer.reset();  // the workers may be decoding right now
    renderer = std::make_unique<SdlRenderer>(sdl);
    Frame(red);
    EXPECT_EQ(Shown(), RED) << "the picture's orphaned slot is picked up again";
}

TEST_F(DecodeAheadTest, APreparedPictureIsDecodedOffTheFrameAndKeptUntilItShows) {
    ASSERT_NE(renderer, nullptr);
    const engine::Picture& red = Pic("red");
    const engine::Picture& blue = Pic("blue");
    auto prepareFrame = [&] {
        renderer->BeginFrame(Color::Black());
        renderer->Prepare(red, Rect{0, 0, 200, 200});
        renderer->EndFrame();
    };
    prepareFrame();  // off (headless runs): nothing happens
    EXPECT_FALSE(renderer->DecodesInFlight());
    EXPECT_EQ(renderer->TextureSize(red), std::make_pair(0, 0));

    renderer->SetPrepareAhead(true);
    renderer->SetTextureBudget(0);  // nothing idle is kept
    prepareFrame();
    EXPECT_EQ(Shown(), BLACK) << "preparing draws nothing";
    EXPECT_EQ(renderer->PicturesWaiting(), 0) << "nothing on screen waits for it";
    EXPECT_EQ(renderer->Costs().decoded, 0);
    for (int i = 0; i < MOST_POLLS && renderer->DecodesInFlight(); ++i, Pause()) prepareFrame();
    EXPECT_EQ(renderer->TextureSize(red), std::make_pair(40, 40)) << "kept, though no budget is left";
    for (int i = 0; i < 3; ++i) Frame(blue);  // frames that do not show it but prepare it...
    EXPECT_EQ(renderer->TextureSize(red), std::make_pair(0, 0)) << "...are needed to keep it";
}

TEST_F(DecodeAheadTest, APictureDrawnLargerUnderCoverIsDecodedAgainAheadWhileTheSmallerOneStandsIn) {
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(sdltest::WritePng(folder / "big.png", 800, 800, [](int, int) { return RED; }));
    const engine::Picture& big = Pic("big");
    renderer->BeginFrame(Color::Black());
    renderer->DrawPicture(big, Rect{0, 0, 100, 100}, Color::White());  // a thumbnail, seen: decoded small
    renderer->EndFrame();
    ASSERT_EQ(renderer->TextureSize(big), std::make_pair(50, 50));
    renderer->SetDecodeAhead(true);
    Frame(big);  // the next screen draws it at 100x100 output pixels, under cover
    EXPECT_EQ(renderer->PicturesWaiting(), 1);
    EXPECT_EQ(renderer->Costs().decoded, 0) << "not decoded on the spot";
    EXPECT_EQ(Shown(), RED) << "the smaller texture stands in";
    EXPECT_EQ(renderer->TextureSize(big), std::make_pair(50, 50));
    FramesUntilLanded(big);
    Frame(big);
    EXPECT_EQ(renderer->PicturesWaiting(), 0);
    EXPECT_EQ(renderer->TextureSize(big), std::make_pair(200, 200)) << "twice the need, room to grow";
    EXPECT_EQ(renderer->TextureBytes(), 200u * 200u * 4u) << "the smaller one is gone";
}

}  // namespace
