// MuzikKutusu: the exhibition scene's music player. Two tracks alternate, one after the other
// within a visit and from one visit to the next (through the stored "muzik" name), and fade out
// when the player leaves the gallery.
#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class World;
}

class MuzikKutusu : public engine::Component {
public:
    // Store key of the name of the track chosen last ("backgroun1" or "backgroun2").
    static constexpr const char* MUZIK = "muzik";
    // Delay before the first track of a fresh choice of track 1; track 2 starts at once.
    static constexpr float GECIKME_PARCA1 = 1.5f;
    // The fade-out lowers the volume by this much every FADE_ADIM_SURESI seconds.
    static constexpr float FADE_ADIMI = 0.1f;
    static constexpr float FADE_ADIM_SURESI = 0.1f;

    // Seconds before the chosen track plays; set to 0 or 1.5 on every choice.
    float sureGecikme = 0.0f;
    // Stored names of the two tracks (they differ from the clip names on purpose).
    std::string bg1 = "backgroun1";
    std::string bg2 = "backgroun2";
    // A delayed start is pending; while true the end-of-track watch does nothing.
    bool ilkBaslangic = true;

    // Fetches the output and sets its volume to the stored music level.
    void Created() override;
    // Chooses and starts the first track of the visit.
    void Started() override;
    // End-of-track watch: a track that stopped sounding leads to the other one.
    void Update() override;

    // Starts the fade-out to silence (the gallery calls it when the player leaves).
    void SetCikis();

private:
    engine::AudioSource* audioSource = nullptr;
    bool cikiyor = false;  // the fade-out runs; a second SetCikis does not speed it up

    void MuzikKontrol();
    engine::Routine CorArkaPlanMuzik(float sure);
    engine::Routine CorCikis();
};

// Adds the music player with its non-looping output as a child of parent (the exhibition scene).
engine::Object* BuildMuzikKutusu(engine::Object* parent);
// The same as a root object of the running scene.
engine::Object* BuildMuzikKutusu(engine::World& world);
