// Scripted play: drives a world the way a player would (taps, drags, the back key, waiting),
// inspects it (objects, the store) and takes screenshots. One command per line:
//
//   tap NAME | tapat X Y | drag X1 Y1 X2 Y2 [SECONDS] | pinch CX CY FROM TO [SECONDS] | back | focus on|off
//   key NAME (Up Down Left Right Enter Space Escape PageUp PageDown Plus Minus Tab ShiftTab)
//   pad BUTTON (Up Down Left Right A B X Y Start Back LeftShoulder RightShoulder StickUp StickDown ...)
//   wait SECONDS | frames N | dt SECONDS | scene [NAME|INDEX] | seed N   (bounds: see MAX_... below)
//   show NAME | show focus | expect NAME active|pressable|text|picture|children|x|y|scale|exists VALUE
//   expect scene NAME|INDEX
//   expect focus NAME|none (the object the keyboard/gamepad focus ring is on)
//   store get KEY | store set KEY int|float|text VALUE | store dump | expect store KEY VALUE
//   screenshot FILE.png | echo TEXT | quit        ("#" starts a comment; "..." quotes a piece)
//
// NAME is an object's name or a path of names and child indices ("tahtaCerceveler/3"); the
// topmost match wins. Coordinates are design-canvas pixels (1080x1920, y down).
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world.h"

namespace engine {

class ScriptRunner {
public:
    using Screenshot = std::function<bool(const std::string& file)>;
    using Frame = std::function<void(double seconds)>;
    // Gives the output a new size in pixels (a window resized, a phone turned); false when it cannot.
    using Resize = std::function<bool(int width, int height)>;

    // frame steps the world (and draws, when a backend wants to); screenshot writes a PNG.
    ScriptRunner(World& world, Frame frame, Screenshot screenshot, std::ostream& out);
    // "window WxH" resizes the output through this (without it only the canvas takes the shape).
    void SetResize(Resize resize) { resize_ = std::move(resize); }

    // Runs every line; returns the number of failed expectations and errors (0: all passed).
    int Run(std::istream& in);
    // Runs one line; false when it failed.
    bool RunLine(const std::string& line);
    bool QuitRequested() const { return quit_; }
    int Failures() const { return failures_; }

    // An object by name or by a path of names and child indices ("tahtaCerceveler/3"); of several
    // matches the topmost (last drawn) wins. Inactive objects count only when includeInactive.
    Object* Resolve(const std::string& path, bool includeInactive) const;
    // Splits a line into pieces; "double quotes" keep spaces; # starts a comment.
    static std::vector<std::string> Tokenize(const std::string& line);

    // Bounds of a run: the step, one wait or frames command, and the whole run's frames and game
    // time (a script can neither stall on a step lost to rounding nor run for ever).
    static constexpr double MIN_STEP_SECONDS = 1e-4;
    static constexpr double MAX_WAIT_SECONDS = 3600.0;
    static constexpr long long MAX_FRAMES_AT_ONCE = 216000;      // an hour at 60 frames a second
    static constexpr long long MAX_RUN_FRAMES = 5184000;         // a day at 60 frames a second
    static constexpr double MAX_RUN_SECONDS = 86400.0;

private:
    bool Fail(const std::string& message);
    void Step(double seconds);
    // Fails (and says why) when frames more or seconds more would take the run past its bounds.
    bool Budget(long long frames, double seconds);
    void Frames(int n);
    void Wait(double seconds);
    Object* Find(const std::string& name);
    std::string Describe(const Object& object, const std::string& field) const;
    bool StoreCommand(const std::vector<std::string>& t);
    bool Expect(const std::vector<std::string>& t);
    void Move(int id, Vec2 from, Vec2 to, double seconds);

    World& world_;
    Frame frame_;
    Screenshot screenshot_;
    Resize resize_;
    std::ostream& out_;
    double dt_ = 1.0 / 60.0;
    long long framesRun_ = 0;
    double secondsRun_ = 0.0;
    int failures_ = 0;
    int lineNumber_ = 0;
    bool quit_ = false;
};

}  // namespace engine
