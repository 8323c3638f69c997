// Scripted play for headless runs, end-to-end tests and bug reports.
#include "engine/script.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/format.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace engine {

namespace {

// The whole text must be a number: strtod stops at the first character it can't use, so "12px" is
// refused because end is not at the terminator, and "" because nothing was read. "1e999" reads as
// infinity and is refused too. On failure out keeps its value, so callers can preset a default.
bool ParseDouble(const std::string& s, double* out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// A number within [low, high] (both ends included); anything else, NaN and infinities too, is refused.
bool ParseDoubleIn(const std::string& s, double low, double high, double* out) {
    double v = 0;
    if (!ParseDouble(s, &v) || !(v >= low && v <= high)) return false;
    *out = v;
    return true;
}

// A whole number that fits a long long: "99999999999999999999" is refused, not cut to another.
bool ParseInt(const std::string& s, long long* out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but doesn't clear it on success, so an ERANGE left over from
    // an earlier call would refuse a good number here.
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str() || *end != '\0' || errno == ERANGE) return false;
    *out = v;
    return true;
}

// Both ends are included, and out is written only on success. Callers narrow the result to 32 bits
// afterwards, so the range they pass has to fit the type they cast to.
bool ParseIntIn(const std::string& s, long long low, long long high, long long* out) {
    long long v = 0;
    if (!ParseInt(s, &v) || v < low || v > high) return false;
    *out = v;
    return true;
}

// Digits only, 0 to 2^64 - 1 (strtoull alone takes "-1" as 2^64 - 1).
bool ParseSeed(const std::string& s, uint64_t* out) {
    // 2^64 - 1 has 20 digits, so longer texts are refused, leading zeros included. A 20-digit text
    // can still be too large, such as "99999999999999999999"; the ERANGE check below catches that.
    if (s.empty() || s.size() > 20) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    *out = v;
    return true;
}

// Where a touch may be put: far off the canvas is still a place, a float beyond range is not.
constexpr double MAX_COORDINATE = 1e6;
// The longest drag or pinch gesture.
constexpr double MAX_GESTURE_SECONDS = 60.0;

// Writes a newline as \n so that a value of several lines stays on one line of the output.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

}  // namespace

// frame runs once per step with the step's length in seconds. screenshot may be empty; the
// screenshot command then reports a failure.
ScriptRunner::ScriptRunner(World& world, Frame frame, Screenshot screenshot, std::ostream& out)
    : world_(world), frame_(std::move(frame)), screenshot_(std::move(screenshot)), out_(out) {}

// Splits a line at spaces, tabs and carriage returns (so CRLF scripts work), keeping quoted parts
// together: tap "Play Button" # start gives tap and Play Button. A quote may begin inside a word:
// a"b c"d is the one token ab cd. A quote left open runs to the end of the line and still counts
// as a token.
std::vector<std::string> ScriptRunner::Tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::string current;
    // any says that a token has begun, even if it is still empty. Without it "" would vanish, and
    // a command such as store set KEY text "" would lose its value.
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Within quotes \n is a newline, and any other character after a backslash stands for
            // itself, so \" doesn't close the quote. A backslash that ends the line has nothing to
            // escape and is kept as text.
            if (c == '\\' && i + 1 < line.size()) {
                const char n = line[++i];
                current += n == 'n' ? '\n' : n;
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == '#') {
            // Leaves the loop rather than the method, so a word directly before the # is still
            // added below. Within quotes a # is ordinary text.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (any) tokens.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) tokens.push_back(current);
    return tokens;
}

// A failed line doesn't stop the run: the failures are counted and the count is returned, 0 when
// every line that ran passed.
int ScriptRunner::Run(std::istream& in) {
    std::string line;
    // Ends at "quit" and when the game itself ends (its quit dialog): no later line runs.
    while (!quit_ && !world_.QuitRequested() && std::getline(in, line)) RunLine(line);
    return failures_;
}

// Returns false so that a command can report and leave in one statement. The line number counts
// blank and comment lines too, since RunLine raises it before looking at the text, so it matches
// the line in the script.
bool ScriptRunner::Fail(const std::string& message) {
    ++failures_;
    out_ << "FAIL line " << lineNumber_ << ": " << message << "\n";
    return false;
}

// Frames run through here, so that the totals Budget compares with its limits stay right. Input
// pushed before a call is waiting when that frame runs.
void ScriptRunner::Step(double seconds) {
    ++framesRun_;
    secondsRun_ += seconds;
    frame_(seconds);
}

// Asked before a command's first step, so a refused drag, pinch, wait or frames leaves the game as
// it was instead of half played. The limits cover the whole run, not one command. Comparing with
// what is left avoids adding to the request, which could overflow.
bool ScriptRunner::Budget(long long frames, double seconds) {
    if (frames > MAX_RUN_FRAMES - framesRun_) {
        return Fail("the run would step more than " + std::to_string(MAX_RUN_FRAMES) + " frames");
    }
    if (seconds > MAX_RUN_SECONDS - secondsRun_) {
        return Fail("the run would last more than " + std::to_string(static_cast<long long>(MAX_RUN_SECONDS))
                    + " seconds of game time");
    }
    return true;
}

// Stops early once the game asks to quit.
void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !world_.QuitRequested(); ++i) Step(dt_);
}

void ScriptRunner::Wait(double seconds) {
    // The end is a time on the world's clock, not a number of steps. With dt_ at 0.02 a wait of
    // 0.05 steps 0.02, 0.02 and a last 0.01, and left starts at ceil(2.5) + 1 = 4. The 1e-9 below
    // keeps a rounding remainder from costing one more, nearly empty frame.
    const double end = world_.Time() + seconds;
    // Each step moves the clock by at least MIN_STEP (or the world's own frame cap); the count of
    // steps is bounded as well, so that a clock that does not move cannot hold the run.
    long long left = static_cast<long long>(std::ceil(seconds / std::min(dt_, World::MAX_FRAME_SECONDS))) + 1;
    while (world_.Time() + 1e-9 < end && !world_.QuitRequested() && left-- > 0) Step(std::min(dt_, end - world_.Time()));
}

namespace {

// Lists a parent before its children and the children by index. A removed object, or an inactive
// one unless those are wanted, takes its whole subtree with it; so testing ActiveSelf is enough,
// as an inactive ancestor has already ended the walk.
void CollectInDrawOrder(Object* o, bool includeInactive, std::vector<Object*>& out) {
    if (o->IsRemoved() || (!includeInactive && !o->ActiveSelf())) return;
    out.push_back(o);
    for (int i = 0; i < o->ChildCount(); ++i) CollectInDrawOrder(o->Child(i), includeInactive, out);
}

// There is at least one piece, even for an empty path, so callers may read pieces[0] unchecked.
// Empty pieces are kept: "a//b" gives "a", "" and "b".
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        pieces.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return pieces;
}

// Follows the rest of a path from an object: a number is a child index, a name the first
// descendant of that name.
Object* Follow(Object* from, const std::vector<std::string>& pieces, bool includeInactive) {
    Object* o = from;
    // Starts at 1 because the caller has already matched pieces[0] to the starting object.
    // "Panel/2/Title" goes from Panel to its third child (indexes start at 0), then to a
    // descendant named Title.
    for (size_t i = 1; i < pieces.size() && o; ++i) {
        long long index = 0;
        // A piece that reads as a whole number is taken as an index, so a child whose name is "3"
        // can't be reached by that name here. An index out of range ends the search with null.
        if (ParseInt(pieces[i], &index)) {
            o = (index >= 0 && index < o->ChildCount()) ? o->Child(static_cast<int>(index)) : nullptr;
        } else {
            o = o->FindChild(pieces[i]);
        }
        if (o && !includeInactive && !o->ActiveInHierarchy()) o = nullptr;
    }
    return o;
}

}  // namespace

// The first piece may name an object at any depth, and it is matched by name even when it is a
// number. If the rest of the path leads nowhere from the topmost match, the next one beneath it is
// tried, so a dialog on top without the wanted child doesn't hide an object further down.
Object* ScriptRunner::Resolve(const std::string& path, bool includeInactive) const {
    const std::vector<std::string> pieces = SplitPath(path);
    std::vector<Object*> all;
    for (Object* root : world_.Roots()) CollectInDrawOrder(root, includeInactive, all);
    // The topmost match first: the last one drawn is the one a player sees and touches.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->Name() != pieces[0]) continue;
        if (!includeInactive && !(*it)->ActiveInHierarchy()) continue;
        if (Object* found = Follow(*it, pieces, includeInactive)) return found;
    }
    return nullptr;
}

// For touches, which need an active object. The expect and show commands call Resolve with
// inactive objects included, so that they can report on hidden ones.
Object* ScriptRunner::Find(const std::string& name) { return Resolve(name, false); }

// Moves one finger that is already down; the caller pushes the press and the release. With dt_ at
// 0.02, 0.3 seconds make 15 moves, each followed by a frame. Counting from 1 puts the last move
// exactly on the target (t = 1), and a gesture of 0 seconds still makes one move.
void ScriptRunner::Move(int id, Vec2 from, Vec2 to, double seconds) {
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / dt_)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        world_.GetInput().PushMove(id, {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
        Step(dt_);
    }
}

// Gives a field as text, because expect compares text. A missing component reads as "0" or "", not
// as an error, and an unknown field as "?".
std::string ScriptRunner::Describe(const Object& o, const std::string& field) const {
    if (field == "active") return o.ActiveInHierarchy() ? "1" : "0";
    if (field == "pressable") {
        const Button* b = o.GetComponent<Button>();
        return b && b->IsInteractable() ? "1" : "0";
    }
    if (field == "text") {
        const Label* l = o.GetComponent<Label>();
        // A button's caption usually sits on a child, so without a label of its own the object
        // answers with one from below it, inactive ones included.
        if (!l) l = o.GetComponentInChildren<Label>(true);
        return l ? l->text : "";
    }
    if (field == "picture") {
        const Image* i = o.GetComponent<Image>();
        return i ? i->PictureName() : "";
    }
    if (field == "children") return std::to_string(o.ChildCount());
    // Where it is drawn: its centre in whole canvas pixels, its scale to two decimals.
    if (field == "x" || field == "y") {
        const Vec2 c = world_.CanvasRect(o).Center();
        return std::to_string(std::lround(field == "x" ? c.x : c.y));
    }
    // Reads the x scale alone and keeps two decimals, so an unscaled object has to be expected as
    // 1.00, not 1.
    if (field == "scale") {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", o.localScale.x);
        return text;
    }
    return "?";
}

// Each branch checks its own number of words, so a command cut short, such as store get without a
// key, falls through to the usage message at the end.
bool ScriptRunner::StoreCommand(const std::vector<std::string>& t) {
    Store& store = GameStore();
    if (t.size() >= 3 && t[1] == "get") {
        const std::string& key = t[2];
        // Asking for a missing key is an answer, not a failure; use expect store to make a run
        // fail on it.
        if (!store.HasKey(key)) {
            out_ << "store " << Quote(key) << " absent\n";
            return true;
        }
        switch (store.KindOf(key)) {
            case Store::Kind::Int: out_ << "store " << Quote(key) << " int " << store.GetInt(key) << "\n"; break;
            case Store::Kind::Float:
                out_ << "store " << Quote(key) << " float " << FormatGeneral(store.GetFloat(key)) << "\n";
                break;
            case Store::Kind::Text: out_ << "store " << Quote(key) << " text " << Quote(store.GetString(key)) << "\n"; break;
        }
        return true;
    }
    if (t.size() >= 5 && t[1] == "set") {
        const std::string& key = t[2];
        if (t[3] == "int") {
            long long v = 0;
            if (!ParseIntIn(t[4], INT32_MIN, INT32_MAX, &v)) {
                return Fail("not a 32-bit integer (-2147483648 to 2147483647): " + t[4]);
            }
            store.SetInt(key, static_cast<int32_t>(v));
        } else if (t[3] == "float") {
            double v = 0;
            // Checked as a double before the cast, since converting a value beyond the float range
            // is undefined.
            if (!ParseDoubleIn(t[4], -FLT_MAX, FLT_MAX, &v)) return Fail("not a number a float can hold: " + t[4]);
            store.SetFloat(key, static_cast<float>(v));
        } else if (t[3] == "text") {
            store.SetString(key, t[4]);
        } else {
            return Fail("store set KEY int|float|text VALUE");
        }
        return true;
    }
    if (t.size() >= 2 && t[1] == "delete" && t.size() >= 3) {
        store.DeleteKey(t[2]);
        return true;
    }
    if (t.size() >= 2 && t[1] == "dump") {
        for (const Store::Entry& e : store.Entries()) {
            out_ << "store " << Quote(e.key) << " ";
            if (e.kind == Store::Kind::Int) out_ << "int " << e.intValue;
            else if (e.kind == Store::Kind::Float) out_ << "float " << FormatGeneral(e.floatValue);
            else out_ << "text " << Quote(e.textValue);
            out_ << "\n";
        }
        return true;
    }
    return Fail("store get KEY | store set KEY int|float|text VALUE | store delete KEY | store dump");
}

// The words scene, store and focus are tried before object names, so expect scene active 1 is
// about the running scene even if an object is called scene.
bool ScriptRunner::Expect(const std::vector<std::string>& t) {
    if (t.size() >= 3 && t[1] == "scene") {
        const std::string actual = std::to_string(world_.ActiveSceneIndex());
        // Takes the scene's index or its name.
        if (t[2] == actual || t[2] == world_.ActiveSceneName()) return true;
        return Fail("expected scene " + t[2] + ", running " + actual + " " + world_.ActiveSceneName());
    }
    if (t.size() >= 4 && t[1] == "store") {
        Store& store = GameStore();
        // A missing key compares as the word absent, so expect store KEY absent checks that
        // nothing is stored. Numbers compare as printed text, floats in the form that store get
        // prints.
        std::string actual = "absent";
        if (store.HasKey(t[2])) {
            switch (store.KindOf(t[2])) {
                case Store::Kind::Int: actual = std::to_string(store.GetInt(t[2])); break;
                case Store::Kind::Float: actual = FormatGeneral(store.GetFloat(t[2])); break;
                case Store::Kind::Text: actual = store.GetString(t[2]); break;
            }
        }
        if (actual == t[3]) return true;
        return Fail("expected store " + Quote(t[2]) + " = " + Quote(t[3]) + ", found " + Quote(actual));
    }
    if (t.size() >= 3 && t[1] == "focus") {
        const Object* focused = world_.GetFocus().Focused();
        if (t[2] == "none") {
            if (!focused) return true;
            return Fail("expected no focus, found it on " + focused->Name());
        }
        // The name may be a path. Resolve gives just the topmost match, so the plain name is
        // compared as well: the focus may be on another object of the same name.
        if (focused && (Resolve(t[2], true) == focused || focused->Name() == t[2])) return true;
        return Fail("expected the focus on " + t[2] + ", found it on " + (focused ? focused->Name() : "nothing"));
    }
    // Must come before the general form below, since Describe has no such field. Inactive objects
    // count as existing; expect Dialog exists 0 asks that there be none, while any other last
    // word, or none, asks for one.
    if (t.size() >= 3 && t[2] == "exists") {
        const bool wanted = t.size() < 4 || t[3] != "0";
        const bool found = Resolve(t[1], true) != nullptr;
        if (found == wanted) return true;
        return Fail("expected " + t[1] + (wanted ? " to exist" : " not to exist"));
    }
    if (t.size() >= 4) {
        // Inactive objects are included, or expect NAME active 0 could never find its object.
        Object* o = Resolve(t[1], true);
        if (!o) return Fail("no object named " + t[1]);
        const std::string actual = Describe(*o, t[2]);
        if (actual == t[3]) return true;
        return Fail("expected " + t[1] + " " + t[2] + " = " + Quote(t[3]) + ", found " + Quote(actual));
    }
    return Fail("expect NAME FIELD VALUE | expect scene NAME | expect store KEY VALUE | expect focus NAME|none");
}

// Each command checks its word count in its own condition, so one with too few words matches
// nothing and ends at the last line as malformed. A false return means that Fail has already
// counted and printed the reason.
bool ScriptRunner::RunLine(const std::string& line) {
    ++lineNumber_;
    const std::vector<std::string> t = Tokenize(line);
    if (t.empty()) return true;
    const std::string& c = t[0];
    Input& input = world_.GetInput();
    double a = 0, b = 0, x2 = 0, y2 = 0;

    if (c == "tap" && t.size() >= 2) {
        Object* o = Find(t[1]);
        if (!o) return Fail("no active object named " + t[1]);
        // The touch goes to a point on the canvas, not to the object itself. The point is taken
        // once, so the release lands where the press did even if the object moves in the frame
        // between. Press and release get a frame each, so the game sees the finger held down.
        const Vec2 p = world_.CanvasRect(*o).Center();
        input.PushDown(0, p);
        Step(dt_);
        input.PushUp(0, p);
        Step(dt_);
        return true;
    }
    const auto place = [](const std::string& v, double* out) { return ParseDoubleIn(v, -MAX_COORDINATE, MAX_COORDINATE, out); };
    // A gesture's optional last number: its length in seconds.
    const auto gesture = [&](double* seconds) {
        // Without a sixth word the caller's default length stays in place.
        if (t.size() < 6) return true;
        if (ParseDoubleIn(t[5], 0.0, MAX_GESTURE_SECONDS, seconds)) return true;
        return Fail(c + ": the gesture lasts 0 to " + std::to_string(static_cast<int>(MAX_GESTURE_SECONDS)) + " seconds, not " + t[5]);
    };
    // Gives a coordinate that is a number but too large its own message. One that is no number
    // passes through here, fails the command's condition below and is reported as malformed.
    if ((c == "tapat" || c == "drag" || c == "pinch") && t.size() >= 3) {
        for (size_t i = 1; i < t.size() && i < 5; ++i) {
            double v = 0;
            if (ParseDouble(t[i], &v) && !place(t[i], &v)) {
                return Fail(c + ": " + t[i] + " is beyond " + FormatGeneral(static_cast<float>(MAX_COORDINATE)) + " canvas pixels");
            }
        }
    }
    if (c == "tapat" && t.size() >= 3 && place(t[1], &a) && place(t[2], &b)) {
        const Vec2 p{static_cast<float>(a), static_cast<float>(b)};
        input.PushDown(0, p);
        Step(dt_);
        input.PushUp(0, p);
        Step(dt_);
        return true;
    }
    if (c == "drag" && t.size() >= 5 && place(t[1], &a) && place(t[2], &b) && place(t[3], &x2) && place(t[4], &y2)) {
        double seconds = 0.3;
        // The two extra frames are those of the press and the release: 0.3 seconds with dt_ at
        // 0.02 need 15 + 2 frames.
        if (!gesture(&seconds) || !Budget(std::lround(seconds / dt_) + 2, seconds + 2 * dt_)) return false;
        const Vec2 from{static_cast<float>(a), static_cast<float>(b)}, to{static_cast<float>(x2), static_cast<float>(y2)};
        input.PushDown(0, from);
        Step(dt_);
        Move(0, from, to, seconds);
        input.PushUp(0, to);
        Step(dt_);
        return true;
    }
    if (c == "pinch" && t.size() >= 5 && place(t[1], &a) && place(t[2], &b) && place(t[3], &x2) && place(t[4], &y2)) {
        double seconds = 0.3;
        if (!gesture(&seconds) || !Budget(std::lround(seconds / dt_) + 2, seconds + 2 * dt_)) return false;
        const float cx = static_cast<float>(a), cy = static_cast<float>(b);
        // The last two coordinates of a pinch are distances between the fingers, and each finger
        // stands half of that from the centre. pinch 540 960 200 600 starts at x 440 and 640 and
        // ends at 240 and 840, both at y 960.
        const float from = static_cast<float>(x2) * 0.5f, to = static_cast<float>(y2) * 0.5f;
        input.PushDown(0, {cx - from, cy});
        input.PushDown(1, {cx + from, cy});
        Step(dt_);
        // Move isn't used here because it runs a frame after each finger's move; both fingers have
        // to move before the same frame.
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / dt_)));
        for (int i = 1; i <= steps; ++i) {
            const float h = Lerp(from, to, static_cast<float>(i) / steps);
            input.PushMove(0, {cx - h, cy});
            input.PushMove(1, {cx + h, cy});
            Step(dt_);
        }
        input.PushUp(0, {cx - to, cy});
        input.PushUp(1, {cx + to, cy});
        Step(dt_);
        return true;
    }
    if (c == "back") {
        input.PushBack();
        Step(dt_);
        return true;
    }
    if (c == "key" && t.size() >= 2) {
        Key key;
        if (!KeyFromName(t[1], &key)) return Fail("unknown key " + t[1]);
        input.PushKey(key);
        Step(dt_);
        return true;
    }
    if (c == "pad" && t.size() >= 2) {
        PadButton button;
        if (!PadButtonFromName(t[1], &button)) return Fail("unknown gamepad button " + t[1]);
        input.PushPad(button);
        Step(dt_);
        return true;
    }
    if (c == "focus" && t.size() >= 2) {
        // Any word other than on counts as off.
        world_.SetFocus(t[1] == "on");
        Step(dt_);
        return true;
    }
    if (c == "wait" && t.size() >= 2) {
        if (!ParseDoubleIn(t[1], 0.0, MAX_WAIT_SECONDS, &a)) {
            return Fail("wait needs 0 to " + std::to_string(static_cast<int>(MAX_WAIT_SECONDS)) + " seconds, not " + t[1]);
        }
        // The same step length as in Wait, so the budget matches the frames that Wait will ask
        // for. wait 0 runs no frame.
        const double step = std::min(dt_, World::MAX_FRAME_SECONDS);
        if (!Budget(static_cast<long long>(std::ceil(a / step)), a)) return false;
        Wait(a);
        return true;
    }
    if (c == "frames" && t.size() >= 2) {
        long long n = 0;
        if (!ParseIntIn(t[1], 0, MAX_FRAMES_AT_ONCE, &n)) {
            return Fail("frames needs a whole number from 0 to " + std::to_string(MAX_FRAMES_AT_ONCE) + ", not " + t[1]);
        }
        if (!Budget(n, static_cast<double>(n) * std::min(dt_, World::MAX_FRAME_SECONDS))) return false;
        Frames(static_cast<int>(n));
        return true;
    }
    if (c == "dt" && t.size() >= 2) {
        // The lower bound keeps the divisions by dt_ finite and the number of steps bounded. The
        // new step holds for the following lines until the next dt.
        if (!ParseDoubleIn(t[1], MIN_STEP_SECONDS, World::MAX_FRAME_SECONDS, &a)) {
            return Fail("dt needs a step from " + FormatGeneral(static_cast<float>(MIN_STEP_SECONDS)) + " to "
                        + FormatGeneral(static_cast<float>(World::MAX_FRAME_SECONDS)) + " seconds, not " + t[1]);
        }
        dt_ = a;
        return true;
    }
    if (c == "seed" && t.size() >= 2) {
        uint64_t seed = 0;
        if (!ParseSeed(t[1], &seed)) return Fail("seed needs a whole number from 0 to 18446744073709551615, not " + t[1]);
        // Reseeds the built-in generator. If another one was put in place with SetGameRandom, the
        // game goes on drawing from that one.
        SeedGameRandom(seed);
        return true;
    }
    if (c == "scene") {
        if (t.size() == 1) {
            out_ << "scene " << world_.ActiveSceneIndex() << " " << world_.ActiveSceneName() << "\n";
            return true;
        }
        long long index = 0;
        // The range is checked before the cast to int below, which could otherwise turn a huge
        // index into a different, existing scene. Text that is no whole number is tried as a scene
        // name.
        if (ParseInt(t[1], &index) && (index < 0 || index > INT32_MAX)) return Fail("no scene " + t[1]);
        const bool ok = ParseInt(t[1], &index) ? world_.LoadScene(static_cast<int>(index)) : world_.LoadScene(t[1]);
        if (!ok) return Fail("no scene " + t[1]);
        Step(dt_);
        return true;
    }
    // Prints without failing, even when the object is absent. show focus reports the focused
    // object, so an object named focus can't be shown by its bare name.
    if (c == "show" && t.size() >= 2) {
        if (t[1] == "focus") {
            const Object* focused = world_.GetFocus().Focused();
            out_ << "focus " << (focused ? focused->Name() : "none");
            if (focused) out_ << " x=" << Describe(*focused, "x") << " y=" << Describe(*focused, "y");
            out_ << "\n";
            return true;
        }
        Object* o = Resolve(t[1], true);
        if (!o) {
            out_ << t[1] << " absent\n";
            return true;
        }
        out_ << t[1] << " active=" << Describe(*o, "active") << " pressable=" << Describe(*o, "pressable")
             << " text=" << Quote(Describe(*o, "text")) << " picture=" << Describe(*o, "picture") << "\n";
        return true;
    }
    if (c == "expect") return Expect(t);
    if (c == "store") return StoreCommand(t);
    if (c == "window" && t.size() >= 2) {
        // The output takes a new shape between two frames, as a window resized or a phone turned.
        int w = 0;
        int h = 0;
        char x = 0;
        char rest = 0;
        // The fourth conversion is there to fail: "1080x1920" fills three values, while
        // "1080x1920px" also fills rest and is refused.
        if (std::sscanf(t[1].c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 1 ||
            h < 1 || w > 8192 || h > 8192) {
            return Fail("window wants WIDTHxHEIGHT (1 to 8192 pixels a side), not " + t[1]);
        }
        // With a resize callback the output itself changes; without one the world is told the new
        // shape directly. The canvas size is printed after a frame has run in that shape.
        if (resize_) {
            if (!resize_(w, h)) return Fail("could not resize the output to " + t[1]);
        } else {
            world_.FollowOutputShape(static_cast<float>(w), static_cast<float>(h));
        }
        Step(dt_);
        out_ << "window " << w << "x" << h << " canvas " << std::lround(world_.CanvasSize().x) << "x"
             << std::lround(world_.CanvasSize().y) << "\n";
        return true;
    }
    if (c == "screenshot" && t.size() >= 2) {
        // Runs no frame of its own, so the game's time doesn't move.
        if (!screenshot_ || !screenshot_(t[1])) return Fail("could not write screenshot " + t[1]);
        out_ << "screenshot " << t[1] << "\n";
        return true;
    }
    if (c == "echo") {
        // The words are joined again with single spaces, after quotes, escapes and comments have
        // been dealt with.
        for (size_t i = 1; i < t.size(); ++i) out_ << (i > 1 ? " " : "") << t[i];
        out_ << "\n";
        return true;
    }
    if (c == "quit") {
        // The flag ends the loop in Run before another line is read; the call below tells the
        // world as well.
        quit_ = true;
        world_.Quit();
        return true;
    }
    return Fail("unknown or malformed command: " + line);
}

}  // namespace engine
