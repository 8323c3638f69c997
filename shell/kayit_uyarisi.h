// KayitUyarisi: the save's watch, one object that lives across every scene. It tries again to save
// changes that wait (a full disk freed, a lock released) every second while some wait, folds the
// save's log into its file when the window goes to the background, and once per run shows a small
// banner in the player's language when progress cannot be saved, saying why. A damaged save that
// was put aside is told once too, with where it was kept.
#pragma once

#include <string>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace engine {
class Animator;
class World;
}

class KayitUyarisi : public engine::Component {
public:
    // The animator parameter: true slides the banner in, false out.
    static constexpr const char* GOSTER = "goster";
    // Over every screen and the curtain; touches pass through it.
    static constexpr int SIRA = 1100;
    // Seconds the banner stays before it slides away (it goes at once when the save succeeds).
    static constexpr double GORUNME_SURESI = 8.0;
    // Seconds the damaged-save notice stays (it names a file: time to read it).
    static constexpr double HASAR_GORUNME_SURESI = 15.0;
    // Seconds between two tries while changes wait.
    static constexpr double TEKRAR_SURESI = 1.0;

    engine::Label* txtBaslik = nullptr;
    engine::Label* txtMetin = nullptr;

    void Created() override;
    void Update() override;
    void FocusChanged(bool hasFocus) override;

    // True once the banner has been shown in this run.
    bool Gosterildi() const { return gosterildi; }
    // True while it is on screen.
    bool Acik() const { return acik; }
    // True once the damaged-save notice has been shown.
    bool HasarGosterildi() const { return hasarGosterildi; }
    // The banner's title and text for a problem in a language (texts of the embedded table).
    static std::string Baslik(Diller dil);
    static std::string Metin(engine::Store::Problem sorun, Diller dil);
    // The damaged-save notice's title and text (the text ends with where the old save was kept:
    // its folder on one line, its name on the next).
    static std::string HasarBaslik(Diller dil);
    static std::string HasarMetin(const std::string& yedek, Diller dil);

private:
    engine::Animator* anim = nullptr;
    bool gosterildi = false;
    bool hasarGosterildi = false;
    bool hasarAcik = false;
    bool acik = false;
    bool deniyor = false;
    double kalan = 0.0;

    void Goster(engine::Store::Problem sorun);
    void HasarGoster(const std::string& yedek);
    void Yaz(const std::string& baslik, const std::string& metin, double sure);
    void Gizle();
    engine::Routine TekrarDene();
};

// Adds the watch (once: a second call while one lives adds nothing).
void KurKayitUyarisi(engine::World& world);
