// The exhibition's looks (gallery screen and full-size viewer): colours, draw orders, and the
// builders of their canvas roots, buttons and labels. Pictures that are missing fall back to flat colours.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace sergi {

// Draw orders: the gallery, the viewer over it; the curtain stays above both.
inline constexpr int GALERI_SIRASI = 0;
inline constexpr int TAM_BOYUT_SIRASI = 500;
// Colours of text and of the flat stand-ins for missing pictures.
inline constexpr engine::Color YAZI_ACIK = engine::Color::Hex(0xF6E7C8);
inline constexpr engine::Color YAZI_KOYU = engine::Color::Hex(0x3B2414);
inline constexpr engine::Color DUVAR_RENGI = engine::Color::Hex(0x6E2E2A);
inline constexpr engine::Color BUTON_RENGI = engine::Color::Hex(0x8D5A3B);
inline constexpr engine::Color SECILI_RENK = engine::Color::Hex(0xD9A441);

}  // namespace sergi

// A canvas root: children are laid out in canvas pixels around the screen's centre, y up.
engine::Object* SergiKokKur(engine::World& world, const char* ad, int sira);
// A round button with an icon of "img/UI/Ikon/" at a position, of a diameter.
engine::Button* SergiYuvarlakButon(engine::Object* parent, const char* ad, const char* ikon, engine::Vec3 konum,
                                   float boyut);
// A wide button with a caption label; its disabled look is the pressed one (a chosen tab, a
// chosen zoom step) and its caption keeps full strength then.
engine::Button* SergiDuzButon(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut,
                              const std::string& yazi, float yaziOlcegi);
// A text label of a box size (canvas pixels) drawn at a multiple of its font size.
engine::Label* SergiYazi(engine::Object* parent, const char* ad, engine::Vec3 konum, engine::Vec2 boyut, float olcek,
                         engine::Color renk);
