// Objects of a scene and the components attached to them.
// An object owns its children and its components; the world owns the root objects.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class Object;
class Routine;

// A weak reference to a component or object: empty once its target has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined below, after Component and Object
    T* Get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
private:
    T* target_ = nullptr;
    std::weak_ptr<void> alive_;
};

// Something attached to an object that the engine calls back:
//   Created   once, when the object goes live (before any Started of the same batch),
//   Started   once, before the first frame in which the object is active,
//   Update    every frame while the object is active in the hierarchy,
//   Removed   once, when the object is removed (at the end of the frame).
// and on events: FocusChanged, CanvasResized.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    World& GetWorld() const;
    bool IsRemoved() const { return removed_; }

    // Starts a timed routine owned by this component: its first step runs now, the rest between
    // frames. It ends early when this component is removed.
    void StartRoutine(Routine routine);
    // Ends every routine of this component.
    void StopAllRoutines();

    virtual void Created() {}
    virtual void Started() {}
    virtual void Update() {}
    // Every frame after the routines: layouts and animations settle the looks here.
    virtual void LateUpdate() {}
    virtual void Removed() {}
    // The window gained or lost focus (or was minimised / restored).
    virtual void FocusChanged(bool hasFocus) {}
    // The canvas took a new size (the window was resized, the phone turned): every live component,
    // active or not, hears it once, parents before children, before the next frame's input.
    virtual void CanvasResized(Vec2 size) {}

protected:
    Component() = default;

private:
    friend class Object;
    friend class World;
    template <class T> friend class Ref;
    Object* object_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool created_ = false;
    bool started_ = false;
    bool removed_ = false;
};

class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return *world_; }

    // Hierarchy.
    Object* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object* Child(int index) const;
    std::vector<Object*> Children() const;
    // Creates an empty child object, the last child of this one.
    Object* CreateChild(std::string name);
    // Moves this object under another parent (null: to the scene's roots), as its last child
    // or at the given index. Keeps the local position and scale.
    void SetParent(Object* parent, int index = -1);
    int SiblingIndex() const;
    // The first descendant (depth first, this object excluded) with this name, or null.
    Object* FindChild(const std::string& name) const;

    // Activity. An object is active in the hierarchy when it and all its ancestors are active.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform, relative to the parent. UI objects under a canvas use canvas pixels.
    Vec3 localPosition;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Vec2 size;             // width and height in local units, centred on the position
    float opacity = 1.0f;  // multiplies down the hierarchy (fades)
    int sortOrder = 0;     // roots draw in ascending order; equal orders keep creation order

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    // Right to left (World::RightToLeft): every local x is taken mirrored, so that a whole screen
    // mirrors about the canvas centre while its pictures and texts stay as they are. An object
    // that keeps its direction is itself placed mirrored, but what lies inside it is not (a
    // painting the player pans). Mirrored(): the world runs right to left and neither this object
    // nor an ancestor keeps its direction, so its children, text alignment and slider run mirrored.
    bool keepsDirection = false;
    bool Mirrored() const;
    Vec3 WorldScale() const;
    float EffectiveOpacity() const;

    // Removal at the end of the frame (or later), with all children and components.
    void Remove();
    void RemoveAfter(double seconds);
    bool IsRemoved() const { return removed_; }

    // Survives scene loads (only root objects can).
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return keepAcrossScenes_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The nearest component of the type on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    template <class T> friend class Ref;
    Object(World* world, std::string name);
    void AttachComponent(Component* component);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* world_ = nullptr;
    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool active_ = true;
    bool removed_ = false;
    bool live_ = false;  // created callbacks have run (the object is part of a running scene)
    bool keepAcrossScenes_ = false;
    uint64_t serial_ = 0;
};

// ---- templates ----

template <class T>
Ref<T>::Ref(T* target) : target_(target) {
    if (target) alive_ = target->life_;
}

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = owned.get();
    components_.push_back(std::move(owned));
    AttachComponent(raw);
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->removed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (removed_) return;
    if (!includeInactive && !active_) return;
    for (const auto& c : components_) {
        if (c->removed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
