// Cerceve: one frame on the gallery wall (gallery screen). A found painting shows its framed
// picture and opens full size when tapped; a painting not yet found shows a closed frame.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui.h"

namespace engine {
class World;
}

class Cerceve : public engine::Component {
public:
    // Number of closed-frame pictures, one per category number.
    static constexpr int KAPALI_SAYISI = 5;
    // The frame's size on the wall (the framed pictures are 360 x 460).
    static constexpr float GENISLIK = 290.0f;
    static constexpr float YUKSEKLIK = 370.0f;
    // Seconds a new frame takes to fade in.
    static constexpr float BELIRME_SURESI = 0.3f;

    // The painting's framed picture.
    engine::Image* imgResim = nullptr;
    // The closed frame drawn over it while the painting is not found.
    engine::Image* imgKapali = nullptr;
    // The frame's button.
    engine::Button* btnCerceve = nullptr;
    // Closed-frame pictures indexed by category number; set in the template.
    std::vector<const engine::Picture*> spritesKapaliCerceve;

    // Sets up the frame: found or not, its framed picture, its painting number and category number.
    void SetCerceve(bool aktif, const engine::Picture* resim, int numResim, int kategoriNumarasi);
    // Removes the frame's object (at the end of the frame).
    void Destroy();
    // The painting number the frame shows.
    int GetNumResim() const { return _numResim; }

    // Tap on a found painting: the gallery opens it full size.
    void HandleButton();
    // Tap on a closed frame: a sound and nothing else.
    void HandleButtonPasif();

private:
    int _numResim = 0;
};

// Resource path of the frame template.
inline constexpr const char* CERCEVE_SABLONU = "Prefabs/Sergi/Cerceve";
// Builds the frame's tree (the frame template's builder).
engine::Object* BuildCerceve(engine::World& world);
