// The scene tests' shared bench: stand-in resource files (silent clips, picture headers, font
// stubs) under a temporary root of their own, and a world on an in-memory game store and the
// silent audio device, with helpers to step frames, tap, and read which effects sounded.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/store.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"
#include "shell/ses_kutusu.h"

namespace scenetest {

namespace fs = std::filesystem;

inline constexpr double FRAME = 1.0 / 60.0;  // seconds per stepped frame unless a test says otherwise

// ---------------------------------------------------------------- stand-in files

// A silent 16-bit mono 8 kHz PCM file of the given length.
inline void WriteSilentWav(const fs::path& file, double seconds) {
    const uint32_t rate = 8000;
    const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
    const uint32_t dataBytes = frames * 2;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// The header of a PNG of the given size (all the resource loader reads).
inline void WritePngHeader(const fs::path& file, uint32_t width, uint32_t height) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(signature), sizeof(signature));
    auto be32 = [&out](uint32_t v) {
        const unsigned char b[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                   static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(b), 4);
    };
    be32(width);
    be32(height);
    const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), sizeof(rest));
}

// A resource root of its own under the temporary folder (marvessa-<tag>-<pid>-<n>), created empty
// and removed with its owner.
class TempResourceRoot {
public:
    explicit TempResourceRoot(const std::string& tag) {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("marvessa-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempResourceRoot() {
        if (path_.empty()) return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempResourceRoot(TempResourceRoot&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(TempResourceRoot&&) = delete;

    const fs::path& Path() const { return path_; }  // the root folder

    // A silent clip at a resource path (given without its extension).
    void Clip(const std::string& link, double seconds) const { WriteSilentWav(path_ / (link + ".wav"), seconds); }
    // A picture header at a resource path (given without its extension).
    void Picture(const std::string& link, uint32_t width, uint32_t height) const {
        WritePngHeader(path_ / (link + ".png"), width, height);
    }
    // The effect player's clips, all of one length.
    void EffectClips(double seconds) const {
        for (int i = 0; i < SesKutusu::EFEKT_SAYISI; ++i) Clip(SesKutusu::GetLinkEfekt(i), seconds);
        Clip(std::string(LinklerResources::sesler) + SesKutusu::EFEKT_KLASORU + SesKutusu::TIK, seconds);
    }
    // The build's real fonts, linked in from its resource root.
    void LinkBuildFonts() const {
        fs::create_directory_symlink(fs::path(MARVESSA_RESOURCE_ROOT) / "_Fonts", path_ / "_Fonts");
    }
    // A stand-in file for every font (the resource loader only locates font files).
    void FontStubs() const {
        for (Fontlar font : FONTLAR) {
            const fs::path file = path_ / (LinklerResources::GetLinkFontlar(font) + ".ttf");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "font";
        }
    }

private:
    fs::path path_;
};

// ---------------------------------------------------------------- the world

/* A world over a resource root, on a fresh in-memory store installed as the game's store and the
   silent audio device. It owns a temporary root handed to it and removes it after the world and
   the store are gone; a plain path (the build's resource root, a shared one) is only used. Test
   fixtures derive from it next to ::testing::Test. */
class SceneWorld {
public:
    explicit SceneWorld(TempResourceRoot ownRoot)
        : ownRoot_(std::move(ownRoot)), root(ownRoot_->Path()), store(engine::Store::OpenInMemory()), resources(root) {
        Install();
    }
    explicit SceneWorld(fs::path sharedRoot)
        : root(std::move(sharedRoot)), store(engine::Store::OpenInMemory()), resources(root) {
        Install();
    }
    virtual ~SceneWorld() {
        world.reset();
        engine::SetGameStore(nullptr);
    }
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    // Frames of dt for the given seconds, stopping slack short of the end.
    void StepFor(double seconds, double dt = FRAME, double slack = 1e-9) {
        for (double t = 0.0; t < seconds - slack; t += dt) world->Step(dt);
    }
    // n frames of dt.
    void StepFrames(int n, double dt = FRAME) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }
    // Frames of dt until the world's clock has moved on by the given seconds.
    void StepUntil(double seconds, double dt = FRAME) {
        const double end = world->Time() + seconds;
        while (world->Time() < end - 1e-9) world->Step(dt);
    }
    // A tap at a canvas point: down in one frame, up in the next.
    void TapAt(engine::Vec2 point, int finger = 1) {
        world->GetInput().PushDown(finger, point);
        world->Step(FRAME);
        world->GetInput().PushUp(finger, point);
        world->Step(FRAME);
    }
    // The same at the centre of an object, through the world's hit-testing.
    void TapOn(const engine::Object& object, int finger = 1) { TapAt(world->CanvasRect(object).Center(), finger); }
    // A tap at the centre of an object whose down and up both land in one frame.
    void QuickTapOn(const engine::Object& object) {
        const engine::Vec2 point = world->CanvasRect(object).Center();
        world->GetInput().PushDown(1, point);
        world->GetInput().PushUp(1, point);
        world->Step(FRAME);
    }

    // The effect numbers played so far, in order (other clips left out).
    std::vector<int> Effects() const {
        std::vector<int> out;
        const std::string prefix = SesKutusu::GetLinkEfekt(0).substr(0, SesKutusu::GetLinkEfekt(0).size() - 1);
        for (const auto& played : device.History()) {
            if (played.clip.compare(0, prefix.size(), prefix) != 0) continue;
            out.push_back(std::stoi(played.clip.substr(prefix.size())));
        }
        return out;
    }
    // How many times effect n has sounded so far.
    int EffectCount(int n) const {
        const std::string clip = SesKutusu::GetLinkEfekt(n);
        return static_cast<int>(std::count_if(device.History().begin(), device.History().end(),
                                              [&](const auto& played) { return played.clip == clip; }));
    }
    // The number that ends the name of every clip played so far, in order.
    std::vector<int> ClipNumbers() const {
        std::vector<int> out;
        for (const auto& played : device.History()) {
            out.push_back(std::stoi(played.clip.substr(played.clip.rfind('/') + 1)));
        }
        return out;
    }

private:
    void Install() {
        engine::SetGameStore(store.get());
        world = std::make_unique<engine::World>(resources, device);
    }

    std::optional<TempResourceRoot> ownRoot_;  // first in, so the folder goes last

public:
    fs::path root;
    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice device;
    std::unique_ptr<engine::World> world;
};

}  // namespace scenetest
