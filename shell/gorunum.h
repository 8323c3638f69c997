// The one look kit of every screen built in code: the museum palette, the interface pictures and
// the builders of canvas roots, backdrops, panels, buttons, icons, labels and pictures.
#pragma once

#include <initializer_list>
#include <string>

#include "core/enums.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace gorunum {

// The museum palette. Stand-ins are drawn where a picture is missing, so a screen stays usable.
inline constexpr engine::Color DUVAR_RENGI = engine::Color::Hex(0x5B2A2E);          // the wall's stand-in
inline constexpr engine::Color ENGEL_RENGI = engine::Color::Hex(0x120A06, 0.66f);   // a dialog's dimming backdrop
inline constexpr engine::Color PANEL_RENGI = engine::Color::Hex(0xF3E6CF);          // the panel's stand-in
inline constexpr engine::Color BUTON_RENGI = engine::Color::Hex(0x7A1E2C);          // the red plates' stand-in
inline constexpr engine::Color MUREKKEP = engine::Color::Hex(0x4A2C1A);             // dark ink on cream
inline constexpr engine::Color KREM = engine::Color::Hex(0xFFF3DC);                 // captions on red plates
inline constexpr engine::Color ALTIN = engine::Color::Hex(0xE2B65A);                // gold of emphasis
inline constexpr engine::Color MAT_ALTIN = engine::Color::Hex(0xC9A14A);            // the settings' rules and rims
inline constexpr engine::Color PARLAK_ALTIN = engine::Color::Hex(0xFFD76A);         // the level screens' stars

// Interface pictures (paths under the resource root, without extension).
inline constexpr const char* DUVAR = "img/UI/duvar";
inline constexpr const char* PANEL = "img/UI/panel";
inline constexpr const char* BUTON = "img/UI/buton";
inline constexpr const char* BUTON_BASILI = "img/UI/buton_basili";
inline constexpr const char* BUTON_PASIF = "img/UI/buton_pasif";
inline constexpr const char* BUTON_SECILI = "img/UI/buton_secili";  // the ring of a chosen wide button
inline constexpr const char* YUVARLAK = "img/UI/yuvarlak";
inline constexpr const char* YUVARLAK_BASILI = "img/UI/yuvarlak_basili";
inline constexpr const char* YUVARLAK_PASIF = "img/UI/yuvarlak_pasif";
inline constexpr const char* IKON_KLASORU = "img/UI/Ikon/";

// The share of a round button its icon covers unless a screen asks for another.
inline constexpr float IKON_PAYI = 0.5f;

// A picture of the world's resources (null when it is missing).
const engine::Picture* Yukle(engine::Object* nesne, const std::string& yol);

// A root laid out in canvas pixels around the screen's centre, y up, over the whole screen.
engine::Object* KanvasKok(engine::World& world, const std::string& ad, int sira);

// A full-screen dimming backdrop under kok that catches every touch meant for what lies below.
engine::Object* EngelKur(engine::Object* kok, engine::Color renk = ENGEL_RENGI);

// A picture at a canvas size; a missing one draws a rectangle of yedek (clear: nothing).
// Touches pass through unless dokunur.
engine::Image* ResimKur(engine::Object* parent, const std::string& ad, const engine::Picture* resim, engine::Vec3 konum,
                        engine::Vec2 boyut, engine::Color yedek = engine::Color::Clear(), bool dokunur = false);

// A plain coloured rectangle (rules, veils, backings).
engine::Image* DolguKur(engine::Object* parent, const std::string& ad, engine::Color renk, engine::Vec3 konum,
                        engine::Vec2 boyut, bool dokunur = false);

// The nine-sliced panel; it catches touches so that taps between its controls reach nothing below.
// Its rims follow rimOlcek (a smaller scale over a larger size gives thinner rims).
engine::Object* PanelKur(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                         float rimOlcek = 1.0f);

// A text label whose box covers boyut canvas pixels, drawn at olcek times its font size; long texts wrap.
engine::Label* YaziKur(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                       float olcek, engine::Color renk = MUREKKEP,
                       engine::TextAnchor hiza = engine::TextAnchor::MiddleCenter);

// A label like YaziKur's that keeps its text on one line (captions, numbers, times).
engine::Label* TekSatirYazi(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                            float olcek, engine::Color renk, const std::string& metin = "",
                            engine::TextAnchor hiza = engine::TextAnchor::MiddleCenter);

// An icon of img/UI/Ikon (no touches; nothing is drawn when it is missing).
engine::Image* IkonKur(engine::Object* parent, const std::string& ikon, engine::Vec3 konum, float boyut);

// A wide nine-sliced red plate button with pressed and disabled looks; the caller puts its caption or icon on it.
engine::Button* GenisButon(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut);

// The answer buttons of a question dialog (quit, erase): a wide plate with an icon at its start and
// a word filling the rest, one size for every such dialog. Returns the button; *yazi gets the word's
// label (its text and font are the dialog's to set).
inline constexpr engine::Vec2 CEVAP_BUTONU{360.0f, 130.0f};
engine::Button* CevapButonu(engine::Object* parent, const std::string& ad, engine::Vec3 konum, const std::string& ikon,
                            engine::Label** yazi);

// A round button with an icon of img/UI/Ikon covering ikonPayi of it.
engine::Button* YuvarlakButon(engine::Object* parent, const std::string& ad, const std::string& ikon,
                              engine::Vec3 konum, float boyut, float ikonPayi = IKON_PAYI);

// A wide button with a one-line caption that stands for a choice (a tab, a zoom step): disabled,
// it looks pressed in and its caption keeps full strength.
engine::Button* SecimButonu(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 boyut,
                            const std::string& yazi, float yaziOlcegi, engine::Color yaziRengi = KREM,
                            engine::Color seciliRenk = ALTIN);

// A glowing gold ring over a wide button, following its rounded plate, shown while the button
// stands for the current choice (not pressable). Returns the ring's object.
engine::Object* SecimHalkasi(engine::Button* buton);

// Shows a mark while its button is not pressable (the button is the current choice).
class SecimIsareti : public engine::Component {
public:
    engine::Button* buton = nullptr;
    engine::Object* isaret = nullptr;
    void LateUpdate() override;
};

// Gives a button the small shrink while it is held (BasiliOlcek) and returns it.
engine::Button* BasincaKuculur(engine::Button* buton);

// The font resource of a Fontlar value (for captions whose font is fixed, such as language names).
const engine::Font* SablonFontu(engine::World& world, Fontlar font);

// The Arabic interface font draws no hyphen-minus. In Arabic, after the labels are formatted,
// hyphens become the non-breaking hyphen (U+2011), which it does draw ("--:--" of a level
// without a record).
void ArapcaIsaretleri(std::initializer_list<engine::Label*> yazilar);

// Shrinks a control a little while it is held down, and lets it spring back (looks only).
class BasiliOlcek : public engine::Component {
public:
    // The watched button; by default the one on the same object.
    engine::Button* buton = nullptr;
    // Scale while held, relative to the scale the object had when it was created.
    float basiliOran = 0.94f;

    // Remembers the resting scale and finds the button.
    void Created() override;
    // Eases toward the held or resting scale.
    void Update() override;

private:
    float taban = 1.0f;
    float oran = 1.0f;
};

}  // namespace gorunum
