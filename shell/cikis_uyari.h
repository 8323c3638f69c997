// CanvasUyariKutusuCikis: the quit dialog the main menu opens (quit button, back key). Confirm ends
// the application after a short wait, cancel plays the closing animation and removes the dialog.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace engine {
class World;
}
class SesKutusu;

class CanvasUyariKutusuCikis : public engine::Component {
public:
    // The animator parameter: true plays the closing animation.
    static constexpr const char* CIKIS = "cikis";
    // Effects: confirm 5, cancel 6.
    static constexpr int SES_ONAY = 5;
    static constexpr int SES_IPTAL = 6;

    // Seconds between cancel and the dialog's removal; set in the template.
    float gecikmeSuresiIptal = 0.3f;
    // Seconds between confirm and the end of the application; set in the template.
    float gecikmeSuresiOnay = 0.6f;
    // Confirm (quit) and cancel; set in the template.
    engine::Button* btnOnay = nullptr;
    engine::Button* btnIptal = nullptr;
    // The title and the question; set in the template.
    engine::Label* txtHeader = nullptr;
    engine::Label* txtMetin = nullptr;
    // The buttons' words beside their icons: "Quit" and "Cancel" of the current language.
    engine::Label* txtOnay = nullptr;
    engine::Label* txtIptal = nullptr;

    // Finds the effect player, fetches the animator and fills the texts.
    void Created() override;
    // Attaches cancel, then confirm.
    void Started() override;

private:
    engine::Animator* animator = nullptr;
    engine::Ref<SesKutusu> sesKutusu;
    bool secildi = false;  // one choice per dialog: the first press decides

    void HandleOnay();
    void HandleIptal();

    engine::Routine RutinOnay(float sure);
    engine::Routine IptalButton(float sure);

    void YazilariAta();
};

// The quit dialog's tree: a backdrop over the whole screen, the panel with the title, the question,
// cancel and confirm, and the animator that opens it on creation and closes it on "cikis".
engine::Object* BuildUyariKutusuCikis(engine::World& world);
