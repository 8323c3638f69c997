// CanvasNasilOynanir: the how-to-play dialog the main menu opens (its button, and by itself on the
// first showing). Pages turn with two arrows through the animator's "sahne"; the confirmation closes it.
#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}
class SesKutusu;

class CanvasNasilOynanir : public engine::Component {
public:
    // The animator parameter: the page to show; KAPANIS plays the closing animation.
    static constexpr const char* SAHNE = "sahne";
    static constexpr int KAPANIS = 5;
    // How many pages the dialog shows (0 to SAYFA_SAYISI - 1).
    static constexpr int SAYFA_SAYISI = 3;
    // Seconds from the confirmation to the dialog's removal.
    static constexpr double SURE_KALDIR = 0.5;
    // Effects: opening and confirmation 8, page arrows 3.
    static constexpr int SES_ACILIS = 8;
    static constexpr int SES_SAYFA = 3;

    // The title and the confirmation button's caption; set in the template.
    engine::Label* txtHeader = nullptr;
    engine::Label* txtAnladim = nullptr;
    // Previous page, next page, close; set in the template.
    engine::Button* btnSol = nullptr;
    engine::Button* btnSag = nullptr;
    engine::Button* btnAnladim = nullptr;
    // The caption under each page's picture, in page order; set in the template.
    std::vector<engine::Label*> txtSayfalar;

    // Finds the effect player and fetches the animator.
    void Created() override;
    // Plays the opening effect, fills the texts and attaches the handlers.
    void Started() override;

    // The page shown, as the arrows left it (KAPANIS once closing).
    int GetSahne() const { return sahhne; }
    // The caption of a page in a language; "" for a page or language outside the table.
    static std::string SayfaYazisi(Diller dil, int sayfa);
    // The page an animator value shows: values below 0 show the first page, above the last the last.
    static int GosterilenSayfa(int sahne);

private:
    engine::Animator* anim = nullptr;
    engine::Ref<SesKutusu> sesKutusu;
    int sahhne = 0;
    bool kapaniyor = false;  // the confirmation was pressed; the dialog is on its way out

    void HandleSol();
    void HandleSag();
    void HandleAnladim();

    void AtaTextlereYazi();
    void ButtonlaraHadlerAta();
    void SesCal(int hangi);
};

// The how-to-play dialog's tree: a backdrop over the whole screen, the panel with the title, a
// sliding strip of pages (picture and caption), page dots, the arrows, the confirmation button, and
// the animator that moves between the pages and closes on KAPANIS.
engine::Object* BuildNasilOynanir(engine::World& world);
