// CanvasTamBoyut: the full-size viewer over the gallery (full-size viewer). Shows one painting at
// a readable size with four zoom buttons (0.5, 1, 1.5, 2) and a close button; HandleTablo is a
// picture button that opens the viewer on its own picture.
#pragma once

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

class SesKutusu;

namespace engine {
class World;
}

class CanvasTamBoyut : public engine::Component {
public:
    // The animator parameter: true plays the closing animation.
    static constexpr const char* CIKIS = "cikis";

    // Seconds the closing animation runs before the viewer is hidden; set in the template.
    float sureKapanma = 0.3f;
    // The image that shows the painting.
    engine::Image* myImg = nullptr;
    // The zoom buttons for 0.5, 1.0, 1.5 and 2.0.
    engine::Button* btn05 = nullptr;
    engine::Button* btn10 = nullptr;
    engine::Button* btn15 = nullptr;
    engine::Button* btn20 = nullptr;
    // The close button.
    engine::Button* btnKapat = nullptr;
    // The painting's title, under the picture.
    engine::Label* txtTabloAdi = nullptr;
    // The zoom buttons' labels, found inside the buttons when the viewer is created.
    engine::Label* txt05 = nullptr;
    engine::Label* txt10 = nullptr;
    engine::Label* txt15 = nullptr;
    engine::Label* txt20 = nullptr;
    // The picture's start position in world coordinates.
    engine::Vec3 baslangisKonumu;
    // The animator on the viewer's own object.
    engine::Animator* myAnim = nullptr;
    // The effect player, found when the viewer is created.
    SesKutusu* sesKutusu = nullptr;

    // Finds the effect player, records the start position, fetches the animator, formats the labels.
    void Created() override;
    // Binds the buttons and puts the picture at its start position.
    void Started() override;
    // Marks the zoom button of the picture's scale as the current one (none between the steps).
    void LateUpdate() override;

    // Puts the picture back at its start position, then shows (true) or hides (false) the viewer.
    void SetActive(bool deger);
    // Shows a picture at its native size, grown while 750 wide or less, with its title in the
    // current language and its font.
    void SetImage(const engine::Picture* resim);
    // Puts the picture at the start position.
    void Reset();
    // True while the viewer is shown.
    bool IsAcik() const;

    // Zoom buttons: scale the picture to their factor about the centre of the view (the point
    // there stays put), then keep it within the view.
    void Handle05();
    void Handle10();
    void Handle15();
    void Handle20();
    // Close button: plays the closing animation, then hides the viewer.
    void HandeKapat();
    // The pressed zoom button becomes unpressable, the other three pressable.
    void AktifButtonuKapat(engine::Button* button);

private:
    bool kapaniyor = false;  // the close button was pressed; the viewer is on its way out
    engine::Routine CorCikis(float sure);
    void Zoom(float faktor, engine::Button* button);
};

class HandleTablo : public engine::Component {
public:
    // The viewer this picture opens; set in the scene.
    CanvasTamBoyut* canvasTamBoyut = nullptr;

    // Binds the button on this object.
    void Started() override;

    // Shows the viewer with the picture of this object's image.
    void TamBoyutTabloyuAc();
};

// Resource path of the viewer template.
inline constexpr const char* TAM_BOYUT_SABLONU = "Prefabs/Sergi/CanvasTamBoyut";
// Builds the viewer's tree, hidden (the viewer template's builder).
engine::Object* BuildCanvasTamBoyut(engine::World& world);
