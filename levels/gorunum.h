// Building blocks of the level-select screen and the category chooser: pictures, labels, plate and
// round buttons in the museum look, and the small press feedback they share. Used by levels/ only.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui.h"

namespace gorunum {

// Text colours: dark ink on cream panels and plaques, cream on the red buttons, gold for emphasis.
inline constexpr engine::Color MUREKKEP = engine::Color::Hex(0x3A2416);
inline constexpr engine::Color KREM = engine::Color::Hex(0xFFF3D6);
inline constexpr engine::Color ALTIN = engine::Color::Hex(0xFFD76A);
// Stand-ins drawn when a picture is missing, so that the controls stay visible.
inline constexpr engine::Color DUVAR_RENGI = engine::Color::Hex(0x5B3A2E);
inline constexpr engine::Color BUTON_RENGI = engine::Color::Hex(0x7A1F2B);
inline constexpr engine::Color PANEL_RENGI = engine::Color::Hex(0xF3E6C8);

// Interface pictures (paths under the resource root, without extension).
inline constexpr const char* DUVAR = "img/UI/duvar";
inline constexpr const char* PANEL = "img/UI/panel";
inline constexpr const char* BUTON = "img/UI/buton";
inline constexpr const char* BUTON_BASILI = "img/UI/buton_basili";
inline constexpr const char* BUTON_PASIF = "img/UI/buton_pasif";
inline constexpr const char* YUVARLAK = "img/UI/yuvarlak";
inline constexpr const char* YUVARLAK_BASILI = "img/UI/yuvarlak_basili";
inline constexpr const char* YUVARLAK_PASIF = "img/UI/yuvarlak_pasif";
inline constexpr const char* IKON = "img/UI/Ikon/";

// A root object laid out in canvas pixels ((0, 0) the screen's centre, y up) over the whole screen.
engine::Object* KanvasKok(engine::World& world, const std::string& ad, int sortOrder);

// A child showing a picture at a canvas size; touches pass through unless dokunur. A missing
// picture draws a rectangle of yedekRenk (clear: nothing).
engine::Image* Resim(engine::Object* parent, const std::string& ad, const engine::Picture* resim, engine::Vec2 boyut,
                     engine::Vec3 konum, bool dokunur = false, engine::Color yedekRenk = engine::Color::Clear());

// A plain coloured rectangle (veils, backings, backdrops).
engine::Image* Dolgu(engine::Object* parent, const std::string& ad, engine::Color renk, engine::Vec2 boyut,
                     engine::Vec3 konum, bool dokunur = false);

// A text label whose box covers kutu canvas pixels; olcek enlarges its font (size 25 draws 25 * olcek pixels).
engine::Label* Yazi(engine::Object* parent, const std::string& ad, engine::Vec3 konum, engine::Vec2 kutu, float olcek,
                    engine::Color renk, const std::string& metin = "",
                    engine::TextAnchor hiza = engine::TextAnchor::MiddleCenter);

// A nine-slice panel of a canvas size (rims scaled by rimOlcek).
engine::Image* Panel(engine::Object* parent, const std::string& ad, engine::Vec2 boyut, engine::Vec3 konum,
                     float rimOlcek = 1.0f);

// A red plate button with pressed and disabled looks.
engine::Button* PlakaButon(engine::Object* parent, const std::string& ad, engine::Vec2 boyut, engine::Vec3 konum);

// A round button with an icon of img/UI/Ikon (e.g. "menu", "sol", "geri").
engine::Button* YuvarlakButon(engine::Object* parent, const std::string& ad, float cap, engine::Vec3 konum,
                              const std::string& ikon);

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
