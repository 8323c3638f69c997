// The game's entry point: opens the save file, registers the scenes and templates, checks the
// level boards, then runs in a window or headless (scripted play, screenshots).
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

#include "app/demo_scene.h"
#include "app/game_scenes.h"
#include "app/options.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/script.h"
#include "engine/sdl/headless.h"
#include "engine/sdl/sdl_process.h"
#include "engine/sdl/sdl_app.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game/level_table.h"
#include "game/play_scene.h"
#include "exhibition/sergi_sahnesi.h"
#include "levels/level_scenes.h"
#include "shell/ana_menu.h"
#include "shell/ayarlar.h"
#include "shell/intro_gecis.h"
#include "shell/kayit_uyarisi.h"
#include "shell/scene_list.h"
#include "shell/yazi.h"

namespace {

// The Latin font covers the punctuation the Arabic fonts lack ("-", "/").
constexpr const char* FALLBACK_FONT = "_Fonts/eng";
// Shipped fonts that also draw Latin and Cyrillic letters: they stand in, in this order, for a font
// whose file is missing or broken (the Latin font above most of all).
constexpr const char* SUBSTITUTE_FONTS[] = {"_Fonts/jp1", "_Fonts/jp2"};

std::vector<const engine::Font*> SubstituteFonts(engine::Resources& resources) {
    std::vector<const engine::Font*> fonts;
    for (const char* path : SUBSTITUTE_FONTS) {
        if (const engine::Font* font = resources.LoadFont(path)) fonts.push_back(font);
    }
    return fonts;
}

std::filesystem::path ResourceRoot(const Options& options) {
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    return FindResourceRoot(options.resourceRoot, ec ? std::filesystem::path() : exe, MARVESSA_INSTALLED_RESOURCES,
                            MARVESSA_RESOURCE_ROOT);
}

// Opens the save; every outcome (a damaged file moved aside, a file that can only be read) is
// logged once by the store itself.
std::unique_ptr<engine::Store> OpenStore(const std::filesystem::path& dir) {
    return engine::Store::Open(dir / engine::STORE_FILE_NAME);
}

// Reads a script for the runner: at most MAX_SCRIPT_BYTES, and nothing more once SIGTERM or SIGINT
// asked the run to stop.
class ScriptInput : public std::streambuf {
public:
    explicit ScriptInput(std::istream& in) : in_(in) {}
    bool TooLong() const { return tooLong_; }

protected:
    int_type underflow() override {
        if (StopRequested()) return traits_type::eof();
        if (read_ >= MAX_SCRIPT_BYTES) {
            tooLong_ = true;
            return traits_type::eof();
        }
        const int c = in_.get();
        if (c == std::char_traits<char>::eof()) return traits_type::eof();
        ++read_;
        ch_ = static_cast<char>(c);
        setg(&ch_, &ch_, &ch_ + 1);
        return traits_type::to_int_type(ch_);
    }

private:
    std::istream& in_;
    unsigned long long read_ = 0;
    bool tooLong_ = false;
    char ch_ = 0;
};

// Ends the window's run between two frames once a stop signal came, so that the save is closed
// (its log folded in) as on a normal end.
class StopOnSignal : public engine::Component {
public:
    void Update() override {
        if (StopRequested()) GetWorld().Quit();
    }
};

// A screenshot goes into a folder that exists: the game makes no folders for it.
bool ScreenshotFolderOk(const std::string& png) {
    const std::filesystem::path folder = std::filesystem::path(png).parent_path();
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    engine::Log("Screenshot " + png + ": the folder " + folder.string() + " does not exist");
    return false;
}

int StartScene(engine::World& world, const std::string& scene) {
    if (scene.empty()) return world.LoadSceneNow(0) ? 0 : 1;
    char* end = nullptr;
    const long index = std::strtol(scene.c_str(), &end, 10);
    const bool number = *end == '\0' && index >= 0 && index <= INT32_MAX;
    const int build = number ? static_cast<int>(index) : world.SceneIndexOf(scene);
    if (build < 0 || !world.LoadSceneNow(build)) {
        std::fprintf(stderr, "marvessa: no scene %s\n", scene.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    auto reportFirstFrame = [started] {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "marvessa: first frame after %.0f ms\n", ms);
    };
    const Options options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty() || options.help) {
        if (!options.error.empty()) std::fprintf(stderr, "marvessa: %s\n", options.error.c_str());
        std::fputs(UsageText(), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }
    if (options.version) {
        std::fputs(VersionText(), stdout);
        return 0;
    }

    // A window run with no display to show it on would run unseen (and hold the save): refused.
    if (!options.headless) {
        const std::string problem = WindowDisplayProblem();
        if (!problem.empty()) {
            std::fprintf(stderr, "marvessa: %s\n", problem.c_str());
            return 5;
        }
    }
    if (!options.script.empty()) {
        const std::string problem = CheckScriptFile(options.script);
        if (!problem.empty()) {
            std::fprintf(stderr, "marvessa: %s\n", problem.c_str());
            return 2;
        }
    }

    const std::filesystem::path saveDir = options.dataDir.empty() ? engine::DefaultStoreDirectory()
                                                                   : std::filesystem::path(options.dataDir);
    // One running copy per save: a second one would overwrite the first one's progress.
    engine::FolderLock::Result lockResult = engine::FolderLock::Result::NotPossible;
    std::string lockMessage;
    const std::unique_ptr<engine::FolderLock> saveLock = engine::FolderLock::Take(saveDir, &lockResult, &lockMessage);
    if (lockResult == engine::FolderLock::Result::HeldElsewhere) {
        const std::string text = "Marvessa Memory is already running with the save in " + saveDir.string() +
                                 ". Switch to that window, or close it before starting the game again.";
        std::fprintf(stderr, "marvessa: %s\n", text.c_str());
        if (!options.headless) ShowMessageBox("Marvessa Memory", text);
        return 4;
    }
    if (lockResult == engine::FolderLock::Result::NotPossible) {
        engine::Log("marvessa: " + lockMessage + "; a second copy of the game on this save will not be noticed");
    }
    auto store = OpenStore(saveDir);
    engine::SetGameStore(store.get());
    // Labels read their texts from the save: a table cut short or out of date is written again.
    YAZI::EksikseYenidenYaz();
    if (options.seed) engine::SeedGameRandom(*options.seed);

    const std::filesystem::path root = ResourceRoot(options);
    if (!std::filesystem::is_regular_file(root / "levels.tsv")) {
        std::fprintf(stderr, "marvessa: no game resources in %s (give the folder with --resources DIR)\n",
                     root.string().c_str());
        return 3;
    }
    engine::Resources resources(root);
    RegisterGameTemplates(resources);
    // A board that breaks its rules would deal an impossible level: refuse to start instead.
    const std::string boards = CheckLevelBoards(LevelBoards(resources.Root()));
    if (!boards.empty()) {
        std::fprintf(stderr, "marvessa: %s\n", boards.c_str());
        return 3;
    }
    RegisterMenuTemplates(resources);
    RegisterSettingsTemplates(resources);
    RegisterLevelTemplates(resources);
    RegisterExhibitionTemplates(resources);
    RegisterPlaceholderTemplates(resources);

    // The window's sound opens after its first frame, on a thread of its own (opening a mixer, or
    // failing to, takes longer than the first frame).
    LateAudioDevice* lateAudio = nullptr;
    std::unique_ptr<engine::AudioDevice> audio;
    if (options.headless) {
        audio = std::make_unique<engine::SilentAudioDevice>();
    } else {
        auto late = std::make_unique<LateAudioDevice>();
        lateAudio = late.get();
        audio = std::move(late);
    }
    engine::World world(resources, *audio);
    RegisterGameScenes(world);
    world.RegisterScene(FirstNamedSceneIndex() + static_cast<int>(std::size(NAMED_SCENES)), DEMO_SCENE, BuildDemoScene);
    // Retries waiting saves, checkpoints in the background, and says once when progress cannot be saved.
    KurKayitUyarisi(world);
    if (options.seconds > 0 && !options.headless) {
        engine::Object* timer = world.CreateObject("QuitAfter");
        timer->KeepAcrossScenes();
        timer->AddComponent<QuitAfter>(options.seconds);
    }

    if (!options.headless) {
        InstallSdlDeviceLanguage();
        if (int rc = StartScene(world, options.scene)) return rc;
        WindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.sizeGiven = options.windowSize;
        window.fullscreen = options.fullscreen;
        window.iconPng = (resources.Root() / "img/UI/ikon_uygulama.png").string();
        window.fallbackFont = resources.LoadFont(FALLBACK_FONT);
        window.substituteFonts = SubstituteFonts(resources);
        window.onFirstFrame = [&] {
            if (options.timing) reportFirstFrame();
            lateAudio->Open();
        };
        // SIGTERM, SIGINT and SIGHUP close the window as its close button does.
        InstallStopSignals();
        engine::Object* stopper = world.CreateObject("StopOnSignal");
        stopper->KeepAcrossScenes();
        stopper->AddComponent<StopOnSignal>();
        const int rc = RunWindow(world, resources, window);
        // The sound's clip caches go with the device's last use (the window's pictures go in RunWindow).
        lateAudio->ReleaseAll(resources);
        EndWindowDisplay();
        int stopSignal = 0;
        if (rc == 0 && StopRequested(&stopSignal)) {
            std::fprintf(stderr, "marvessa: stopped by signal %d\n", stopSignal);
            return 128 + stopSignal;
        }
        return rc;
    }

    // Screenshots at the design size, as a phone shows the game, or at the --window size.
    HeadlessBackend backend(world, options.windowSize ? options.width : static_cast<int>(engine::DEFAULT_CANVAS_SIZE.x),
                            options.windowSize ? options.height : static_cast<int>(engine::DEFAULT_CANVAS_SIZE.y));
    backend.SetFallbackFont(resources.LoadFont(FALLBACK_FONT));
    backend.SetSubstituteFonts(SubstituteFonts(resources));
    // SIGTERM, SIGINT and SIGHUP end the run between two frames, the save closed as on a normal end.
    InstallStopSignals();
    if (int rc = StartScene(world, options.scene)) return rc;
    int failures = 0;
    if (!options.script.empty()) {
        engine::ScriptRunner runner(
            world,
            [&](double s) {
                if (StopRequested()) world.Quit();
                if (world.QuitRequested()) return;
                world.Step(s);
                if (options.draw && world.NeedsRedraw()) world.Draw(backend.GetRenderer());
            },
            [&](const std::string& f) { return ScreenshotFolderOk(f) && backend.Screenshot(f); }, std::cout);
        runner.SetResize([&](int w, int h) { return backend.Resize(w, h); });
        std::ifstream file;
        if (options.script != "-") file.open(options.script);
        if (options.script != "-" && !file) {
            std::fprintf(stderr, "marvessa: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        ScriptInput bounded(options.script == "-" ? std::cin : file);
        std::istream in(&bounded);
        failures = runner.Run(in);
        if (bounded.TooLong()) {
            std::fprintf(stderr, "marvessa: the script %s is longer than %llu MB; stopped there\n",
                         options.script.c_str(), MAX_SCRIPT_BYTES / (1024 * 1024));
            failures += 1;
        }
    } else {
        const double seconds = options.seconds > 0 ? options.seconds : 1.0;
        // Steps without drawing, then draws the last frame (what a screenshot or a timing wants).
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0)));
        for (int i = 1; i < frames && !world.QuitRequested() && !StopRequested(); ++i) world.Step(1.0 / 60.0);
        backend.Frame(1.0 / 60.0);
        if (options.timing) reportFirstFrame();
    }
    int stopSignal = 0;
    if (StopRequested(&stopSignal)) {
        std::fprintf(stderr, "marvessa: stopped by signal %d\n", stopSignal);
        return 128 + stopSignal;
    }
    // A screenshot that cannot be written says why (one line) and fails the run.
    if (!options.screenshot.empty() && !(ScreenshotFolderOk(options.screenshot) && backend.Screenshot(options.screenshot))) {
        failures += 1;
    }
    store->Checkpoint();
    return failures == 0 ? 0 : 1;
}
