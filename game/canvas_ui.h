// CanvasUI: the play scene's time gauge (clock text, the coloured bar, the pause button) and
// ArtiBesSaniye, the short-lived "+5" badge shown when a found pair adds time. Owned by the play scene.
#pragma once

#include <array>
#include <string>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui.h"

class SesKutusu;

class CanvasUI : public engine::Component {
public:
    // The clock text; set in the scene.
    engine::Label* txtSure = nullptr;
    // The gauge bar: its horizontal local position shows the percentage; set in the scene.
    engine::Object* tubeRenk = nullptr;
    // The five-seconds badge template, created each time time is added; set in the scene.
    const engine::Prefab* besSaniye = nullptr;
    // The bar's colour bands: [0] above 79 %, [1] above 49 % up to 79 %, [2] 49 % and below.
    std::array<const engine::Picture*, 3> sptRenkCizgileri{};
    // The pause button (pressing it pauses the play controller; bound in the scene).
    engine::Button* btnPause = nullptr;
    // Shows the current colour band.
    engine::Image* imgRenkCizgi = nullptr;
    // Parent of the badges.
    engine::Object* nokta = nullptr;
    // Remaining seconds when counting down, counted seconds when counting up.
    float sure = 31.0f;
    // The clock runs.
    bool zamanCalisiyor = false;
    // "+" counts up, "-" counts down.
    std::string artiEksi = "-";
    // Seconds run since the clock was last set; stopped time does not count.
    float sureGecen = 0.0f;
    // The value the clock was set to plus all time added since.
    float sureToplam = 0.0f;
    // The bar's vertical local position, kept whenever the bar moves.
    float tubeKonumY = 0.0f;
    // The band the bar shows (index into sptRenkCizgileri); the stars are read from it.
    int renkBandi = 0;
    Diller dil = Diller::en;  // the language the clock writes its digits in, read when created

    // A countdown ticks softly through its last TIK_SANIYE seconds (the level's countdown only, not
    // the preview): one tick as the clock passes each whole second from TIK_SANIYE down to 1.
    bool tikliGeriSayim = false;
    static constexpr int TIK_SANIYE = 5;
    // The scene's effect player, looked up when the scene starts.
    SesKutusu* sesKutusu = nullptr;

    // Keeps the bar's height and formats the clock text.
    void Created() override;
    // Shows band [0].
    void Started() override;
    // The clock's step.
    void Update() override;

    // Sets the clock: value and total to sureNeKadarOlacak, elapsed to 0; "+" counts up, anything else down.
    void SetZaman(bool calisiyor, const std::string& zamanGeciyorVeyaGeriSayiyor, float sureNeKadarOlacak);
    // Adds time to the value and the total and shows a badge; the elapsed time is not touched.
    void SetZaman(float sureEkle);
    // The clock value.
    float GetZaman() const { return sure; }
    // Seconds run since the clock was last set.
    float GetGecenSure() const { return sureGecen; }
    // The value the clock was set to plus all time added.
    float GetToplamKazanilanSure() const { return sureToplam; }
    // True stops the clock, false lets it run on from where it stopped.
    void SetZamanDuraklat(bool oyunDurakladi);
    // Enables or disables the pause button.
    void SetButtonPause(bool deger);
    // Moves the bar to a percentage (0 at 0 %, -193 units at 100 % and beyond) and colours it.
    void TubeHareket(float yuzdeKacta);
    // Stars of the band shown: 2 for [1], 1 for [0], otherwise 3.
    int GetTubeRengineGoreYildiz() const;

private:
    void Zaman();
    // Asks the world to wake just past the next second at which anything the clock drives changes.
    void SonrakiDegisimeUyan();
    void YaziyiYaz();
    void BandiGoster();
};

class ArtiBesSaniye : public engine::Component {
public:
    // Seconds a badge lives.
    static constexpr float OMUR = 1.0f;
    // Canvas pixels a badge rises over its life.
    static constexpr float YUKSELME = 90.0f;

    // Formats the badge's text.
    void Created() override;
    // Schedules its own removal a second later.
    void Started() override;
    // Rises and fades (looks only).
    void Update() override;

private:
    float yas = 0.0f;
    float baslangicY = 0.0f;
};

// The "+5" badge template.
const engine::Prefab& BesSaniyeSablonu();
// Builds the gauge as a child of a canvas object (layout of the top of the play screen); the pause
// button starts disabled and has no listener yet.
CanvasUI* BuildGosterge(engine::Object* canvas);
