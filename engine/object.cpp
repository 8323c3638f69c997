// Objects and components: hierarchy, activity, transform and the deferred removal.
#include "engine/object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

// Keeps the object tree and derives world-space values from it. Parents own their children, while
// the pointers to the parent and the world are plain back references. Position, scale, opacity,
// activity and mirroring are worked out by walking up the ancestors on each call, with nothing
// cached. Changes that matter to a running scene, such as new children, attached components,
// activity switches and removals, are passed to the world, which also runs the routines.
World& Component::GetWorld() const { return object_->GetWorld(); }

void Component::StartRoutine(Routine routine) {
    // A component has no object until AttachComponent runs, so a routine started in its
    // constructor is dropped.
    if (removed_ || !object_) return;
    object_->GetWorld().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (object_) object_->GetWorld().StopRoutines(*this);
}

Object::Object(World* world, std::string name) : world_(world), name_(std::move(name)) {
    serial_ = world_->NextSerial();
}

// Members are destroyed in reverse order of declaration: life_ goes first, which empties any Ref
// to this object, then the components, then the children.
Object::~Object() = default;

Object* Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// The copy lets callers add or move children while looping; the pointers carry no ownership.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

Object* Object::CreateChild(std::string name) {
    auto child = std::unique_ptr<Object>(new Object(world_, std::move(name)));
    Object* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Announced only after the child is linked and owned, so the world finds it in its place in
    // the tree.
    if (live_) world_->ObjectWentLive(*raw);
    return raw;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    for (int i = 0; i < parent_->ChildCount(); ++i) {
        if (parent_->children_[static_cast<size_t>(i)].get() == this) return i;
    }
    return 0;
}

void Object::SetParent(Object* parent, int index) {
    if (parent == this) return;
    // Going under a descendant would make a loop of owners cut off from the tree, and the walks up
    // the parents would never end.
    for (Object* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log("SetParent refused: " + name_ + " cannot go under its own descendant");
            return;
        }
    }
    if (!parent_) {
        Log("SetParent refused: root objects stay roots (" + name_ + ")");
        return;
    }
    std::unique_ptr<Object> self;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase, which would otherwise destroy this very
            // object.
            self = std::move(*it);
            siblings.erase(it);
            break;
        }
    }
    if (!parent) {
        Log("SetParent: moving " + name_ + " to the roots is not supported; kept under its parent");
        siblings.push_back(std::move(self));
        return;
    }
    parent_ = parent;
    auto& target = parent->children_;
    // The index counts after this object has left its old place: in A, B, C, moving A to index 1
    // under the same parent gives B, A, C. An index out of range appends.
    if (index < 0 || index > static_cast<int>(target.size())) {
        target.push_back(std::move(self));
    } else {
        target.insert(target.begin() + index, std::move(self));
    }
    world_->SetNeedsRedraw();
}

Object* Object::FindChild(const std::string& name) const {
    for (const auto& c : children_) {
        // Skips the whole subtree of a removed child. Inactive objects are still found.
        if (c->removed_) continue;
        if (c->name_ == name) return c.get();
        if (Object* found = c->FindChild(name)) return found;
    }
    return nullptr;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

// Changes only this object's own flag; descendants keep theirs and follow through
// ActiveInHierarchy.
void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    world_->SetNeedsRedraw();
    if (live_) world_->ActivityChanged(*this);
}

bool Object::Mirrored() const {
    if (!world_->RightToLeft()) return false;
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o->keepsDirection) return false;
    }
    return true;
}

Vec3 Object::WorldPosition() const {
    // Whether this object's local x is taken mirrored: its parent's insides run right to left.
    const bool mirrored = parent_ ? parent_->Mirrored() : world_->RightToLeft();
    const float x = mirrored ? -localPosition.x : localPosition.x;
    if (!parent_) return {x, localPosition.y, localPosition.z};
    const Vec3 pp = parent_->WorldPosition();
    const Vec3 ps = parent_->WorldScale();
    // With the parent at x 2 and scale 0.5, a local x of 3 gives 2 + 1.5 = 3.5, or 2 - 1.5 = 0.5
    // when mirrored.
    return {pp.x + x * ps.x, pp.y + localPosition.y * ps.y, pp.z + localPosition.z * ps.z};
}

void Object::SetWorldPosition(Vec3 position) {
    const bool mirrored = parent_ ? parent_->Mirrored() : world_->RightToLeft();
    if (!parent_) {
        localPosition = position;
    } else {
        const Vec3 pp = parent_->WorldPosition();
        const Vec3 ps = parent_->WorldScale();
        // A parent scale of zero cannot be inverted, so that axis gets local 0 instead of infinity
        // or NaN.
        auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localPosition = {div(position.x - pp.x, ps.x), div(position.y - pp.y, ps.y), div(position.z - pp.z, ps.z)};
    }
    // Undoes the flip WorldPosition applies: for world x 0.5 under that same parent, (0.5 - 2) /
    // 0.5 = -3 is stored as 3.
    if (mirrored) localPosition.x = -localPosition.x;
}

Vec3 Object::WorldScale() const {
    Vec3 s = localScale;
    for (const Object* o = parent_; o; o = o->parent_) {
        s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
    }
    return s;
}

float Object::EffectiveOpacity() const {
    float a = 1.0f;
    for (const Object* o = this; o; o = o->parent_) a *= o->opacity;
    return a;
}

void Object::Remove() {
    if (removed_) return;
    world_->QueueRemoval(*this, -1.0);
}

void Object::RemoveAfter(double seconds) {
    if (removed_) return;
    // A negative delay counts as zero, so the due time is never earlier than the current time.
    world_->QueueRemoval(*this, world_->Time() + std::max(0.0, seconds));
}

void Object::KeepAcrossScenes() {
    if (parent_) {
        Log("KeepAcrossScenes: only root objects can survive scene loads (" + name_ + ")");
        return;
    }
    keepAcrossScenes_ = true;
}

void Object::AttachComponent(Component* component) {
    // Has to be set before the world is told, because the component reaches its world through
    // object_.
    component->object_ = this;
    world_->SetNeedsRedraw();
    if (live_) world_->ComponentAttached(*component);
}

}  // namespace engine
