// CanvasUyariKutusuSil: the erase confirmation the settings screen opens. Confirm empties the whole
// key-value store and restarts the game from the intro; cancel closes the dialog and changes nothing.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace engine {
class World;
}

class SesKutusu;

class CanvasUyariKutusuSil : public engine::Component {
public:
    // The animator's parameter: true plays the closing animation.
    static constexpr const char* CIKIS = "cikis";
    // Seconds between the confirm press and the erase (fixed, not a template value).
    static constexpr float SURE_ONAY = 0.5f;
    // Font size of the dialog's texts (Arabic shows them at 40).
    static constexpr int YAZI_BOYUTU = 25;
    // Seconds the closing animation takes (within gecikmeSuresiIptal).
    static constexpr float KAPANIS_SURESI = 0.25f;

    // Seconds before the dialog goes after cancel (set in the template).
    float gecikmeSuresiIptal = 0.3f;
    // Confirm (erase) and cancel.
    engine::Button* btnOnay = nullptr;
    engine::Button* btnIptal = nullptr;
    // Title and question.
    engine::Label* txtHeader = nullptr;
    engine::Label* txtMetin = nullptr;
    // The confirm button's caption: the word "Delete" of the current language, so the destructive
    // choice reads as a word and not only as a colour.
    engine::Label* txtOnay = nullptr;
    // The cancel button's caption ("Cancel" of the current language), beside its icon.
    engine::Label* txtIptal = nullptr;
    // The dialog's own animation controller, fetched when it is created.
    engine::Animator* animator = nullptr;
    // The scene's effect player, found when the dialog is created.
    SesKutusu* sesKutusu = nullptr;

    // Finds the effect player, fetches the animator and fills the texts.
    void Created() override;
    // Attaches cancel, then confirm.
    void Started() override;

    // Confirm: effect 5, then after SURE_ONAY every stored key goes and the intro (build index 0) loads.
    void HandleOnay();
    // Cancel: effect 4, the closing animation, and the dialog goes after gecikmeSuresiIptal.
    void HandleIptal();

    // Title "UYARI" and the question, in the current language's font at YAZI_BOYUTU.
    void AtaYazilar();

private:
    engine::Routine RutinOnay(float sure);
    engine::Routine IptalButton(float sure);
    void SesCal(int hangi);
};

// Builds the erase dialog's tree (backdrop, panel, texts, buttons, animator, component) as a root.
engine::Object* BuildUyariKutusuSil(engine::World& world);
