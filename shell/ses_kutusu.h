// SesKutusu: a scene's sound-effect player. Screens ask it for effect n (0 to 8); each effect
// plays once over whatever already sounds, at the stored sound level read when the scene starts.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"

namespace engine {
class World;
}

class SesKutusu : public engine::Component {
public:
    // Effect clips, set in the scene; the index of a clip is its effect number.
    std::vector<const engine::AudioClip*> sesler;

    // Effect clips of the game live under this folder, one per number: "Sesler/Efekt/0" and on.
    static constexpr const char* EFEKT_KLASORU = "Efekt/";
    // How many effect clips the game asks for (numbers 0 to 8).
    static constexpr int EFEKT_SAYISI = 9;

    // The countdown's tick (not a numbered effect), at "Sesler/Efekt/tik"; set when it is built.
    const engine::AudioClip* tik = nullptr;
    static constexpr const char* TIK = "tik";

    // Fetches the output and sets its volume to the stored sound level.
    void Started() override;

    // Plays effect hangi once on top of anything sounding; numbers outside sesler play nothing.
    void PlaySesOver(int hangi);
    // The countdown's tick over anything sounding, through the same output (silent when the sound
    // level is 0); the clip itself is generated quieter than the effects.
    void PlayTik();
    // The player's output (the settings screen sets its volume while a slider moves); null when
    // the player's object has none.
    engine::AudioSource* GetAudioSource();

    // The resource path of effect n, e.g. "Sesler/Efekt/3".
    static std::string GetLinkEfekt(int hangi);

private:
    engine::AudioSource* audioSource = nullptr;
    bool cikisHazir = false;  // the output was fetched and given the sound level
    void CikisiHazirla();
};

// Adds an effect player with its output and the game's nine effect clips as a child of parent.
engine::Object* BuildSesKutusu(engine::Object* parent);
// The same as a root object of the running scene.
engine::Object* BuildSesKutusu(engine::World& world);
