// A small scene that exercises the platform layer end to end: a button that changes a label,
// labels in Latin, Arabic and Japanese, a picture and a timed routine. Started with --scene Demo.
#pragma once

#include "engine/world.h"

inline constexpr const char* DEMO_SCENE = "Demo";

void BuildDemoScene(engine::World& world);

// Ends the application after some seconds of game time (window runs for smoke tests and timings).
class QuitAfter : public engine::Component {
public:
    explicit QuitAfter(double seconds) : seconds_(seconds) {}
    void Started() override;

private:
    engine::Routine Run(double seconds);
    double seconds_ = 0.0;
};
