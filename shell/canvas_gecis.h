// CanvasGecis: the transition curtain, one full-screen overlay with a loading label that lives
// across every scene load. Its "giris" parameter opens (true) or closes (false) it.
#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

class CanvasGecis : public engine::Component {
public:
    // The animator parameter: true shows the scene, false covers it.
    static constexpr const char* GIRIS = "giris";
    // The animator parameter of calm motion: the curtain then fades in place instead of sliding.
    static constexpr const char* SAKIN = "sakin";
    // The curtain picture (1080x1920) and the names of the curtain's parts.
    static constexpr const char* PERDE_RESMI = "img/UI/perde";
    static constexpr const char* PERDE_SOL = "PerdeSol";
    static constexpr const char* PERDE_SAG = "PerdeSag";
    static constexpr const char* TXT_LOADING = "txtLoading";
    // The curtain draws over every screen and catches their touches while closed.
    static constexpr int SORT_ORDER = 1000;
    // Seconds each of the two animations takes.
    static constexpr float ANIMASYON_SURESI = 0.45f;
    // A scene that arrives under the closed curtain and does not open it itself within this many
    // seconds gets it opened: only a screen that is leaving keeps it closed.
    static constexpr float KENDILIGINDEN_ACILMA = 0.5f;
    // Asked to open over a scene whose pictures are still being decoded, the closed curtain waits
    // for them, this many seconds at the most.
    static constexpr float RESIM_BEKLEME = 1.2f;

    // The loading label on the curtain, set in the scene.
    engine::Label* txtLoading = nullptr;

    // Keeps the first curtain alive across scene loads and removes later copies; fetches anim.
    void Created() override;
    // Opens a curtain left closed over a scene that is not being left.
    void Update() override;
    void Removed() override;

    // Closes the curtain when deger is true, opens it when false; refreshes the loading label in
    // the current language and font either way. A closed curtain opens once the scene's pictures
    // are ready (RESIM_BEKLEME at the most); it covers the screen meanwhile.
    void SetCikis(bool deger);
    // Whether it was asked to open and waits for the scene's pictures.
    bool AcilmayiBekliyor() const { return acilisBekliyor; }

private:
    engine::Animator* anim = nullptr;
    float kapaliBekleme = 0.0f;  // seconds closed over a scene that is not being left
    bool tekil = false;          // the one curtain kept (a copy removing itself says nothing)
    bool acilisBekliyor = false;
    float acilisSuresi = 0.0f;   // seconds waited for the pictures
    uint64_t acilisKaresi = 0;   // the frame the opening was asked in

    void SetUpSigleton();
    void Ac();
    void SakinKapanis();
    // Tells the world whether the closed curtain hides the whole screen.
    void EkraniOrt();
};

// Adds this scene's curtain: it stays only when no curtain lives yet, so a scene calls this to
// be sure one exists. Works inside a scene builder and from a running scene alike.
void BuildCurtain(engine::World& world);
