// The intro scene (build index 0): a 2.5 s splash, then the main menu. On a first launch (and the
// first launch after an erase) it picks the interface language from the device and writes its texts.
#pragma once

#include <string>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class World;
}

class IntroGecis : public engine::Component {
public:
    static constexpr double SURE_INTRO = 2.5;  // seconds the splash shows

    void Started() override;

    // Stores the device's language and writes its texts when this is the first launch.
    static void IlkAcilisKontrol();
    static void DiliAyarlar();
    // The interface language for a device language code ("ru", "ja", "pt_BR", ...): English by default.
    static Diller DilFromDevice(const std::string& code);

private:
    engine::Routine Intro(double sure);
};

// Builds the intro scene: the splash picture over the whole canvas, and the IntroGecis component.
void BuildIntroScene(engine::World& world);
