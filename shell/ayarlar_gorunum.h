// The look kit of the settings screen and of the two dialogs it opens (erase, about): canvas
// roots, the dimming backdrop, panels, labels, wide and round buttons, in the museum colours.
#pragma once

#include "core/enums.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace ayarlar_gorunum {

// Colours used when a picture is missing, and the ink of the texts.
inline constexpr engine::Color DUVAR_RENGI = engine::Color::Hex(0x5B2A2E);
inline constexpr engine::Color PANEL_RENGI = engine::Color::Hex(0xF3E6CF);
inline constexpr engine::Color BUTON_RENGI = engine::Color::Hex(0x8D5A3B);
inline constexpr engine::Color MUREKKEP = engine::Color::Hex(0x4A2C1A);
inline constexpr engine::Color KREM = engine::Color::Hex(0xFFF3DC);
inline constexpr engine::Color ALTIN = engine::Color::Hex(0xC9A14A);
inline constexpr engine::Color BAGLANTI = engine::Color::Hex(0x1F5E7A);
inline constexpr engine::Color ENGEL_RENGI = engine::Color::Hex(0x120A06, 0.66f);

// A root whose children are laid out in canvas pixels around the screen's centre, y up.
engine::Object* KanvasKok(engine::World& world, const char* ad, int sira);
// A full-screen dimming backdrop under kok that catches every touch meant for what lies below.
engine::Object* EngelKur(engine::Object* kok);
// A picture (or, when it is missing, a plain rectangle of the fallback colour).
engine::Object* ResimKur(engine::Object* parent, const char* ad, const char* resim, engine::Vec3 konum,
                         engine::Vec2 boyut, engine::Color yedekRenk, bool dokunmaYakalar = false);
// The nine-slice panel picture.
engine::Object* PanelKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut);
// A text label drawn at olcek times its font size; boyut is the rectangle in the parent's units.
engine::Label* YaziKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                       engine::Color renk = MUREKKEP,
                       engine::TextAnchor hiza = engine::TextAnchor::MiddleCenter);
// A wide plate button (buton / buton_basili / buton_pasif pictures).
engine::Button* GenisButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut);
// A round button with an icon from img/UI/Ikon/.
engine::Button* YuvarlakButon(engine::Object* parent, const char* ad, const char* ikon, engine::Vec3 konum, float boyut);
// An icon from img/UI/Ikon/ (nothing is drawn when it is missing).
engine::Object* IkonKur(engine::Object* parent, const char* ikon, engine::Vec3 konum, float boyut);
// The font resource of a Fontlar value from the world's resource root (for captions fixed by a template).
const engine::Font* SablonFontu(engine::World& world, Fontlar font);

}  // namespace ayarlar_gorunum
