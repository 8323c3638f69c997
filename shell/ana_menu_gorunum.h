// The shared looks of the main menu and its two dialogs (how-to-play, quit): canvas roots,
// the touch-catching backdrop, panels, round and wide buttons, labels. Owned by the main-menu screen.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace menu_gorunum {

// Draw order of the menu's dialogs: over the menu and the category chooser, under the curtain.
inline constexpr int NASIL_SIRASI = 600;
inline constexpr int CIKIS_SIRASI = 700;

// Colours of the museum theme, used as they are and as stand-ins when a picture is missing.
inline constexpr engine::Color DUVAR_RENGI = engine::Color::Hex(0x4A1E24);
inline constexpr engine::Color ENGEL_RENGI = engine::Color::Hex(0x120A06, 0.66f);
inline constexpr engine::Color PANEL_YEDEK = engine::Color::Hex(0xF3E6CF);
inline constexpr engine::Color BUTON_YEDEK = engine::Color::Hex(0x7A1E2C);
inline constexpr engine::Color YAZI_RENGI = engine::Color::Hex(0x4A2C1A);
inline constexpr engine::Color ALTIN = engine::Color::Hex(0xE2B65A);
inline constexpr engine::Color KREM = engine::Color::Hex(0xFFF4DE);

// A root object that lays its children out in canvas pixels around the screen's centre, y up.
engine::Object* KanvasKur(engine::World& world, const char* ad, int sira);
// A full-screen dimming backdrop that catches every touch meant for what lies under the dialog.
engine::Object* EngelKur(engine::Object* kok);
// The dialog panel (nine-sliced) centred at height y.
engine::Object* PanelKur(engine::Object* kok, engine::Vec2 boyut, float y);
// A round button with an icon from img/UI/Ikon; pressed and disabled looks from its pictures.
engine::Button* YuvarlakButon(engine::Object* parent, const char* ad, const char* ikon, engine::Vec3 konum, float boyut);
// A wide nine-sliced button; the caller puts its caption or icon inside.
engine::Button* GenisButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut);
// An icon image inside a button or panel (no touches).
engine::Object* IkonKur(engine::Object* parent, const char* ikon, engine::Vec3 konum, float boyut);
// A text label of boyut canvas pixels drawn at olcek times its font size (labels size text in local units).
engine::Label* YaziKur(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                       engine::Color renk = YAZI_RENGI);
// An image that shows a picture (or a plain stand-in colour when it is missing) and takes no touches.
engine::Image* ResimKur(engine::Object* parent, const char* ad, const char* yol, engine::Vec3 konum,
                        engine::Vec2 boyut, engine::Color yedek);

}  // namespace menu_gorunum
