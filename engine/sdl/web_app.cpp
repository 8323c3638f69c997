// The browser backend (built only for WebAssembly): one pass of the window loop per animation
// frame, the browser's back gesture as the back key, links in a new tab, no quitting, and the
// save folder written back to the browser's storage at each committed change.
#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/accessibility.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/sdl/sdl_app.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/world.h"

namespace {

WindowSession* session = nullptr;  // lives as long as the page
engine::World* gameWorld = nullptr;

bool InPage() {
    return EM_ASM_INT({ return typeof window !== "undefined" && typeof document !== "undefined"; }) != 0;
}

bool OpenInBrowser(const std::string& address) {
    return EM_ASM_INT({ return Module.marvessaOpen ? Module.marvessaOpen(UTF8ToString($0)) : 0; }, address.c_str()) != 0;
}

void OneFrame() {
    if (session->Frame()) return;
    // The quit dialog was confirmed: the page leaves (or starts again) once the save is written.
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.marvessaLeave) Module.marvessaLeave(); });
}

const char* RoleName(engine::AccessibleRole role) {
    switch (role) {
        case engine::AccessibleRole::Button: return "button";
        case engine::AccessibleRole::Tab: return "tab";
        case engine::AccessibleRole::Slider: return "slider";
        case engine::AccessibleRole::Card: return "card";
    }
    return "button";
}

// The page's accessible layer (web/page/a11y.js) hears what the game reports.
class PageAccessibility : public engine::AccessibilityOutput {
public:
    void Focused(const engine::AccessibleDescription& d, const std::string& spoken, bool sameControl) override {
        const bool none = d.label.empty() && d.value.empty();
        EM_ASM({ if (Module.marvessaA11y) Module.marvessaA11y.focus($0 ? "" : UTF8ToString($1), UTF8ToString($2),
                   UTF8ToString($3), $4 != 0, UTF8ToString($5), $6 != 0); },
               none ? 1 : 0, RoleName(d.role), d.label.c_str(), d.value.c_str(), d.disabled ? 1 : 0, spoken.c_str(),
               sameControl ? 1 : 0);
    }
    void Announce(const std::string& text) override {
        EM_ASM({ if (Module.marvessaA11y) Module.marvessaA11y.announce(UTF8ToString($0)); }, text.c_str());
    }
    void Texts(const std::string& language, const std::string& name, const std::string& stateLabel) override {
        EM_ASM({ if (Module.marvessaA11y) Module.marvessaA11y.texts(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)); },
               language.c_str(), name.c_str(), stateLabel.c_str());
    }
};

PageAccessibility pageAccessibility;

// No threads; a page cannot end itself, and links go to a new tab. Under node (the test runs) the game keeps
// the desktop's answers, so that its output is the desktop's.
struct WebPlatform {
    WebPlatform() {
        engine::SetCanStartThreads(false);  // neither the page nor node has threads here
        if (!InPage()) return;
        engine::SetCanQuit(false);
        engine::SetAddressOpener(&OpenInBrowser);
        engine::SetAccessibilityOutput(&pageAccessibility);
        engine::SetSystemReducedMotion(EM_ASM_INT({
            return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
        }) != 0);
    }
} webPlatform;

}  // namespace

// The page's state button: the state of the game, spoken.
extern "C" EMSCRIPTEN_KEEPALIVE void marvessa_speak_state() { engine::AnnounceState(); }

// The page calls this when the system's reduced-motion request changes while the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE void marvessa_reduced_motion(int reduced) { engine::SetSystemReducedMotion(reduced != 0); }

// The page calls this when the browser's back gesture or back key was used: the same back key
// event the desktop gets from Escape or a phone's back button.
extern "C" EMSCRIPTEN_KEEPALIVE void marvessa_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}

// The page reports the edges of its viewport that a notch, rounded corners or a home bar cover
// (CSS env(safe-area-inset-*), in CSS pixels, with the viewport's CSS width): the game's controls
// keep clear of them, its backgrounds still reach under them.
extern "C" EMSCRIPTEN_KEEPALIVE void marvessa_safe_area(float top, float right, float bottom, float left, float cssWidth) {
    if (gameWorld == nullptr || !(cssWidth > 0.0f)) return;
    const float k = gameWorld->CanvasSize().x / cssWidth;  // canvas pixels per CSS pixel
    gameWorld->SetSafeInsets({left * k, top * k, right * k, bottom * k});
}

// Read-only questions from the page about what the game shows, in the scripted runner's words:
// "show NAME", "expect ...", "scene", "store get KEY". The browser tests find the objects to touch
// and check the outcome through it; anything that would change the game is refused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* marvessa_query(const char* line) {
    static std::string answer;
    const std::vector<std::string> t = engine::ScriptRunner::Tokenize(line);
    const bool allowed = !t.empty() && (t[0] == "show" || t[0] == "expect" || (t[0] == "scene" && t.size() == 1) ||
                                        (t[0] == "store" && t.size() > 1 && (t[1] == "get" || t[1] == "dump")));
    if (!allowed || gameWorld == nullptr) {
        answer = "refused";
        return answer.c_str();
    }
    std::ostringstream out;
    engine::ScriptRunner runner(*gameWorld, [](double) {}, [](const std::string&) { return false; }, out);
    const bool ok = runner.RunLine(line);
    answer = (ok ? "" : "FAIL ") + out.str();
    return answer.c_str();
}

// Where an object (a name or a path, as the scripted runner takes them) is drawn: "left top right
// bottom" in the canvas's pixels, "" when it is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* marvessa_locate(const char* path) {
    static std::string answer;
    answer.clear();
    if (gameWorld == nullptr || session == nullptr || session->Renderer() == nullptr) return answer.c_str();
    std::ostringstream ignored;
    engine::ScriptRunner runner(*gameWorld, [](double) {}, [](const std::string&) { return false; }, ignored);
    const engine::Object* object = runner.Resolve(path, false);
    if (object == nullptr) return answer.c_str();
    const engine::Rect r = gameWorld->CanvasRect(*object);
    const engine::Vec2 a = session->Renderer()->CanvasToOutput({r.x, r.y});
    const engine::Vec2 b = session->Renderer()->CanvasToOutput({r.x + r.w, r.y + r.h});
    char text[128];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", a.x, a.y, b.x, b.y);
    answer = text;
    return answer.c_str();
}

int RunWindow(engine::World& world, engine::Resources& resources, const WindowOptions& options) {
    gameWorld = &world;
    WindowOptions page = options;
    page.sizeGiven = true;  // the page gives the canvas its size (the viewport at the device pixel ratio)
    // A tab shows the page's own icons (the manifest's): no window icon to load.
    if (InPage()) page.iconPng.clear();
    page.onFirstFrame = [first = options.onFirstFrame] {
        if (first) first();
        EM_ASM({ if (Module.marvessaFirstFrame) Module.marvessaFirstFrame(); });
    };
    // Every committed change of the save goes to the browser's storage at once, inside the commit
    // (a tab killed right after a tap keeps what the tap did); the page also writes when it is hidden.
    if (InPage()) {
        engine::GameStore().SetAfterCommit([] { EM_ASM({ if (Module.marvessaSaveNow) Module.marvessaSaveNow(); }); });
        engine::SetSafeToRestartListener([](bool safe) {
            EM_ASM({ if (Module.marvessaSafeMoment) Module.marvessaSafeMoment($0); }, safe ? 1 : 0);
        });
    }
    // The page loads what the first frame draws before the game starts, then what the main menu
    // and the settings need, then the rest (web/first-screens.txt); a scene waits behind the closed
    // curtain until the files it needs are there (the page writes a marker after each group).
    if (InPage()) {
        const std::filesystem::path menuMarker = resources.Root() / ".menu-complete";
        const std::filesystem::path restMarker = resources.Root() / ".rest-complete";
        const int menuScenes[] = {world.SceneIndexOf("Ana"), world.SceneIndexOf("Ayarlar")};
        world.SetSceneGate([menuMarker, restMarker, menuScenes](int index) {
            std::error_code ec;
            if (index == 0) return true;
            for (const int menu : menuScenes) {
                if (index == menu) return std::filesystem::exists(menuMarker, ec);
            }
            return std::filesystem::exists(restMarker, ec);
        });
    }
    session = new WindowSession(world, resources, page);
    if (!session->Ok()) {
        EM_ASM({ if (Module.onAbort) Module.onAbort("no drawing context (WebGL) in this browser"); });
        return 1;
    }
    // One pass per animation frame; main does not return, so everything it owns stays alive.
    emscripten_set_main_loop(OneFrame, 0, 1);
    return 0;
}

#endif  // __EMSCRIPTEN__
