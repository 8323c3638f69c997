// The world: the running scene's objects, the scene list, the frame loop and the services the
// components reach through it (resources, input, audio, time).
//
// Frame order (Step): time advances -> input (touches, taps on controls) -> pending Started ->
// Update -> routines due -> layout and animations (LateUpdate) -> end-of-frame removals ->
// pending scene load. Draw is separate and never changes state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/focus.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/text_layout.h"

namespace engine {

class Button;
class Label;
class Slider;

// The smallest width and height, in canvas pixels, that a control answers taps over: 48 dp of a
// phone held upright (the canvas is 1080 pixels across a phone's width). A control may look smaller.
inline constexpr float MIN_HIT_PX = 132.0f;

class World {
public:
    using SceneBuilder = std::function<void(World& world)>;

    World(Resources& resources, AudioDevice& audio);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Resources& GetResources() const { return resources_; }
    AudioDevice& Audio() const { return audio_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    // The keyboard and gamepad focus (engine/focus.h).
    Focus& GetFocus() { return focus_; }
    const Focus& GetFocus() const { return focus_; }

    // ---- time ----
    double Time() const { return time_; }            // game seconds since the world started
    float DeltaTime() const { return deltaTime_; }   // seconds of the current frame
    uint64_t FrameCount() const { return frame_; }
    static constexpr double MAX_FRAME_SECONDS = 0.1;  // a stall never advances the game further

    // ---- scene list ----
    // Registers the scene of a build index under a name; the builder creates its root objects.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    bool HasScene(int buildIndex) const;
    // The build index of a name, -1 when unknown.
    int SceneIndexOf(const std::string& name) const;
    // Loads a scene at the end of the frame. Unknown scenes log one line and keep the current one.
    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    // Loads a scene at once (start of the program, tests). Same checks as LoadScene.
    bool LoadSceneNow(int buildIndex);
    int ActiveSceneIndex() const { return activeScene_; }
    const std::string& ActiveSceneName() const;
    bool SceneLoadPending() const { return pendingScene_ >= 0; }
    // Asked before a pending scene load: false keeps the current scene (and a closed curtain with
    // its loading text) one more frame. The browser build holds scenes whose resources are still
    // on their way. Null: every load goes ahead.
    void SetSceneGate(std::function<bool(int buildIndex)> gate) { sceneGate_ = std::move(gate); }

    // ---- objects ----
    // A new root object of the running scene. During a scene build or a template build the object
    // goes live with the rest of the tree; otherwise it is live at once.
    Object* CreateObject(std::string name);
    // Builds a template as the last child of a parent (null: as a root), live at once.
    Object* Instantiate(const Prefab& prefab, Object* parent = nullptr);
    // Builds a template as a root at a world position.
    Object* Instantiate(const Prefab& prefab, Vec3 worldPosition);
    // Builds a template by path; null (and one logged line) when there is none.
    Object* Instantiate(const std::string& templatePath, Object* parent = nullptr);
    // A template built once and kept outside every scene (shared read-only data); its components
    // get no callbacks. Null when there is no such template.
    Object* LoadAsset(const std::string& templatePath);
    // Builds a template's tree without bringing it to life and without placing it anywhere
    // (tests inspect templates this way). The caller owns the result.
    std::unique_ptr<Object> BuildDetached(const Prefab& prefab);

    // Root objects in draw order.
    std::vector<Object*> Roots() const;
    // The first object with the name (depth first over the roots in draw order), active ones only
    // unless includeInactive.
    Object* FindObject(const std::string& name, bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // ---- the frame ----
    // Advances the game by seconds (at most longest, and never less than MAX_FRAME_SECONDS of it:
    // a stall never skips more; a window that slept on purpose may catch up, engine/pacing.h).
    void Step(double seconds, double longest = MAX_FRAME_SECONDS);
    void Draw(Renderer& renderer);
    // The topmost object under a canvas point that catches touches (a raycast-target graphic), or null.
    Object* HitTest(Vec2 canvasPoint) const;
    // The canvas rectangle an object covers (its size, scaled, centred on its position).
    Rect CanvasRect(const Object& object) const;
    // The rectangle a control (a button or a slider) answers taps over: its own rectangle, grown
    // about its centre to at least MinimumHitSize() each way. Other objects: CanvasRect.
    Rect HitRect(const Object& object) const;
    // The smallest width and height a control answers over (MIN_HIT_PX; 0 answers over the looks only).
    float MinimumHitSize() const { return minHitSize_; }
    void SetMinimumHitSize(float px) { minHitSize_ = px; }
    // How a label's text is laid out in canvas pixels (its block's shared size, best fit, lines),
    // as it is drawn; offsets are relative to the top-left of CanvasRect of the label's object.
    TextLayout LabelLayout(const Label& label) const;
    // True when something visible changed since the last Draw: an object shown, hidden, added,
    // removed, moved, scaled, resized or faded, a picture, tint or text set (everything Draw reads
    // is compared with what it last drew), or a backend asked for it (window resized or exposed).
    // Backends skip the draw otherwise.
    bool NeedsRedraw() const;
    void SetNeedsRedraw() { dirty_ = true; }
    // A digest of everything Draw would draw (same culling as Draw).
    uint64_t VisualSignature() const;
    // What one drawn object looked like, and the canvas area it drew on (empty for objects that
    // draw nothing themselves).
    struct DrawnLook {
        const Object* object = nullptr;
        uint64_t look = 0;
        Rect area;
    };
    // The canvas area the next Draw has to draw again when the renderer keeps its last frame: the
    // old and new areas of every object whose look changed. Null when the whole frame has to be
    // drawn (nothing drawn yet, an object added, removed, shown, hidden or reordered, the focus
    // ring moved, a backend asked for it, or the change covers most of the screen).
    std::optional<Rect> RedrawArea() const;
    // A change covering more than this share of the canvas draws the whole frame.
    static constexpr float PARTIAL_REDRAW_MOST = 0.6f;

    // The game time at which something is due without any input: a routine's next step, a delayed
    // removal, a pending start or scene load (now), or a wake-up asked for; infinity when none.
    // A backend that has nothing to draw may sleep until then (stepping at least every
    // MAX_FRAME_SECONDS keeps game time exact for components that watch the clock).
    double NextDueTime() const;
    // Asks for a step at a game time even when nothing else is due (an animation running at a
    // low rate asks for its next tick). Cleared by the step that reaches it.
    void WakeAt(double time);

    // ---- pictures decoded ahead ----
    // The game says that nothing of the scene can be seen (a closed curtain covers it): a backend
    // may then decode pictures drawn for the first time off the main thread and leave them out
    // until they are ready. Cleared at the start of every step; say it again each frame.
    void SetScreenCovered(bool covered) { screenCovered_ = covered; }
    bool ScreenCovered() const { return screenCovered_; }
    // A scene loaded without the curtain (a level tile, the next level) after frames have been
    // shown: until a draw has every picture of it, or HOLD_LAST_SCENE_SECONDS have passed, the
    // window may keep showing the last frame of the scene before, and decode the new scene's
    // pictures ahead meanwhile, as under the curtain. Only when a backend reports pictures.
    bool HoldsLastScene() const;
    static constexpr double HOLD_LAST_SCENE_SECONDS = 0.3;
    // A backend that decodes ahead says after each draw how many pictures it left out because
    // they are still being decoded (0: every picture is there).
    void ReportPicturesWaiting(int count);
    // Whether a backend reports waiting pictures at all (a window does; headless runs and most
    // tests decode every picture when it is first drawn).
    bool PicturesReported() const { return picturesReported_; }
    // True when nothing drawn waits for its picture: no backend reports, or the last draw since the
    // last scene load left none out (false until the new scene has been drawn once).
    bool PicturesReady() const;
    // A picture that must show without delay whenever it appears (the curtain's): every draw asks
    // the renderer to have it ready at that canvas rectangle (Renderer::Prepare). The picture must
    // outlive the request (resources do).
    void KeepPictureReady(const Picture* picture, Rect destination);
    void ForgetPictureReady(const Picture* picture);

    // The window gained or lost focus; every active component hears it.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return hasFocus_; }
    // Ends the application after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // ---- direction ----
    // The one switch that mirrors every screen for a right-to-left language (Object::Mirrored):
    // positions, the order of rows and grids, text alignment, sliders and directional pictures.
    bool RightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool value);
    // ---- the canvas ----
    // The size of the canvas in canvas pixels (engine/math.h: CanvasSizeFor): 1080x1920 until a
    // backend sets the shape of its output. Every screen lays itself out on it.
    Vec2 CanvasSize() const { return canvasSize_; }
    // A backend's output took a new shape: the canvas takes the size and, when it changed, every
    // live component hears CanvasResized (parents first) and the next frame is drawn whole.
    // Sizes that are not positive and finite are refused (logged) and the size stays.
    void SetCanvasSize(Vec2 size);
    // The same from an output's size (pixels or points): SetCanvasSize(CanvasSizeFor(w, h)).
    void FollowOutputShape(float outputWidth, float outputHeight);
    // The edges of the canvas that controls keep clear of (a phone's notch, rounded corners, the
    // home bar), in canvas pixels; backgrounds still reach under them. A change is told to every
    // live component as a new canvas size is. Insets that are not finite count as 0, and each is
    // at most a third of its side.
    void SetSafeInsets(Insets insets);
    Insets SafeInsets() const { return safeInsets_; }
    // Text measurement for label layout; set by the backend (a rough one until then).
    void SetTextMeasurer(TextMeasurer* measurer) { measurer_ = measurer; }
    TextMeasurer& Measurer() const;
    // Clear colour behind everything.
    Color background = Color::Black();

    // ---- engine side ----
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    // Makes the owner's waiting routines due now (their waits end in this frame's or the next
    // frame's routine pass); the way to end a WaitForWake.
    void WakeRoutines(const Component& owner);
    int RunningRoutineCount() const;
    void ObjectWentLive(Object& object);
    void ComponentAttached(Component& component);
    void QueueRemoval(Object& object, double atTime);
    void ActivityChanged(Object& object);
    uint64_t NextSerial() { return ++serial_; }

private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        const Component* ownerId = nullptr;
        Routine routine;
        double dueAt = 0.0;
        uint64_t notBeforeFrame = 0;
        bool stopped = false;
    };
    template <class T> void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    void BuildScene(int buildIndex);
    void DeliverInput();
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void FlushRemovals();
    void DestroyRoot(Object* root);
    void DrawObject(Renderer& renderer, const Object& object, float parentOpacity);
    // Appends the looks of an object and its drawn descendants; clip is the canvas area its
    // ancestors' masks leave (null: none).
    void CollectLooks(std::vector<DrawnLook>& out, const Object& object, float parentOpacity, const Rect* clip) const;
    // Fills the looks of everything Draw would draw now; returns their digest.
    uint64_t CollectLooks(std::vector<DrawnLook>& out) const;
    // The area that changed between the looks of the last drawn frame and these (see RedrawArea).
    std::optional<Rect> ChangedArea(const std::vector<DrawnLook>& now) const;
    void SweepNewRoots();
    void MarkRemoved(Object& object);
    void CallRemoved(Object& object);
    template <class F> void ForEachComponentInTree(bool hidden, F f);
    template <class F> void ForEachLiveComponent(F f);
    void CollectHits(const Object& object, Vec2 point, std::vector<Object*>& hits) const;
    Object* Adopt(Object* root, Object* parent);
    std::unique_ptr<Object> Detach(Object* root);

    Resources& resources_;
    AudioDevice& audio_;
    Input input_;
    Focus focus_{*this};
    TextMeasurer* measurer_ = nullptr;
    std::unique_ptr<TextMeasurer> fallbackMeasurer_;
    std::map<int, Scene> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::function<bool(int)> sceneGate_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;  // pointers stay put while a step runs
    std::map<std::string, std::unique_ptr<Object>> assets_;
    std::vector<std::pair<Ref<Object>, double>> removals_;
    std::map<int, Ref<Button>> pressedButtons_;
    std::map<int, Ref<Slider>> draggedSliders_;
    int building_ = 0;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    uint64_t frame_ = 0;
    uint64_t serial_ = 0;
    bool dirty_ = true;
    uint64_t drawnSignature_ = 0;
    // The looks of the last drawn frame, and the renderer it was drawn by (a partial redraw
    // needs both).
    std::vector<DrawnLook> drawnLooks_;
    const Renderer* drawnBy_ = nullptr;
    // The signature and looks NeedsRedraw collected, and the frame it did (Draw in the same frame
    // reuses them); the looks are stale once a Draw has taken them.
    float minHitSize_ = MIN_HIT_PX;
    bool rightToLeft_ = false;
    mutable uint64_t askedSignature_ = 0;
    mutable uint64_t askedFrame_ = ~uint64_t{0};
    mutable std::vector<DrawnLook> askedLooks_;
    mutable bool askedLooksFresh_ = false;
    double wakeAt_ = -1.0;  // negative: none
    bool screenCovered_ = false;
    double holdUntil_ = -1.0;  // the game time HoldsLastScene ends at the latest; negative: no hold
    bool picturesReported_ = false;     // a backend has reported at least once
    bool picturesDrawnSinceLoad_ = false;
    int picturesWaiting_ = 0;
    std::vector<std::pair<const Picture*, Rect>> readyPictures_;
    bool hasFocus_ = true;
    bool quitRequested_ = false;
    Vec2 canvasSize_ = DEFAULT_CANVAS_SIZE;
    Insets safeInsets_;
    void TellCanvasResized();
};

// The world of the running game (the components' way to their services).
World& ActiveWorld();
World* ActiveWorldOrNull();
void SetActiveWorld(World* world);

// ---- templates ----

template <class T>
void World::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    for (Object* root : Roots()) {
        if (root->IsRemoved()) continue;
        if (firstOnly) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
                out.push_back(t);
                return;
            }
        } else {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

}  // namespace engine
