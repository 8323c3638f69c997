// The world: scene list, object lifetimes, the frame loop, hit-testing and drawing.
#include "engine/world.h"

#include <algorithm>
#include <cmath>

#include "engine/accessibility.h"
#include "engine/log.h"
#include "engine/text_layout.h"
#include "engine/ui.h"

namespace engine {

namespace {

// The world that the free functions below reach. It does not own what it points to: the World
// constructor sets it, and the destructor clears it if it still names that world.
World* g_activeWorld = nullptr;
// Tolerance in seconds for due times. Time is a sum of frame steps and can land just short of its
// target: ten steps of 0.1 add up to 0.9999999999999999, which without this would push something
// due at 1.0 into the next frame.
constexpr double DUE_EPSILON = 1e-6;
// A graphic catches touches when its object's effective opacity times its own alpha is above this,
// so a nearly invisible one lets touches through.
constexpr float MIN_HIT_OPACITY = 0.01f;

// Stands in while no measurer is set, so labels can be laid out without a real renderer. Widths
// come from NullRenderer, and a line is 1.2 times the font size: 30 pixels for size 25.
class RoughMeasurer : public TextMeasurer {
public:
    float TextWidth(const Font& font, int pixelSize, const std::string& utf8) override {
        NullRenderer r;
        return r.TextWidth(font, pixelSize, utf8);
    }
    float LineHeight(const Font&, int pixelSize) override { return pixelSize * 1.2f; }
};

}  // namespace

// Needs an active world, since it dereferences the pointer unchecked. Where there may be none,
// ActiveWorldOrNull is the one to call.
World& ActiveWorld() { return *g_activeWorld; }
World* ActiveWorldOrNull() { return g_activeWorld; }
void SetActiveWorld(World* world) { g_activeWorld = world; }

Vec2 CurrentCanvasSize() { return g_activeWorld ? g_activeWorld->CanvasSize() : DEFAULT_CANVAS_SIZE; }

Object* Prefab::Build(World& world) const { return builder_ ? builder_(world) : nullptr; }

Object* Resources::LoadAsset(const std::string& path, World& world) { return world.LoadAsset(path); }

World::World(Resources& resources, AudioDevice& audio)
    : resources_(resources), audio_(audio), fallbackMeasurer_(std::make_unique<RoughMeasurer>()) {
    // The world constructed last becomes the active one, replacing an earlier one without
    // destroying it.
    g_activeWorld = this;
}

World::~World() {
    // Routines go first, while the components that own them still exist. Then all roots get their
    // Removed callbacks before a single object is freed, so a callback can still reach objects in
    // other trees.
    routines_.clear();
    for (auto& root : roots_) CallRemoved(*root);
    roots_.clear();
    assets_.clear();
    // Another world may have become active since, and it must stay so.
    if (g_activeWorld == this) g_activeWorld = nullptr;
}

TextMeasurer& World::Measurer() const { return measurer_ ? *measurer_ : *fallbackMeasurer_; }

// ---------------------------------------------------------------- scene list

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces the scene that held it.
    scenes_[buildIndex] = Scene{std::move(name), std::move(builder)};
}

bool World::HasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }

int World::SceneIndexOf(const std::string& name) const {
    for (const auto& [index, scene] : scenes_) {
        if (scene.name == name) return index;
    }
    return -1;
}

const std::string& World::ActiveSceneName() const {
    // Static because the function returns a reference, which must stay valid when no scene is
    // active.
    static const std::string none;
    auto it = scenes_.find(activeScene_);
    return it == scenes_.end() ? none : it->second.name;
}

bool World::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log("Scene " + std::to_string(buildIndex) + " is not in the scene list; staying in the current scene");
        return false;
    }
    // Only a request: Step builds the scene at the end of a frame, so the caller's objects live on
    // until then. A second request before that replaces the first.
    pendingScene_ = buildIndex;
    return true;
}

bool World::LoadScene(const std::string& name) {
    const int index = SceneIndexOf(name);
    if (index < 0) {
        Log("Scene \"" + name + "\" is not in the scene list; staying in the current scene");
        return false;
    }
    pendingScene_ = index;
    return true;
}

bool World::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log("Scene " + std::to_string(buildIndex) + " is not in the scene list; staying in the current scene");
        return false;
    }
    // Drops a request still waiting, or the next Step would replace the scene built here. The old
    // scene's objects are destroyed during this call, so the caller must not be running inside one
    // of them.
    pendingScene_ = -1;
    BuildScene(buildIndex);
    return true;
}

void World::BuildScene(int buildIndex) {
    // Everything but the survivors ends with the old scene.
    std::vector<Object*> leaving;
    // The leaving roots are copied out first, because DestroyRoot erases from roots_ and would
    // break this iteration.
    for (auto& root : roots_) {
        if (!root->keepAcrossScenes_) leaving.push_back(root.get());
    }
    for (Object* root : leaving) {
        MarkRemoved(*root);
        CallRemoved(*root);
    }
    // A second pass, so that Removed callbacks run while the other leaving trees still exist.
    for (Object* root : leaving) DestroyRoot(root);
    // Queued removals whose object went with the old scene now have empty references. Those of
    // surviving objects stay queued with their times.
    removals_.erase(std::remove_if(removals_.begin(), removals_.end(), [](auto& r) { return !r.first; }),
                    removals_.end());
    // Touches held during the change must not reach the new scene: a finger still down would
    // otherwise be released on a control it never pressed.
    pressedButtons_.clear();
    draggedSliders_.clear();
    input_.CancelAll();
    focus_.SceneChanged();
    ResetReportedFocus();

    activeScene_ = buildIndex;
    // From here PicturesReady answers false until the next picture report, provided a report has
    // ever been made. Counts from the old scene say nothing about this one.
    picturesDrawnSinceLoad_ = false;
    // The scene before stays on screen while this one's pictures are decoded (not for the first
    // scene: nothing has been shown yet).
    holdUntil_ = picturesReported_ && drawnBy_ != nullptr ? time_ + HOLD_LAST_SCENE_SECONDS : -1.0;
    // While this counter is above zero, CreateObject leaves new objects dormant. SweepNewRoots
    // then brings the finished trees to life, so a Created callback sees the whole scene and not a
    // half-built one.
    ++building_;
    scenes_.at(buildIndex).builder(*this);
    --building_;
    SweepNewRoots();
    dirty_ = true;
}

// ---------------------------------------------------------------- objects

Object* World::CreateObject(std::string name) {
    auto object = std::unique_ptr<Object>(new Object(this, std::move(name)));
    Object* raw = object.get();
    roots_.push_back(std::move(object));
    dirty_ = true;
    // Outside a build the object goes live at once, still without components. Those added later
    // get their Created through ComponentAttached.
    if (building_ == 0) ObjectWentLive(*raw);
    return raw;
}

std::unique_ptr<Object> World::Detach(Object* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == root) {
            // Ownership is moved out before the erase, which would otherwise destroy the object.
            // Only roots are found; for an object that has a parent the result is null.
            std::unique_ptr<Object> owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

Object* World::Adopt(Object* root, Object* parent) {
    // Without a parent the object simply stays a root.
    if (!root || !parent) return root;
    std::unique_ptr<Object> owned = Detach(root);
    if (!owned) return root;  // already placed under something by its builder
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
    return root;
}

Object* World::Instantiate(const Prefab& prefab, Object* parent) {
    // Held until the tree is under its parent, so that Created runs with the final parent in
    // place. Builds may nest, which is why this is a counter and not a flag.
    ++building_;
    Object* root = prefab.Build(*this);
    if (root) Adopt(root, parent);
    --building_;
    if (!root) {
        Log("Template " + prefab.Path() + " built nothing");
        return nullptr;
    }
    if (building_ == 0) {
        // An adopted tree is no longer in roots_, so the sweep below would miss it. Under a parent
        // that is not live, such as a loaded asset, it stays dormant too.
        if (parent && parent->live_ && !root->live_) ObjectWentLive(*root);
        SweepNewRoots();
    }
    return root;
}

Object* World::Instantiate(const Prefab& prefab, Vec3 worldPosition) {
    Object* root = Instantiate(prefab, nullptr);
    // The position is set after the build. Outside another build, Created has already run by then
    // and saw the position the builder gave.
    if (root) root->SetWorldPosition(worldPosition);
    return root;
}

Object* World::Instantiate(const std::string& templatePath, Object* parent) {
    const Prefab* prefab = resources_.LoadTemplate(templatePath);
    if (!prefab) return nullptr;
    return Instantiate(*prefab, parent);
}

Object* World::LoadAsset(const std::string& templatePath) {
    auto it = assets_.find(templatePath);
    // One shared object per path, owned by the world until it ends. Callers get the same pointer
    // each time and must not free it.
    if (it != assets_.end()) return it->second.get();
    const Prefab* prefab = resources_.LoadTemplate(templatePath);
    if (!prefab) return nullptr;
    std::unique_ptr<Object> owned = BuildDetached(*prefab);
    Object* raw = owned.get();
    // A build that gave nothing is not remembered, so the next call tries again.
    if (owned) assets_[templatePath] = std::move(owned);
    return raw;
}

std::unique_ptr<Object> World::BuildDetached(const Prefab& prefab) {
    ++building_;
    Object* root = prefab.Build(*this);
    // Detached before the sweep, which looks through roots_ only. The asset therefore never goes
    // live here, while other roots the builder left behind do.
    std::unique_ptr<Object> owned = root ? Detach(root) : nullptr;
    --building_;
    if (building_ == 0) SweepNewRoots();
    return owned;
}

void World::SweepNewRoots() {
    // Roots made during a build go live together, in creation order.
    std::vector<Object*> fresh;
    // Gathered first, since the Created callbacks run by ObjectWentLive may create roots and so
    // change roots_.
    for (auto& root : roots_) {
        if (!root->live_ && !root->removed_) fresh.push_back(root.get());
    }
    for (Object* root : fresh) ObjectWentLive(*root);
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    // Drawing and hit-testing both walk this order, so a higher sortOrder is drawn later and wins
    // touches. The stable sort keeps equal values in list order; an unstable one could make
    // overlapping roots swap places between frames.
    std::stable_sort(out.begin(), out.end(), [](const Object* a, const Object* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
Object* FindByName(Object* object, const std::string& name, bool includeInactive) {
    if (object->IsRemoved()) return nullptr;
    // An inactive object hides its whole subtree from the search, even children that are switched
    // on themselves.
    if (!includeInactive && !object->ActiveSelf()) return nullptr;
    if (object->Name() == name) return object;
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (Object* found = FindByName(object->Child(i), name, includeInactive)) return found;
    }
    return nullptr;
}
}  // namespace

Object* World::FindObject(const std::string& name, bool includeInactive) const {
    // Depth first, root by root in drawing order; among objects of the same name the first one met
    // is returned.
    for (Object* root : Roots()) {
        if (Object* found = FindByName(root, name, includeInactive)) return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------- lifetimes

void World::ObjectWentLive(Object& object) {
    // Created for the whole tree first (parents before children), then Started is queued.
    std::vector<Object*> order;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Stops at objects that are live already and does not enter their children, so no tree is
        // brought to life twice.
        if (o->live_ || o->removed_) continue;
        o->live_ = true;
        order.push_back(o);
        // Pushed last to first, so the stack hands the children out first to last.
        for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->Child(i));
    }
    for (Object* o : order) {
        // Components of hidden objects are left uncreated; ActivityChanged creates them when the
        // object is first shown.
        if (!o->ActiveInHierarchy()) continue;
        // An index loop, because Created may add components to this object and so move the list.
        // ComponentAttached has then already marked the newcomers as created, and the check below
        // passes over them.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->created_ || c->removed_) continue;
            // Set before the call, so that nothing the callback triggers can create the component
            // a second time.
            c->created_ = true;
            c->Created();
        }
    }
    for (Object* o : order) {
        if (!o->ActiveInHierarchy()) continue;
        for (auto& c : o->components_) {
            // A component attached during the pass above may be queued twice. That does no harm,
            // as RunStarts skips those already started.
            if (c->created_ && !c->started_) pendingStarts_.push_back(Ref<Component>(c.get()));
        }
    }
    dirty_ = true;
}

void World::ComponentAttached(Component& component) {
    // On a hidden object nothing runs yet; ActivityChanged makes up for it when the object is
    // shown.
    if (!component.object_->ActiveInHierarchy()) return;
    component.created_ = true;
    component.Created();
    pendingStarts_.push_back(Ref<Component>(&component));
}

void World::ActivityChanged(Object& object) {
    std::vector<Object*> stack{&object};
    // Read once for the object that changed and applied to its subtree. An object switched on
    // under a hidden parent still counts as hidden.
    const bool active = object.ActiveInHierarchy();
    std::vector<Component*> created;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // A descendant switched off by itself was hidden before and stays hidden, so its branch is
        // left alone.
        if (!o->active_ && o != &object) continue;
        for (auto& c : o->components_) {
            if (c->removed_) continue;
            if (active) {
                if (!c->created_) {
                    c->created_ = true;
                    // Marked now, called after the walk: a Created that adds components or
                    // children would otherwise change the lists being walked.
                    created.push_back(c.get());
                }
                if (!c->started_) pendingStarts_.push_back(Ref<Component>(c.get()));
            } else {
                // Like a stopped screen: routines of hidden components end.
                StopRoutines(*c);
            }
        }
        for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->Child(i));
    }
    for (Component* c : created) c->Created();
}

void World::QueueRemoval(Object& object, double atTime) {
    // A negative time means now. The object is marked at once and so disappears from drawing,
    // touches and updates, but its memory stays until FlushRemovals, so pointers held by the
    // running callback remain usable this frame.
    if (atTime < 0.0) MarkRemoved(object);
    removals_.emplace_back(Ref<Object>(&object), atTime);
}

void World::MarkRemoved(Object& object) {
    object.removed_ = true;
    for (auto& c : object.components_) c->removed_ = true;
    for (auto& child : object.children_) MarkRemoved(*child);
    dirty_ = true;
}

void World::CallRemoved(Object& object) {
    // Children before their parent, so that a parent's Removed runs after those below it have
    // finished.
    for (auto& child : object.children_) CallRemoved(*child);
    for (auto& c : object.components_) {
        if (c->created_) {
            // Cleared before the call, so a removal triggered from inside Removed does not repeat
            // it.
            c->created_ = false;  // at most once
            c->Removed();
        }
        StopRoutines(*c);
    }
}

void World::DestroyRoot(Object* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == root) {
            std::unique_ptr<Object> owned = std::move(*it);
            roots_.erase(it);
            return;  // owned dies here with its subtree
        }
    }
}

void World::FlushRemovals() {
    std::vector<Object*> due;
    std::vector<std::pair<Ref<Object>, double>> later;
    for (auto& [ref, at] : removals_) {
        Object* o = ref.Get();
        if (!o) continue;
        // Due when asked for immediately or when the time has come. Times compare against the
        // world's own clock, which grows by the capped frame steps.
        if (at < 0.0 || time_ + DUE_EPSILON >= at) {
            // An object may have been queued more than once, but it must be freed once.
            if (std::find(due.begin(), due.end(), o) == due.end()) due.push_back(o);
        } else {
            later.emplace_back(ref, at);
        }
    }
    // Replaced before the callbacks run, so removals they queue are added to the new list and
    // handled by a later flush.
    removals_ = std::move(later);
    if (due.empty()) return;
    for (Object* o : due) MarkRemoved(*o);
    // Callbacks first, while every object still exists; then the objects go.
    for (Object* o : due) CallRemoved(*o);
    for (Object* o : due) {
        // Skip objects whose ancestor is also going (it takes them with it).
        bool ancestorGoing = false;
        for (Object* p = o->parent_; p; p = p->parent_) {
            if (std::find(due.begin(), due.end(), p) != due.end()) ancestorGoing = true;
        }
        if (ancestorGoing) continue;
        if (!o->parent_) {
            DestroyRoot(o);
        } else {
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [o](auto& c) { return c.get() == o; }),
                           siblings.end());
        }
    }
    dirty_ = true;
}

// ---------------------------------------------------------------- routines

void World::StartRoutine(Component& owner, Routine routine) {
    if (routine.Done()) return;
    // The first stretch runs right here, inside the caller. A routine that finishes in it is never
    // stored. What Step returns is the wait in seconds until the next stretch.
    const double wait = routine.Step();
    if (routine.Done()) return;
    auto entry = std::make_unique<RunningRoutine>();
    entry->owner = Ref<Component>(&owner);
    entry->ownerId = &owner;
    entry->routine = std::move(routine);
    entry->dueAt = time_ + wait;
    // The next stretch comes in a later frame, even after a wait of zero and even when started
    // before this frame's RunRoutines.
    entry->notBeforeFrame = frame_ + 1;
    routines_.push_back(std::move(entry));
}

void World::StopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        // Only flagged. This may be called from a routine that RunRoutines is stepping, and
        // erasing would destroy the routine under its own feet; RunRoutines clears the flagged
        // ones at its end.
        if (r->ownerId == &owner) r->stopped = true;
    }
}

void World::WakeRoutines(const Component& owner) {
    for (auto& r : routines_) {
        // Cuts the wait short but leaves notBeforeFrame alone, so a routine that ran in this frame
        // still continues in the next one.
        if (r->ownerId == &owner && r->dueAt > time_) r->dueAt = time_;
    }
}

int World::RunningRoutineCount() const {
    int n = 0;
    for (auto& r : routines_) {
        if (!r->stopped && r->owner && !r->routine.Done()) ++n;
    }
    return n;
}

void World::RunRoutines() {
    // Index loop: steps may start new routines (appended, due next frame at the earliest).
    for (size_t i = 0; i < routines_.size(); ++i) {
        // Entries are held by pointer, so this one stays at its address when a step appends
        // routines and the list moves.
        RunningRoutine* r = routines_[i].get();
        if (r->stopped || r->routine.Done()) continue;
        Component* owner = r->owner.Get();
        if (!owner || owner->removed_) {
            r->stopped = true;
            continue;
        }
        if (frame_ < r->notBeforeFrame || time_ + DUE_EPSILON < r->dueAt) continue;
        const double wait = r->routine.Step();
        // Counted from now and not from the missed due time: a late routine does not run several
        // times to catch up.
        r->dueAt = time_ + wait;
        r->notBeforeFrame = frame_ + 1;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& r) { return r->stopped || r->routine.Done() || !r->owner; }),
                    routines_.end());
}

// ---------------------------------------------------------------- the frame

// Every component of the live tree, parents before children, on a copy of the list so that the
// callbacks may change the tree. `hidden` takes inactive objects too, and components created but
// not yet started; otherwise only started components of active objects are called.
template <class F>
void World::ForEachComponentInTree(bool hidden, F f) {
    std::vector<Ref<Component>> snapshot;
    std::vector<Object*> stack;
    auto roots = Roots();
    // Pushed in reverse so that the first root is handled first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Leaves out the whole branch, so with hidden false a child of an inactive object is not
        // reached.
        if (o->removed_ || !o->live_ || (!hidden && !o->active_)) continue;
        for (auto& c : o->components_) {
            // Weak references rather than pointers, because an earlier callback may destroy a
            // later component.
            if ((hidden ? c->created_ : c->started_) && !c->removed_) snapshot.emplace_back(c.get());
        }
        for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->Child(i));
    }
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        // Checked again at call time: a callback before this one may have removed the component or
        // hidden its object. Components added meanwhile are not in the snapshot and wait for the
        // next pass.
        if (!c || c->removed_ || (!hidden && !c->object_->ActiveInHierarchy())) continue;
        f(*c);
    }
}

template <class F>
void World::ForEachLiveComponent(F f) {
    ForEachComponentInTree(false, f);
}

void World::Step(double seconds, double longest) {
    // Written as a negated comparison so that NaN counts as zero along with negative times.
    if (!(seconds >= 0.0)) seconds = 0.0;
    // After a long pause the world moves on by a bounded step and not by the whole gap. A caller
    // may raise the bound through longest but not lower it below MAX_FRAME_SECONDS.
    seconds = std::min(seconds, std::max(longest, MAX_FRAME_SECONDS));
    ++frame_;
    screenCovered_ = false;
    time_ += seconds;
    deltaTime_ = static_cast<float>(seconds);
    audio_.Advance(seconds);
    // The order of the steps matters. Input comes first so the same frame reacts to it, starts
    // come before updates because updates go to started components only, and removals come last,
    // when no component callback is on the stack.
    DeliverInput();
    RunStarts();
    RunUpdates();
    RunRoutines();
    RunLateUpdates();
    FlushRemovals();
    // While the gate says no, the request stays pending and is asked again each frame; the old
    // scene keeps running.
    if (pendingScene_ >= 0 && (!sceneGate_ || sceneGate_(pendingScene_))) {
        const int index = pendingScene_;
        // Cleared before the build, so that a scene which asks for another one while being built
        // has its request kept.
        pendingScene_ = -1;
        BuildScene(index);
    }
    if (wakeAt_ >= 0.0 && time_ + DUE_EPSILON >= wakeAt_) wakeAt_ = -1.0;
}

void World::ReportPicturesWaiting(int count) {
    picturesReported_ = true;
    picturesDrawnSinceLoad_ = true;
    picturesWaiting_ = std::max(0, count);
    // Nothing left to wait for, so the old scene's image need not be held until its time limit.
    if (picturesWaiting_ == 0) holdUntil_ = -1.0;
}

bool World::HoldsLastScene() const { return holdUntil_ >= 0.0 && time_ < holdUntil_; }

bool World::PicturesReady() const {
    // Without any report there is nothing to wait for and the answer is yes. Once reports are
    // made, a scene counts as ready only after a report since its load says that none is waiting.
    return !picturesReported_ || (picturesDrawnSinceLoad_ && picturesWaiting_ == 0);
}

void World::KeepPictureReady(const Picture* picture, Rect destination) {
    if (picture == nullptr) return;
    // One entry per picture: a new destination replaces the old one. The list keeps plain pointers
    // that Draw dereferences, so a picture must be forgotten before it is destroyed.
    ForgetPictureReady(picture);
    readyPictures_.emplace_back(picture, destination);
}

void World::ForgetPictureReady(const Picture* picture) {
    std::erase_if(readyPictures_, [picture](const auto& entry) { return entry.first == picture; });
}

void World::WakeAt(double time) {
    if (!(time >= 0.0)) return;
    // Keeps the earliest request alone. With 5.0 waiting, asking for 3.0 moves it to 3.0, and
    // asking for 8.0 changes nothing, so whoever needs the later time has to ask again after the
    // wake.
    if (wakeAt_ < 0.0 || time < wakeAt_) wakeAt_ = time;
}

double World::NextDueTime() const {
    // Work for the very next frame is waiting. The current time means do not sleep, while infinity
    // at the end means that nothing is scheduled.
    if (pendingScene_ >= 0 || !pendingStarts_.empty()) return time_;
    double due = wakeAt_ >= 0.0 ? wakeAt_ : INFINITY;
    for (const auto& r : routines_) {
        if (r->stopped || r->routine.Done() || !r->owner) continue;
        due = std::min(due, r->dueAt);
    }
    for (const auto& [ref, at] : removals_) {
        // Immediate removals carry a negative time; raised to now, they do not report a moment in
        // the past.
        if (ref) due = std::min(due, std::max(at, time_));
    }
    return due;
}

void World::RunStarts() {
    // A Started may create components of its own; they start in the same pass. Components of
    // hidden objects are dropped here and queued again when their object is shown.
    for (int pass = 0; pass < 16 && !pendingStarts_.empty(); ++pass) {
        // The queue is swapped out so that Started callbacks can queue more while this batch is
        // walked. After 16 passes the rest waits for the next frame, so a chain in which each
        // start creates another cannot hang this one.
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // Entries can be stale or doubled: the component may be gone, or another entry may
            // have started it already.
            if (!c || c->removed_ || c->started_ || !c->created_) continue;
            if (!c->object_->ActiveInHierarchy()) continue;
            c->started_ = true;
            c->Started();
        }
    }
}

void World::RunUpdates() {
    ForEachLiveComponent([](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
    // After every look has settled: what the focused control says now (a screen reader's layer).
    ReportFocus(focus_.Focused());
}

void World::SetCanvasSize(Vec2 size) {
    // The negated comparisons refuse NaN as well as zero and negatives. A bad size would spread
    // into the rectangle of each object.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log("World: canvas size " + std::to_string(size.x) + "x" + std::to_string(size.y) +
            " is not a size; the canvas stays " + std::to_string(canvasSize_.x) + "x" + std::to_string(canvasSize_.y));
        return;
    }
    if (size == canvasSize_) return;
    canvasSize_ = size;
    TellCanvasResized();
}

void World::SetSafeInsets(Insets insets) {
    // An inset takes at most a third of its side, so two opposite ones leave at least a third
    // free: 360 pixels of a 1080 wide canvas. Values that are not finite count as zero.
    auto clean = [](float v, float side) { return std::isfinite(v) ? std::clamp(v, 0.0f, side / 3.0f) : 0.0f; };
    const Insets now{clean(insets.left, canvasSize_.x), clean(insets.top, canvasSize_.y),
                     clean(insets.right, canvasSize_.x), clean(insets.bottom, canvasSize_.y)};
    if (now.left == safeInsets_.left && now.top == safeInsets_.top && now.right == safeInsets_.right &&
        now.bottom == safeInsets_.bottom) {
        return;
    }
    safeInsets_ = now;
    TellCanvasResized();
}

void World::TellCanvasResized() {
    dirty_ = true;
    // Every live component hears it, active or not (a hidden dialog lays itself out too), parents
    // before children; components added meanwhile read the new size when they are built.
    ForEachComponentInTree(true, [this](Component& c) { c.CanvasResized(canvasSize_); });
}

void World::FollowOutputShape(float outputWidth, float outputHeight) {
    SetCanvasSize(CanvasSizeFor(outputWidth, outputHeight));
}

void World::SetFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    if (!hasFocus) {
        // Touches that go up while the window is in the background may never be reported, so held
        // buttons are cancelled rather than left pressed. No click comes from this.
        input_.CancelAll();
        for (auto& [id, ref] : pressedButtons_) {
            if (Button* b = ref.Get()) b->PointerCancel(id);
        }
        pressedButtons_.clear();
        draggedSliders_.clear();
    }
    ForEachLiveComponent([hasFocus](Component& c) { c.FocusChanged(hasFocus); });
}

// ---------------------------------------------------------------- input

void World::DeliverInput() {
    const std::vector<Input::Event> events = input_.BeginFrame(canvasSize_);
    bool touched = false;
    for (const Input::Event& e : events) {
        if (e.kind == Input::Event::Down) touched = true;
        switch (e.kind) {
            case Input::Event::Down: {
                Object* hit = HitTest(e.position);
                if (!hit) break;
                // The hit may be a child, such as an icon or a handle, so the control is looked
                // for upwards. A slider is tried before a button, and it takes the value under the
                // finger on touch down.
                if (Slider* s = hit->GetComponentInParent<Slider>(); s && s->IsInteractable()) {
                    draggedSliders_[e.id] = Ref<Slider>(s);
                    s->PointerAt(e.position.x);
                    break;
                }
                // A disabled button still took the hit, so the touch ends here and does not fall
                // through to a control beneath it.
                if (Button* b = hit->GetComponentInParent<Button>(); b && b->IsInteractable() && !b->IsRemoved()) {
                    pressedButtons_[e.id] = Ref<Button>(b);
                    b->PointerDown(e.id);
                }
                break;
            }
            case Input::Event::Move: {
                // A drag follows the finger by its id, not by what lies under it, so it goes on
                // when the finger leaves the slider.
                auto it = draggedSliders_.find(e.id);
                if (it != draggedSliders_.end()) {
                    if (Slider* s = it->second.Get()) s->PointerAt(e.position.x);
                }
                break;
            }
            case Input::Event::Up: {
                draggedSliders_.erase(e.id);
                auto it = pressedButtons_.find(e.id);
                if (it == pressedButtons_.end()) break;
                // Copied and erased before PointerUp, because a handler may change this map, for
                // instance through SetFocus, and because the erase makes the iterator invalid.
                Ref<Button> ref = it->second;
                pressedButtons_.erase(it);
                Button* b = ref.Get();
                if (!b) break;
                // Tested afresh at the release point. Something that has come to cover the button
                // since the press makes this a release outside.
                Object* hit = HitTest(e.position);
                const bool inside = hit && hit->GetComponentInParent<Button>() == b;
                b->PointerUp(e.id, inside);
                break;
            }
        }
    }
    // Before any handler of this frame: the press that follows a touch (or a key) sounds at once.
    if (touched || !input_.NavActions().empty() || input_.BackPressed()) audio_.ExpectSound();
    focus_.Apply(input_.NavActions(), touched);
    if (input_.StatePressed()) AnnounceState();
}

// ---------------------------------------------------------------- geometry, hits, drawing

Rect World::CanvasRect(const Object& object) const {
    const Vec3 wp = object.WorldPosition();
    const Vec3 ws = object.WorldScale();
    // The object's position is the centre of its rectangle: with a centre of (100, 50) and a size
    // of 40 by 20, the rectangle starts at (80, 40). The absolute values keep it positive under a
    // negative scale.
    const Vec2 c = WorldToCanvas(wp, canvasSize_);
    const float w = std::fabs(object.size.x * ws.x * PIXELS_PER_UNIT);
    const float h = std::fabs(object.size.y * ws.y * PIXELS_PER_UNIT);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

namespace {

bool IsControl(const Object& object) {
    const Button* b = object.GetComponent<Button>();
    const Slider* s = object.GetComponent<Slider>();
    return (b && !b->IsRemoved()) || (s && !s->IsRemoved());
}

// A graphic on the object that catches touches now.
bool CatchesTouches(const Object& object) {
    for (const auto& c : object.Components()) {
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g || g->IsRemoved() || !g->raycastTarget) continue;
        // The object's opacity and the graphic's alpha count together: 0.1 times 0.05 is 0.005,
        // too faint to be touched.
        if (object.EffectiveOpacity() * g->color.a > MIN_HIT_OPACITY) return true;
    }
    return false;
}

// A control catches touches over its hit rectangle when anything of it does (its plate, or the
// picture or track of its children).
bool ControlCatchesTouches(const Object& object) {
    if (object.IsRemoved() || !object.ActiveSelf()) return false;
    if (CatchesTouches(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (ControlCatchesTouches(*object.Child(i))) return true;
    }
    return false;
}

}  // namespace

void World::SetRightToLeft(bool value) {
    if (rightToLeft_ == value) return;
    rightToLeft_ = value;
    // The digests of CollectLooks do not contain the direction, so without this mark a mirrored
    // arrow or text might not be drawn anew.
    dirty_ = true;
}

Rect World::HitRect(const Object& object) const {
    const Rect rect = CanvasRect(object);
    // A control shrunk to nothing is hidden: it answers nowhere.
    if (!IsControl(object) || rect.w <= 0.0f || rect.h <= 0.0f) return rect;
    // Grown evenly around the centre. With a minimum of 80, a control 30 wide gets 80 and starts
    // (30 - 80) / 2 = 25 pixels further left. One already larger is unchanged.
    const float w = std::max(rect.w, minHitSize_), h = std::max(rect.h, minHitSize_);
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void World::CollectHits(const Object& object, Vec2 point, std::vector<Object*>& hits) const {
    if (object.removed_ || !object.active_) return;
    const Rect rect = CanvasRect(object);
    // Outside a mask nothing of its object or children is drawn, so nothing there may be touched
    // either, not even the enlarged hit rectangle of a small control.
    if (object.GetComponent<Mask>() && !rect.Contains(point)) return;
    if (IsControl(object)) {
        // A control drawn smaller than a fingertip still answers over its whole hit rectangle.
        if (HitRect(object).Contains(point) && ControlCatchesTouches(object)) hits.push_back(const_cast<Object*>(&object));
    } else {
        for (const auto& c : object.components_) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || c->removed_ || !g->raycastTarget) continue;
            if (object.EffectiveOpacity() * g->color.a <= MIN_HIT_OPACITY) continue;
            if (rect.Contains(point)) {
                hits.push_back(const_cast<Object*>(&object));
                break;
            }
        }
    }
    // Children come after their parent, as in DrawObject, which keeps the list in painting order.
    for (const auto& child : object.children_) CollectHits(*child, point, hits);
}

Object* World::HitTest(Vec2 canvasPoint) const {
    std::vector<Object*> hits;
    for (Object* root : Roots()) CollectHits(*root, canvasPoint, hits);
    // The last hit was painted last and so lies on top.
    return hits.empty() ? nullptr : hits.back();
}

void World::Draw(Renderer& renderer) {
    // The looks NeedsRedraw collected in this frame serve (a change made after it in the same
    // frame shows by the next frame at the latest, which finds it against the looks recorded here).
    const bool collected = askedFrame_ == frame_ && askedLooksFresh_ && !dirty_;
    const uint64_t signature = collected ? askedSignature_ : CollectLooks(askedLooks_);
    // Repainting a part needs the rest of the picture to be there still: the renderer must keep
    // its last frame, and that frame must be the one recorded in drawnLooks_. A set dirty_ stands
    // for a change the looks may not show, so it forces a full frame.
    const std::optional<Rect> area =
        renderer.KeepsLastFrame() && drawnBy_ == &renderer && !dirty_ ? ChangedArea(askedLooks_) : std::nullopt;
    renderer.SetCanvasSize(canvasSize_);
    if (area) {
        renderer.BeginPartialFrame(background, *area);
    } else {
        renderer.BeginFrame(background);
    }
    for (const auto& [picture, destination] : readyPictures_) renderer.Prepare(*picture, destination);
    // The tree is walked in full for a partial frame too; the renderer was given the area and
    // confines the drawing.
    for (Object* root : Roots()) DrawObject(renderer, *root, 1.0f);
    focus_.Draw(renderer);
    renderer.EndFrame();
    dirty_ = false;
    // What later frames are compared with. The object pointers in the recorded looks are compared
    // but never followed, so they may outlive their objects.
    drawnSignature_ = signature;
    drawnLooks_.swap(askedLooks_);  // askedLooks_ now only lends its memory to the next collection
    drawnBy_ = &renderer;
    // Asked again in this frame (the window's wait), nothing has changed since.
    askedSignature_ = signature;
    askedFrame_ = frame_;
    askedLooksFresh_ = false;
}

bool World::NeedsRedraw() const {
    if (dirty_) return true;
    // Walking the tree and laying out text costs time, so the answer is worked out once per frame
    // and kept. Draw takes the same list over instead of collecting again.
    if (askedFrame_ != frame_) {
        askedSignature_ = CollectLooks(askedLooks_);
        askedFrame_ = frame_;
        askedLooksFresh_ = true;
    }
    return askedSignature_ != drawnSignature_;
}

std::optional<Rect> World::RedrawArea() const {
    // An empty result means that the whole canvas has to be drawn.
    if (dirty_ || drawnBy_ == nullptr) return std::nullopt;
    std::vector<DrawnLook> now;
    CollectLooks(now);
    return ChangedArea(now);
}

namespace {

// FNV-1a over the bytes of each value, in order.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    // Takes the value's raw bytes, so it suits plain numbers, enums and pointers. Types with
    // padding or memory of their own need an overload as below; a string's raw bytes would hold
    // its address and not its text.
    template <class T> void Add(const T& v) { Bytes(&v, sizeof(v)); }
    void Add(const std::string& s) {
        // The length goes in first, so that "ab" followed by "c" differs from "a" followed by
        // "bc".
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    void Add(Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
};

}  // namespace

uint64_t World::VisualSignature() const {
    // A list of its own, so that asking for the signature does not disturb the looks NeedsRedraw
    // and Draw share.
    std::vector<DrawnLook> looks;
    return CollectLooks(looks);
}

namespace {

// Canvas pixels per local unit of an object.
float UnitOf(const Object& object) { return std::fabs(object.WorldScale().y) * PIXELS_PER_UNIT; }

// Slack around each changed area: edges that fall between output pixels, text that rasterises a
// little outside the line it was measured on.
constexpr float AREA_SLACK = 3.0f;

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing. Otherwise a fresh Rect would pull each union towards the
    // canvas origin.
    if (a.w <= 0.0f || a.h <= 0.0f) return b;
    if (b.w <= 0.0f || b.h <= 0.0f) return a;
    const float x0 = std::fmin(a.x, b.x), y0 = std::fmin(a.y, b.y);
    const float x1 = std::fmax(a.x + a.w, b.x + b.w), y1 = std::fmax(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

uint64_t World::CollectLooks(std::vector<DrawnLook>& out) const {
    out.clear();
    // What is drawn over everything: the background and the focus ring. A change to either
    // redraws the whole frame (the first look has no object and stands for both).
    Digest d;
    d.Add(background);
    const Object* focused = focus_.Focused();
    d.Add(focused);
    if (focused != nullptr) {
        const Rect r = CanvasRect(*focused);
        d.Add(r.x);
        d.Add(r.y);
        d.Add(r.w);
        d.Add(r.h);
    }
    out.push_back({nullptr, d.h, {}});
    for (Object* root : Roots()) CollectLooks(out, *root, 1.0f, nullptr);
    Digest all;
    for (const DrawnLook& look : out) {
        // The object's address counts along with its look, so two identical-looking objects that
        // change places alter the signature.
        all.Add(look.object);
        all.Add(look.look);
    }
    return all.h;
}

void World::CollectLooks(std::vector<DrawnLook>& out, const Object& object, float parentOpacity, const Rect* clip) const {
    // Mirrors DrawObject's culling: what is not drawn does not count.
    if (object.removed_ || !object.active_) return;
    const float opacity = parentOpacity * object.opacity;
    if (opacity <= 0.001f) return;
    const Rect rect = CanvasRect(object);
    Digest d;
    d.Add(opacity);
    d.Add(rect.x);
    d.Add(rect.y);
    d.Add(rect.w);
    d.Add(rect.h);
    // A clip that moves changes what is visible of the object even when the object itself stays
    // put, so it is part of the look.
    if (clip != nullptr) {
        d.Add(clip->x);
        d.Add(clip->y);
        d.Add(clip->w);
        d.Add(clip->h);
    }
    Rect area;
    const float unit = UnitOf(object);
    for (const auto& c : object.components_) {
        if (c->removed_) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            d.Add(image);
            d.Add(image->picture);
            d.Add(image->color);
            d.Add(image->preserveAspect);
            d.Add(unit);  // the rims of a nine-sliced picture
            area = Union(area, rect);
        } else if (auto* label = dynamic_cast<const Label*>(c.get())) {
            d.Add(label);
            d.Add(label->text);
            d.Add(label->font);
            d.Add(label->fontSize);
            d.Add(label->color);
            d.Add(label->alignment);
            d.Add(label->wrap);
            d.Add(label->bestFit);
            d.Add(label->lineSpacing);
            // The fields above are already in the digest, so a label whose text becomes empty
            // still counts as changed. It just covers no area.
            if (label->text.empty() || !label->font || unit <= 0.0f) continue;
            // The size it is drawn at also depends on the other labels of its block.
            const TextLayout layout = LabelLayout(*label);
            d.Add(layout.fontSize);
            const float lineHeight = layout.lines.empty() ? 0.0f : layout.height / static_cast<float>(layout.lines.size());
            Rect lines;
            for (const TextLine& line : layout.lines) {
                // Line offsets are in canvas pixels from the rectangle's upper left corner. Text
                // that does not fit may reach outside the rectangle, so the lines are measured
                // themselves.
                lines = Union(lines, {rect.x + line.offset.x, rect.y + line.offset.y, line.width, lineHeight});
            }
            // Glyphs reach a little past the line they were measured on.
            const float reach = static_cast<float>(layout.fontSize) * 0.3f;
            // With a font size of 30 the reach is 9 pixels on each side. The label's own rectangle
            // is included as well.
            area = Union(area, Union(rect, {lines.x - reach, lines.y - reach, lines.w + 2.0f * reach, lines.h + 2.0f * reach}));
        } else if (dynamic_cast<const Mask*>(c.get())) {
            d.Add(c.get());
        }
    }
    d.Add(object.children_.size());
    // Clipped before the slack is added, so the area may extend past the mask by the slack alone.
    if (clip != nullptr) area = area.Intersect(*clip);
    if (area.w > 0.0f && area.h > 0.0f) {
        // An area at (10, 20) of 100 by 50 becomes (7, 17) of 106 by 56. Empty areas stay empty,
        // so objects that show nothing do not enlarge the redraw.
        area = {area.x - AREA_SLACK, area.y - AREA_SLACK, area.w + 2.0f * AREA_SLACK, area.h + 2.0f * AREA_SLACK};
    }
    out.push_back({&object, d.h, area});
    const bool masked = object.GetComponent<Mask>() != nullptr;
    // Nested masks narrow each other. The result lives in this call, which outlasts the recursion
    // below, so handing its address to the children is valid.
    const Rect inner = masked ? (clip != nullptr ? clip->Intersect(rect) : rect) : Rect{};
    const Rect* childClip = masked ? &inner : clip;
    for (const auto& child : object.children_) CollectLooks(out, *child, opacity, childClip);
}

std::optional<Rect> World::ChangedArea(const std::vector<DrawnLook>& now) const {
    const std::vector<DrawnLook>& before = drawnLooks_;
    // Something came, went or changed places, or the background or the focus ring changed.
    if (now.size() != before.size() || now.empty() || now[0].look != before[0].look) return std::nullopt;
    Rect area;
    for (size_t i = 1; i < now.size(); ++i) {
        if (now[i].object != before[i].object) return std::nullopt;
        if (now[i].look == before[i].look) continue;
        // Both places count: the new one to paint the object, and the old one to paint over where
        // it was.
        area = Union(area, Union(now[i].area, before[i].area));
    }
    area = area.Intersect({0.0f, 0.0f, canvasSize_.x, canvasSize_.y});
    // Beyond this share of the canvas a partial frame is not worth its trouble. If no look
    // differs, the result is an empty area, which is not the same as no result.
    if (area.w * area.h > PARTIAL_REDRAW_MOST * canvasSize_.x * canvasSize_.y) return std::nullopt;
    return area;
}

namespace {

TextLayoutRequest RequestOf(const Label& label, float unit) {
    TextLayoutRequest request;
    request.text = label.text;
    request.font = label.font;
    request.box = {label.GetObject().size.x * unit, label.GetObject().size.y * unit};
    // Rounded to whole canvas pixels and kept at 1 or more: 25 units at 1.5 pixels per unit are
    // 37.5, which gives 38.
    request.fontSize = std::max(1, static_cast<int>(std::lround(label.fontSize * unit)));
    request.wrap = label.wrap;
    request.bestFit = label.bestFit;
    request.balance = label.balance;
    request.lineSpacing = label.lineSpacing;
    request.alignment = static_cast<int>(label.alignment);
    if (label.GetObject().Mirrored()) {
        // Right to left, a text's start is its right edge: left and right alignments swap.
        const int column = request.alignment % 3;
        if (column != 1) request.alignment += column == 0 ? 2 : -2;
    }
    return request;
}

const TextLayout& Cached(Label::LayoutCache& cache, const TextLayoutRequest& request, TextMeasurer& measurer) {
    // Compares the whole request, so a change in text, box or size renews the layout with no need
    // to clear the cache. The returned reference holds until the same cache is asked for something
    // else.
    if (!cache.valid || !(cache.key == request)) {
        cache.layout = LayOutText(request, measurer);
        cache.key = request;
        cache.valid = true;
    }
    return cache.layout;
}

}  // namespace

TextLayout World::LabelLayout(const Label& label) const {
    const float unit = UnitOf(label.GetObject());
    if (label.text.empty() || !label.font || unit <= 0.0f) return {};
    TextLayoutRequest request = RequestOf(label, unit);
    if (label.block && label.bestFit && label.block->members.size() > 1) {
        // The block's size: the smallest share of its asked size any member needs to fit.
        float share = 1.0f;
        for (const Label* member : label.block->members) {
            const float memberUnit = UnitOf(member->GetObject());
            // Members that show nothing put no limit on the others.
            if (member->text.empty() || !member->font || memberUnit <= 0.0f) continue;
            const TextLayoutRequest own = RequestOf(*member, memberUnit);
            // Each member's own fit has a cache apart from drawn_. The two requests differ in
            // size, and in a single cache they would push each other out on each call.
            const TextLayout& fit = Cached(member->ownFit_, own, Measurer());
            share = std::min(share, static_cast<float>(fit.fontSize) / static_cast<float>(own.fontSize));
        }
        const int floor = FitFloor(request.fontSize);
        // If one label asks for 40 and fits at 30, the share is 0.75, and a label asking for 20 is
        // set at 15. The small addition keeps a product such as 14.9999 from being cut down to 14.
        request.fontSize = std::max(1, static_cast<int>(std::floor(request.fontSize * share + 0.01f)));
        // The floor comes from the size first asked for, but it must not lie above the shared
        // size, or this label could not be drawn as small as its block.
        request.minFontSize = std::min(floor, request.fontSize);
    }
    return Cached(label.drawn_, request, Measurer());
}

void World::DrawObject(Renderer& renderer, const Object& object, float parentOpacity) {
    if (object.removed_ || !object.active_) return;
    // Opacity multiplies down the tree: half inside half gives a quarter. A nearly invisible
    // object takes its whole branch with it, and CollectLooks has to use the same limit.
    const float opacity = parentOpacity * object.opacity;
    if (opacity <= 0.001f) return;
    const Rect rect = CanvasRect(object);
    const Vec3 ws = object.WorldScale();
    const float unit = std::fabs(ws.y) * PIXELS_PER_UNIT;  // canvas pixels per local unit
    for (const auto& c : object.components_) {
        if (c->removed_) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            Color tint = image->color;
            tint.a *= opacity;
            if (rect.w <= 0.0f || rect.h <= 0.0f || tint.a <= 0.001f) continue;
            if (image->picture) {
                Rect dst = rect;
                if (image->preserveAspect && image->picture->Width() > 0 && image->picture->Height() > 0) {
                    const float pa = static_cast<float>(image->picture->Width()) / image->picture->Height();
                    // A 200 by 100 picture has the shape 2. In a 300 by 100 rectangle, shape 3, it
                    // is drawn 200 wide and moved in by 50; in a 100 by 100 one it is drawn 50
                    // high and moved down by 25.
                    if (rect.w / rect.h > pa) {
                        dst.w = rect.h * pa;
                        dst.x = rect.x + (rect.w - dst.w) * 0.5f;
                    } else {
                        dst.h = rect.w / pa;
                        dst.y = rect.y + (rect.h - dst.h) * 0.5f;
                    }
                }
                if (image->directional && object.Mirrored()) {
                    renderer.DrawPictureMirrored(*image->picture, dst, tint);
                } else {
                    renderer.DrawPicture(*image->picture, dst, tint, unit);
                }
            } else {
                renderer.DrawRect(rect, tint);
            }
        } else if (auto* label = dynamic_cast<const Label*>(c.get())) {
            if (label->text.empty() || !label->font || unit <= 0.0f) continue;
            Color color = label->color;
            color.a *= opacity;
            if (color.a <= 0.001f) continue;
            // The same layout that CollectLooks measured, usually straight from the label's cache,
            // so the area redrawn matches the text painted.
            const TextLayout layout = LabelLayout(*label);
            for (const TextLine& line : layout.lines) {
                renderer.DrawText(*label->font, layout.fontSize, line.text, {rect.x + line.offset.x, rect.y + line.offset.y},
                                  color);
            }
        }
    }
    const bool masked = object.GetComponent<Mask>() != nullptr;
    // Set after the object's own graphics, so the mask limits the children and not the object that
    // carries it. The early returns lie above this point, so each push meets its pop.
    if (masked) renderer.PushClip(rect);
    for (const auto& child : object.children_) DrawObject(renderer, *child, opacity);
    if (masked) renderer.PopClip();
}

}  // namespace engine
