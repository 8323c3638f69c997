// Keyboard and gamepad focus: which controls can hold it, reading-order moves, presses, shortcuts,
// the viewer's arrow panning, and the ring.
#include "engine/focus.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr float MIN_OPACITY = 0.01f;
// The ring: a bright band with a dark edge on both sides, a little outside the control, with
// its corners (round around a round button). Cyan: apart from every gold, red, cream, brown and
// card blue of the game, and the dark edges keep it clear of light and dark grounds alike.
constexpr float RING_GAP = 6.0f;
constexpr float RING_WIDTH = 12.0f;
constexpr float RING_EDGE = 5.0f;
const Color RING_COLOR = Color::Hex(0x3DE6FF);
const Color RING_EDGE_COLOR = Color::Hex(0x061024, 0.92f);

bool IsMove(NavAction a) {
    return a == NavAction::Up || a == NavAction::Down || a == NavAction::Left || a == NavAction::Right ||
           a == NavAction::Next || a == NavAction::Previous;
}

// The row of a rounded rectangle at height y, as [x0, x1); false above or below it.
bool RowSpan(const Rect& r, float radius, float y, float& x0, float& x1) {
    if (y < r.y || y >= r.y + r.h) return false;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const float top = r.y + radius, bottom = r.y + r.h - radius;
    const float dy = y < top ? top - y : (y > bottom ? y - bottom : 0.0f);
    const float inset = dy > 0.0f ? radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy)) : 0.0f;
    x0 = r.x + inset;
    x1 = r.x + r.w - inset;
    return x1 > x0;
}

// The band between the outline of outer and that of inner (rounded rectangles, inner inside outer),
// as rows of one canvas pixel; rows alike are drawn as one rectangle.
void Band(Renderer& renderer, const Rect& outer, float outerRadius, const Rect& inner, float innerRadius, Color color) {
    struct Spans {
        float a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        bool split = false;
        bool operator==(const Spans&) const = default;
    };
    auto spansAt = [&](float y, Spans& s) {
        if (!RowSpan(outer, outerRadius, y, s.a0, s.a1)) return false;
        float i0 = 0, i1 = 0;
        s.split = RowSpan(inner, innerRadius, y, i0, i1);
        if (s.split) {
            s.b0 = i1;
            s.b1 = s.a1;
            s.a1 = i0;
        }
        return true;
    };
    auto draw = [&](const Spans& s, float y, float h) {
        renderer.DrawRect({s.a0, y, s.a1 - s.a0, h}, color);
        if (s.split) renderer.DrawRect({s.b0, y, s.b1 - s.b0, h}, color);
    };
    const float end = outer.y + outer.h;
    Spans run;
    float runY = outer.y;
    bool open = false;
    for (float y = outer.y; y < end; y += 1.0f) {
        const float h = std::min(1.0f, end - y);
        Spans s;
        if (!spansAt(y + h * 0.5f, s)) continue;
        if (open && s == run) continue;
        if (open) draw(run, runY, y - runY);
        run = s;
        runY = y;
        open = true;
    }
    if (open) draw(run, runY, end - runY);
}

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.w + 2.0f * by, r.h + 2.0f * by}; }

void CollectControls(Object& object, std::vector<Object*>& out) {
    if (object.IsRemoved() || !object.ActiveSelf()) return;
    const Button* b = object.GetComponent<Button>();
    const Slider* s = object.GetComponent<Slider>();
    if ((b && !b->IsRemoved()) || (s && !s->IsRemoved())) out.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectControls(*object.Child(i), out);
}

}  // namespace

bool Focus::Reachable(const Object& object) const {
    if (object.IsRemoved() || !object.ActiveInHierarchy() || object.EffectiveOpacity() <= MIN_OPACITY) return false;
    const Rect r = world_.CanvasRect(object);
    if (r.w <= 0.0f || r.h <= 0.0f) return false;
    const Rect canvas{0.0f, 0.0f, world_.CanvasSize().x, world_.CanvasSize().y};
    // A tap at the centre (or, when an icon of another control sits there, near it) must reach it.
    static constexpr float PROBES[][2] = {{0.5f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}, {0.3f, 0.5f}, {0.7f, 0.5f}};
    for (const auto& p : PROBES) {
        const Vec2 point{r.x + r.w * p[0], r.y + r.h * p[1]};
        if (!canvas.Contains(point)) continue;
        const Object* hit = world_.HitTest(point);
        if (!hit) continue;
        const Object* owner = hit;
        while (owner && !owner->GetComponent<Button>() && !owner->GetComponent<Slider>()) owner = owner->Parent();
        if (owner == &object) return true;
    }
    return false;
}

std::vector<Object*> Focus::Candidates() const {
    std::vector<Object*> controls;
    for (Object* root : world_.Roots()) CollectControls(*root, controls);
    std::vector<Object*> reachable;
    for (Object* o : controls) {
        if (Reachable(*o)) reachable.push_back(o);
    }
    std::vector<Object*> ordered;
    for (const Row& row : Rows(reachable)) ordered.insert(ordered.end(), row.items.begin(), row.items.end());
    return ordered;
}

std::vector<Focus::Row> Focus::Rows(const std::vector<Object*>& candidates) const {
    struct Placed {
        Object* object;
        Rect rect;
    };
    std::vector<Placed> placed;
    for (Object* o : candidates) placed.push_back({o, world_.CanvasRect(*o)});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.Center().y < b.rect.Center().y; });
    // A control joins the row when its centre lies within the height of the row's first control.
    std::vector<std::vector<Placed>> rows;
    for (const Placed& p : placed) {
        if (!rows.empty()) {
            const Rect& first = rows.back().front().rect;
            const float cy = p.rect.Center().y;
            if (cy >= first.y && cy <= first.y + first.h) {
                rows.back().push_back(p);
                continue;
            }
        }
        rows.push_back({p});
    }
    std::vector<Row> out;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const Placed& a, const Placed& b) { return a.rect.Center().x < b.rect.Center().x; });
        Row r;
        for (const Placed& p : row) r.items.push_back(p.object);
        out.push_back(std::move(r));
    }
    return out;
}

Object* Focus::Focused() const {
    if (!visible_) return nullptr;
    return focused_.Get();
}

void Focus::Set(Object* object) {
    focused_ = Ref<Object>(object);
    byDefault_ = false;
    seekUntil_ = -1.0;
    world_.SetNeedsRedraw();
}

void Focus::SceneChanged() {
    focused_ = nullptr;
    byDefault_ = false;
    covered_.clear();
    seekUntil_ = -1.0;
}

Object* Focus::DefaultChoice(const std::vector<Object*>& candidates) const {
    for (Object* o : candidates) {
        const Button* b = o->GetComponent<Button>();
        if (b && b->focusFirst) return o;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

namespace {
// The shown children of a grid, in order (a turned page's old tiles are already removed).
std::vector<Object*> GridCells(Object& grid) {
    std::vector<Object*> cells;
    for (int i = 0; i < grid.ChildCount(); ++i) {
        Object* c = grid.Child(i);
        if (!c->IsRemoved() && c->ActiveSelf()) cells.push_back(c);
    }
    return cells;
}
}  // namespace

Object* Focus::SeekTarget() const {
    Object* grid = seekGrid_.Get();
    if (!grid || world_.Time() >= seekUntil_) return nullptr;
    const std::vector<Object*> cells = GridCells(*grid);
    if (seekIndex_ < 0 || seekIndex_ >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(seekIndex_)];
}

void Focus::SeekCell(Object* cell) {
    Object* grid = cell ? cell->Parent() : nullptr;
    seekGrid_ = Ref<Object>(grid);
    seekIndex_ = -1;
    if (!grid) return;
    const std::vector<Object*> cells = GridCells(*grid);
    const auto it = std::find(cells.begin(), cells.end(), cell);
    if (it == cells.end()) return;
    seekIndex_ = static_cast<int>(it - cells.begin());
    seekUntil_ = world_.Time() + SEEK_SECONDS;
}

Object* Focus::Uncovered(const std::vector<Object*>& candidates) {
    // Controls that went away with their dialog (or for good) are forgotten on the way.
    while (!covered_.empty()) {
        Object* back = covered_.back().Get();
        if (!back || back->IsRemoved() || !back->ActiveInHierarchy()) {
            covered_.pop_back();
            continue;
        }
        if (std::find(candidates.begin(), candidates.end(), back) == candidates.end()) return nullptr;
        covered_.pop_back();
        return back;
    }
    return nullptr;
}

Object* Focus::Validate() {
    Object* current = focused_.Get();
    if (current && Reachable(*current)) {
        // Placed by default while a screen was still coming in (a curtain opening, a dialog
        // growing): follow the default until the player moves.
        // After a page turn the page's controls slide and fade in: keep to the one nearest to
        // where the focus was until they settle.
        if (world_.Time() < seekUntil_) {
            Object* cell = SeekTarget();
            if (cell && cell != current && Reachable(*cell)) {
                current = cell;
                focused_ = Ref<Object>(current);
                world_.SetNeedsRedraw();
            }
        } else if (byDefault_) {
            const std::vector<Object*> candidates = Candidates();
            Object* better = DefaultChoice(candidates);
            // A dialog that fades out still covers what it was opened from for a moment: the
            // default stands in until the covered control shows again.
            if (Object* back = Uncovered(candidates)) {
                better = back;
                byDefault_ = false;
            }
            if (better && better != current) {
                current = better;
                focused_ = Ref<Object>(current);
                world_.SetNeedsRedraw();
            }
        }
        return current;
    }
    // Covered (a dialog opened over it): come back to it when it shows again.
    if (current && !current->IsRemoved() && current->ActiveInHierarchy()) {
        if (std::none_of(covered_.begin(), covered_.end(), [&](const Ref<Object>& r) { return r.Get() == current; }))
            covered_.emplace_back(current);
    }
    const std::vector<Object*> candidates = Candidates();
    // The most recently covered control that shows again.
    Object* chosen = Uncovered(candidates);
    bool byDefault = false;
    // A turned page rebuilds its controls: the one at the same place.
    if (!chosen && world_.Time() < seekUntil_) {
        // The new page is still coming: wait for its cell rather than jump elsewhere.
        Object* cell = SeekTarget();
        if (!cell || !Reachable(*cell)) {
            focused_ = nullptr;
            return nullptr;
        }
        chosen = cell;
    }
    if (!chosen) {
        chosen = DefaultChoice(candidates);
        byDefault = chosen != nullptr;
    }
    byDefault_ = byDefault;
    if (chosen != current) world_.SetNeedsRedraw();
    focused_ = Ref<Object>(chosen);
    return chosen;
}

void Focus::Apply(const std::vector<NavAction>& actions, bool touched) {
    if (touched && visible_) {
        visible_ = false;
        world_.SetNeedsRedraw();
    }
    for (NavAction action : actions) {
        if (!visible_) {
            // The first key shows where the focus is; shortcuts act at once.
            visible_ = true;
            world_.SetNeedsRedraw();
            Validate();
            if (IsMove(action) || action == NavAction::Press) {
                // ... except that arrows pan a picture from the first press.
                Pan(action);
                continue;
            }
        }
        switch (action) {
            case NavAction::None: break;
            case NavAction::Press: Press(); break;
            case NavAction::PageNext:
            case NavAction::PagePrevious:
            case NavAction::Pause: Shortcut(action); break;
            default:
                if (!Pan(action)) Move(action);
                break;
        }
    }
    if (visible_) Validate();
}

bool Focus::Shortcut(NavAction action, Object* cellAfter) {
    Button* found = nullptr;
    std::vector<Object*> controls;
    for (Object* root : world_.Roots()) CollectControls(*root, controls);
    for (Object* o : controls) {
        Button* b = o->GetComponent<Button>();
        if (b && b->shortcut == action && b->IsInteractable() && Reachable(*o)) found = b;  // the topmost
    }
    if (!found) return false;
    // A page turn rebuilds the page: the focus then goes to the control where it was.
    const bool page = action == NavAction::PageNext || action == NavAction::PagePrevious;
    // Taken before the press: the press replaces the page's cells.
    if (Object* cell = cellAfter ? cellAfter : focused_.Get();
        page && cell && cell->Parent() && cell->Parent()->GetComponent<GridLayout>()) {
        SeekCell(cell);
    }
    found->Click();
    world_.SetNeedsRedraw();
    return true;
}

bool Focus::Pan(NavAction action) {
    Vec2 view{0.0f, 0.0f};
    switch (action) {
        case NavAction::Up: view = {0.0f, -1.0f}; break;
        case NavAction::Down: view = {0.0f, 1.0f}; break;
        case NavAction::Left: view = {-1.0f, 0.0f}; break;
        case NavAction::Right: view = {1.0f, 0.0f}; break;
        default: return false;
    }
    ArrowPan* target = nullptr;
    for (ArrowPan* p : world_.FindObjectsOfType<ArrowPan>()) {
        const Object& o = p->GetObject();
        if (!p->IsRemoved() && o.ActiveInHierarchy() && o.EffectiveOpacity() > MIN_OPACITY) target = p;
    }
    if (!target) return false;
    // The view moves the way the arrow points: the picture the other way.
    Object& picture = target->GetObject();
    const Vec2 canvas = WorldToCanvas(picture.WorldPosition(), world_.CanvasSize());
    Vec3 moved = CanvasToWorld({canvas.x - view.x * PAN_STEP, canvas.y - view.y * PAN_STEP}, world_.CanvasSize());
    moved.z = picture.WorldPosition().z;
    picture.SetWorldPosition(moved);
    world_.SetNeedsRedraw();
    return true;
}

void Focus::Move(NavAction action) {
    Object* current = Validate();
    if (!current) return;
    byDefault_ = false;
    seekUntil_ = -1.0;
    if (Slider* s = current->GetComponent<Slider>(); s && (action == NavAction::Left || action == NavAction::Right)) {
        if (s->IsInteractable()) {
            const float step = SLIDER_STEP * (s->maxValue - s->minValue);
            s->SetValue(s->Value() + (action == NavAction::Right ? step : -step));
            world_.SetNeedsRedraw();
        }
        return;
    }
    const std::vector<Object*> candidates = Candidates();
    std::vector<Row> rows;
    {
        std::vector<Object*> all = candidates;
        rows = Rows(all);
    }
    size_t r = 0, i = 0;
    bool found = false;
    for (size_t a = 0; a < rows.size() && !found; ++a) {
        for (size_t b = 0; b < rows[a].items.size(); ++b) {
            if (rows[a].items[b] == current) {
                r = a;
                i = b;
                found = true;
                break;
            }
        }
    }
    if (!found) return;
    Object* next = current;
    const std::vector<Object*>& row = rows[r].items;
    // Left and Right turn the page at the ends of a row of a grid (the level select's tiles).
    const bool inGrid = current->Parent() && current->Parent()->GetComponent<GridLayout>();
    // Pages follow the reading direction: right to left, the next page lies to the left.
    const bool mirrored = inGrid && current->Parent()->Mirrored();
    const NavAction rightPage = mirrored ? NavAction::PagePrevious : NavAction::PageNext;
    const NavAction leftPage = mirrored ? NavAction::PageNext : NavAction::PagePrevious;
    switch (action) {
        case NavAction::Right:
            if (i + 1 < row.size()) {
                next = row[i + 1];
            } else {
                // At the end of a row a paged screen turns the page; others wrap around the row.
                if (inGrid && Shortcut(rightPage, row.front())) return;
                next = row.front();
            }
            break;
        case NavAction::Left:
            if (i > 0) {
                next = row[i - 1];
            } else {
                if (inGrid && Shortcut(leftPage, row.back())) return;
                next = row.back();
            }
            break;
        case NavAction::Up:
        case NavAction::Down: {
            if (rows.size() < 2) break;
            const size_t target = action == NavAction::Down ? (r + 1) % rows.size() : (r + rows.size() - 1) % rows.size();
            const float x = world_.CanvasRect(*current).Center().x;
            next = rows[target].items.front();
            for (Object* o : rows[target].items) {
                if (std::fabs(world_.CanvasRect(*o).Center().x - x) < std::fabs(world_.CanvasRect(*next).Center().x - x))
                    next = o;
            }
            break;
        }
        case NavAction::Next:
        case NavAction::Previous: {
            const auto it = std::find(candidates.begin(), candidates.end(), current);
            const size_t at = static_cast<size_t>(it - candidates.begin());
            const size_t n = candidates.size();
            next = candidates[action == NavAction::Next ? (at + 1) % n : (at + n - 1) % n];
            break;
        }
        default: break;
    }
    if (next != current) Set(next);
}

void Focus::Press() {
    Object* current = Validate();
    if (!current) return;
    byDefault_ = false;
    if (Button* b = current->GetComponent<Button>(); b && b->IsInteractable()) {
        b->Click();
        world_.SetNeedsRedraw();
    }
}

float Focus::RingRadius(const Object& object, const Rect& rect) const {
    if (object.GetComponent<Slider>() != nullptr) return std::min(rect.w, rect.h) * 0.5f;  // a pill
    const Button* b = object.GetComponent<Button>();
    if (b == nullptr) return 0.0f;
    const float unit = std::fabs(object.WorldScale().y) * PIXELS_PER_UNIT;
    return std::min(b->cornerRadius * unit, std::min(rect.w, rect.h) * 0.5f);
}

void Focus::Draw(Renderer& renderer) const {
    Object* o = Focused();
    if (!o || o->IsRemoved() || !o->ActiveInHierarchy()) return;
    const Button* b = o->GetComponent<Button>();
    const Slider* s = o->GetComponent<Slider>();
    const bool enabled = (b && b->IsInteractable()) || (s && s->IsInteractable());
    // A disabled control (a locked tile, a found pair) keeps a ring as clear as any: only its
    // band is a shade darker, so that the player still sees where the focus is.
    Color band = RING_COLOR;
    if (!enabled) band = Color::Hex(0x22A8C0);
    const Rect control = world_.CanvasRect(*o);
    const Rect inner = Grow(control, RING_GAP);
    const float radius = RingRadius(*o, control) + RING_GAP;
    const Rect bandOuter = Grow(inner, RING_WIDTH), ringOuter = Grow(bandOuter, RING_EDGE);
    const Rect innerEdge = Grow(inner, -RING_EDGE);
    Band(renderer, ringOuter, radius + RING_WIDTH + RING_EDGE, bandOuter, radius + RING_WIDTH, RING_EDGE_COLOR);
    Band(renderer, bandOuter, radius + RING_WIDTH, inner, radius, band);
    Band(renderer, inner, radius, innerEdge, std::max(0.0f, radius - RING_EDGE), RING_EDGE_COLOR);
}

}  // namespace engine
