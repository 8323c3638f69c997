// CanvasKategoriSec: the category chooser dialog (template "CanvasKategoriSecimi") laid over the
// main menu: six category buttons store the category and open the level select, back closes it.
#pragma once

#include <vector>

#include "core/enums.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace engine {
class World;
}

class CanvasGecis;
class SesKutusu;

class CanvasKategoriSec : public engine::Component {
public:
    // The animator parameter that plays the closing animation.
    static constexpr const char* CIKIS = "cikis";
    // The back routine's argument and how much of it the closing animation does not wait.
    static constexpr float SURE_KAPAT = 1.0f;
    static constexpr float KAPAT_KISALTMA = 0.6f;

    // The category buttons, each with a text label inside.
    engine::Button* btnCicek = nullptr;
    engine::Button* btnManzara = nullptr;
    engine::Button* btnNaturmort = nullptr;
    engine::Button* btnHayvan = nullptr;
    engine::Button* btnPortre = nullptr;
    engine::Button* btnKarisik = nullptr;
    // The back button.
    engine::Button* btnGeri = nullptr;
    // The header.
    engine::Label* txtKategoriler = nullptr;
    // Seconds between a category press and loading the level select; set in the template.
    float sureGecis = 1.5f;
    // The dialog's own animation controller, found when the dialog is created.
    engine::Animator* myAnim = nullptr;
    // The scene's effect player, found when the dialog is created.
    SesKutusu* sesKutusu = nullptr;
    // Every transition curtain present when the dialog was created (copies may remove themselves).
    std::vector<engine::Ref<CanvasGecis>> canvasGecis;

    // Collects the curtains, finds the effect player and the animator.
    void Created() override;
    // Marks the chooser to reopen, attaches the buttons and fills the labels.
    void Started() override;

private:
    void HandleCicek();
    void HandleManzara();
    void HandleNaturamort();
    void HandleHayvan();
    void HandlePortre();
    void HandleDiger();
    void HandleGeri();
    engine::Routine CorSahneyeGit(float sure);
    engine::Routine CorKapat(float sure);
    void AtaButtonlaraHandle();
    void AtaYazilar();
    void GoSahne(Zorluk zorluk);
    void SetCanvasCikis(bool deger);
    void KategoriSec(Kategori kategori);
};

// Builds the chooser's tree as a root over the whole screen (the template's builder): the dim
// backdrop that keeps touches off the menu, the panel with its header, six framed category
// buttons and the back button, and the opening and closing animation.
engine::Object* BuildKategoriSecimi(engine::World& world);
