// CanvasAyarlar: the settings screen (scene "Ayarlar"): sound and music levels on two sliders, the
// interface language on seven buttons, erasing everything, the about screen and the way back.
#pragma once

#include <string>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

class SesKutusu;

class CanvasAyarlar : public engine::Component {
public:
    // Every label of the screen is set at this size (Arabic: at 40 as well).
    static constexpr int YAZI_BOYUTU = 40;

    // Seconds before the main menu loads and before the about screen opens (set in the scene).
    float sureGecikmeAnamenu = 0.3f;
    float sureGecikmeHakkimizda = 0.2f;
    // The seven language buttons.
    engine::Button* btnEng = nullptr;
    engine::Button* btnInd = nullptr;
    engine::Button* btnTr = nullptr;
    engine::Button* btnJp = nullptr;
    engine::Button* btnArb = nullptr;
    engine::Button* btnUkr = nullptr;
    engine::Button* btnRu = nullptr;
    // The two ease-of-play switches: relaxed time and calm motion, each with its lamp and caption.
    engine::Button* btnRahatSure = nullptr;
    engine::Button* btnSakinHareket = nullptr;
    engine::Image* imgRahatSure = nullptr;
    engine::Image* imgSakinHareket = nullptr;
    engine::Label* txtRahatSure = nullptr;
    engine::Label* txtSakinHareket = nullptr;
    // Erase, about, main menu.
    engine::Button* btnSil = nullptr;
    engine::Button* btnHakkimizda = nullptr;
    engine::Button* btnAnaMenu = nullptr;
    // Sound-effect and music levels, 0 to 1 (range set in the scene).
    engine::Slider* sldSes = nullptr;
    engine::Slider* sldMuzik = nullptr;
    // Title, the four headings and the captions of the three buttons.
    engine::Label* txtHeaderAyarlar = nullptr;
    engine::Label* txtHeaderSes = nullptr;
    engine::Label* txtHeaderMuzik = nullptr;
    engine::Label* txtHeaderDil = nullptr;
    engine::Label* txtHeaderButunAyarlariSil = nullptr;
    engine::Label* txtButtonSil = nullptr;
    engine::Label* txtButtonHakkimizda = nullptr;
    engine::Label* txtButtonAnaMenu = nullptr;
    // The two levels as percentages.
    engine::Label* txtSesDerece = nullptr;
    engine::Label* txtMuzikDerece = nullptr;
    // The scene's effect player, found when the screen is created.
    SesKutusu* sesKutusu = nullptr;
    // Whether the active language button has been marked once since the screen started.
    bool ilkAcilisYapildi = false;

    // Finds the effect player.
    void Created() override;
    // Puts the levels on the sliders, attaches the handlers, marks the stored language and fills the texts.
    void Started() override;

    // Slider moved: stores the level, shows it, sets the effect player's volume (effect 2 when silent).
    void HandleSliderSes();
    void HandleSliderMuzik();
    // Language buttons: mark the button, store the language and its texts, refill the labels.
    void HandleEng();
    void HandleInd();
    void HandleTr();
    void HandleJp();
    void HandleArb();
    void HandleUkr();
    void HandleRu();
    // Switches: turn the stored setting over, light or darken the lamp (effect 2).
    void HandleRahatSure();
    void HandleSakinHareket();
    // Erase (opens the confirmation), about (opens the about screen), main menu.
    void HandlerSil();
    void HandleHakkimizda();
    void HandleAnaMenu();

    // Stored levels onto the sliders and into the percentage labels (whole-number format).
    void SliderAyariCek();
    // Attaches every handler and shapes the Arabic button's caption.
    void ButtonaraHadlerAta();
    // Fills the labels with the current texts and font; percentages in the general format.
    void DilleriAta();
    // Marks the button of the stored language (no sound, nothing stored).
    void DilButtonlariIlkAcilis();
    // Makes button the only language button that cannot be pressed; after the first marking it
    // also plays effect 2 and stores the button's language.
    void ButtonlariAktifEt(engine::Button* button);

    // A level (0 to 1) as a percentage: rounded to a whole number, and in the shortest plain form.
    static std::string YuzdeTam(float derece);
    static std::string YuzdeGenel(float derece);

private:
    engine::Routine CoroutineAnamenu(float sure);
    engine::Routine CoroutineHakkimizda(float sure);
    void DilSecildi(engine::Button* button, Diller dil);
    void SeviyeDegisti(engine::Slider* slider, engine::Label* derece, void (*kaydet)(float));
    engine::Button* DilButonu(Diller dil) const;
    void SesCal(int hangi);
    void AnahtarlariGoster();
};

// Builds the settings scene: the wall, the panel with the sliders, language buttons and buttons,
// the effect player and the CanvasAyarlar component.
void BuildSettingsScene(engine::World& world);
// Registers the erase dialog and the about screen templates under their resource paths.
void RegisterSettingsTemplates(engine::Resources& resources);
