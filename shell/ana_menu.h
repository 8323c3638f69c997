// CanvasAnaMenuYoneticisi: the main menu ("Ana"), the hub of the game. Play opens the category
// chooser, exhibition and settings load their scenes, quit and the back key ask before quitting.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace engine {
class Resources;
class World;
}  // namespace engine
class CanvasGecis;
class SesKutusu;

class CanvasAnaMenuYoneticisi : public engine::Component {
public:
    // Seconds from the scene start to opening the curtain, and to the first-launch how-to-play.
    static constexpr double SURE_GIRIS = 0.3;
    static constexpr double SURE_ILK_NASIL = 1.2;
    // Effects: play 2, exhibition 1, settings 0, quit 7.
    static constexpr int SES_PLAY = 2;
    static constexpr int SES_SERGI = 1;
    static constexpr int SES_AYARLAR = 0;
    static constexpr int SES_CIKIS = 7;

    // The five buttons; set in the scene.
    engine::Button* btnPlay = nullptr;
    engine::Button* btnSergi = nullptr;
    engine::Button* btnAyarlar = nullptr;
    engine::Button* btnCikis = nullptr;
    engine::Button* btnNasilOynanir = nullptr;
    // Seconds between a press and its action; set in the scene.
    float gecikmeSuresiPlay = 0.25f;
    float gecikmeSuresiSergi = 1.0f;
    float gecikmeSuresiAyarlar = 0.4f;
    float gecikmeSuresiCikis = 0.2f;
    // Whether the back key may open the quit dialog; set in the scene.
    bool escAktif = true;

    // Finds the effect player and every transition curtain.
    void Created() override;
    // First-launch how-to-play, the curtain, the remembered chooser, the button handlers, the back key.
    void Started() override;
    // Leaving the menu: no longer a moment to restart at.
    void Removed() override;

private:
    engine::Ref<SesKutusu> sesKutusu;
    std::vector<engine::Ref<CanvasGecis>> canvasGecis;
    bool mesgul = false;  // a choice was made or a dialog opened: no restart until the next showing

    void HandlePlay();
    void HandleSergi();
    void HandleAyarlar();
    void HandleCikis();
    void HandleNasilOynanir();

    engine::Routine CorGiris(double sure);
    engine::Routine CorIlkAcilisNasilOynanir();
    engine::Routine enumeratorPlay(float sure);
    engine::Routine enumeratorSergi(float sure);
    engine::Routine enumeratorAyarlar(float sure);
    engine::Routine enumeratorCikis(float sure);

    void OyunIlkAcilis();
    void KategoriAcikMi();
    void AtaButtonlaraHandle();
    void EscyeBasilinceYapilacaklar();
    void UretNasilOynanir();
    void UretKategoriSecimi();
    bool UretCikisUyarisi();  // false when one is open already (or there is no template)
    void SetCanvasCikis(bool deger);
    void SesCal(int hangi);
    void Mesgul();  // a choice or a dialog: not a moment to restart at any more
};

// Builds the main-menu scene "Ana": the museum wall, the logo, the five buttons with their entry
// animation, the effect player, the curtain and the menu component.
void BuildMainMenuScene(engine::World& world);
// Registers the menu's dialog templates "Prefabs/UyariKutulari/CanvasNasilOynanir" and
// "Prefabs/UyariKutulari/CanvasUyariKutusuCikis".
void RegisterMenuTemplates(engine::Resources& resources);
