// The play scene's three dialogs: CanvasPause (resume, retry, level select), CanvasSonucEkrani
// (the level's result with its stars, time and record) and CanvasKoleksiyonBulundu (a painting
// found for the exhibition). Each covers the board with a backdrop that catches every touch.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui.h"

class CanvasGecis;
class CanvasUI;
class SesKutusu;

class CanvasPause : public engine::Component {
public:
    // The animator's parameters: "cikis" plays the closing, "acik" the opening.
    static constexpr const char* CIKIS = "cikis";
    static constexpr const char* ACIK = "acik";

    // Retry, leave for the level select, resume.
    engine::Button* btnTekrar = nullptr;
    engine::Button* btnMenu = nullptr;
    engine::Button* btnDevam = nullptr;
    // Seconds before the retry reloads the level, the game resumes (the closing), the level select loads.
    float sureGecikmeTekrar = 0.5f;
    float sureGecikmeDevam = 0.3f;
    float sureGecikmeMenu = 1.0f;
    // The dialog's own animation controller, fetched when it is created.
    engine::Animator* animator = nullptr;
    // The transition curtain, the time gauge and the effect player, looked up when it is created.
    CanvasGecis* canvasGecis = nullptr;
    CanvasUI* canvasUI = nullptr;
    SesKutusu* sesKutusu = nullptr;

    // Looks up its partners and fetches its animator.
    void Created() override;
    // Attaches the press handlers and plays the opening.
    void Started() override;

private:
    void ButtonlaraHadlerAta();
    void HandleDevam();
    void HandleTekrar();
    void HandleMenu();
    engine::Routine CorDevam(float sure);
    engine::Routine CorTekrar(float sure);
    engine::Routine CorMenu(float sure);
    void SetCanvasCikis(bool deger);
    void Secildi();
};

class CanvasSonucEkrani : public engine::Component {
public:
    // The animator's parameters: the stars earned, and how many of them are on show yet.
    static constexpr const char* YILDIZ = "yildiz";
    static constexpr const char* GOSTERILEN = "yildizGosterilen";
    // Seconds before the first star sounds, and between two stars.
    static constexpr float ILK_YILDIZ = 0.9f;
    static constexpr float YILDIZ_ARASI = 0.5f;
    // How long a star takes to pop in once it is shown.
    static constexpr float YILDIZ_BELIRME = 0.35f;
    // Seconds from the dialog's opening until the last of `yildiz` stars has finished popping in
    // (never less than one second): what opens over the result waits that long.
    static double YildizlarBitti(int yildiz);

    // Next level, leave for the level select, retry.
    engine::Button* btnSonraki = nullptr;
    engine::Button* btnMenu = nullptr;
    engine::Button* btnTekrar = nullptr;
    // The title, the level number, the two halves of the time line and the record mark.
    engine::Label* txtHeader = nullptr;
    engine::Label* txtBolum = nullptr;
    engine::Label* txtSure = nullptr;
    engine::Label* txtRekorSure = nullptr;
    engine::Label* txtRekor = nullptr;
    // The line under the time on a lost level: the time ran out.
    engine::Label* txtSureBitti = nullptr;
    // The dialog's own animation controller; "yildiz" shows 0 to 3 stars.
    engine::Animator* myAnim = nullptr;
    // The transition curtain and the effect player, looked up when it is created.
    CanvasGecis* canvasGecis = nullptr;
    SesKutusu* sesKutusu = nullptr;
    // The running scene's build index (the level number), taken when it is created.
    int buildIndex = 0;

    // Looks up its partners, fetches its animator, takes the build index.
    void Created() override;
    // Attaches the press handlers.
    void Started() override;

    // Fills the dialog: success or failure, the elapsed play time, the stars (0 on failure), the record mark.
    void SetSonucEkrani(bool basariliMi, float sure, int yildiz, bool rekorVarMi);

private:
    void YazilariAta(float sure);
    void ButtonlaraHadlerAta();
    void HandleTekrar();
    void HandleMenu();
    void HandleSonraki();
    engine::Routine CorYildizSesleri(int yildiz);
    engine::Routine CorTekrar();
    engine::Routine CorSonraki();
    engine::Routine CorAnaMenu(float sure);
    void SetCanvasCikis(bool deger);
    void Secildi();
};

class CanvasKoleksiyonBulundu : public engine::Component {
public:
    // The painting, the title, and the dialog's own close button.
    engine::Image* imgResim = nullptr;
    engine::Label* txtHeader = nullptr;
    engine::Button* btnKapat = nullptr;
    // The painting's title under it.
    engine::Label* txtTabloAdi = nullptr;
    // Seconds the result stands with all its stars before this dialog opens over it.
    static constexpr double SONUCTAN_SONRA = 0.4;
    // The font size the painting's title is formatted with.
    static constexpr int TABLO_ADI_BOYUTU = 25;

    // Effect 6, the title in the current language, the close button's handler.
    void Started() override;

    // Shows the painting (the full-size version when there is one) and its title in the current
    // language and its font.
    void SetKoleksiyonSprite(const engine::Picture* koleksiyonResmi);

private:
    void HandleKapat();
};

// Registers the three dialog templates "Prefabs/UyariKutulari/CanvasPause", ".../CanvasSonucEkrani"
// and ".../CanvasKoleksiyonBulundu".
void RegisterOyunDiyaloglari(engine::Resources& resources);
