// The exhibition's rules without a scene (gallery screen and full-size viewer): which room a category
// opens, the grid's top inset and hanging, a painting's readable size, and the viewer's drag, pinch and bounds.
#pragma once

#include <string>

#include "core/enums.h"
#include "engine/math.h"

// How a room's frames hang in the wall area: the grid's scale (at most 1, smaller when the frames
// would not fit) and the grid's cell size in its own units (rows spread over the height).
struct DuvarDuzeni {
    float olcek = 1.0f;
    engine::Vec2 hucre;
};

// One exhibition room: its category, its number (which closed-frame picture it uses) and its folder.
struct SergiOdasi {
    Kategori kategori = Kategori::CICEK;
    int kategoriNumarasi = 0;
    const char* klasor = "Cicek/";
};

namespace sergi {

// Number of exhibition rooms (every category but the mixed one).
inline constexpr int ODA_SAYISI = 5;
// The rooms in the order their tabs stand on the wall.
inline constexpr Kategori ODALAR[ODA_SAYISI] = {Kategori::HAYVAN, Kategori::PORTRE, Kategori::MANZARA,
                                                Kategori::NATURMORT, Kategori::CICEK};
// Top inset of the frame grid on tall, narrow screens when a room has few frames.
inline constexpr float UZUN_EKRAN_BOSLUK = 100.0f;
inline constexpr float UZUN_EKRAN_ORANI = 2.0f;
inline constexpr int AZ_CERCEVE = 10;
// A painting narrower than this grows in steps of BUYUME until it is wider.
inline constexpr float OKUNUR_GENISLIK = 750.0f;
inline constexpr float BUYUME = 1.1f;
// The viewer's four zoom factors and the range a pinch or the wheel may reach.
inline constexpr float ZOOM_05 = 0.5f;
inline constexpr float ZOOM_10 = 1.0f;
inline constexpr float ZOOM_15 = 1.5f;
inline constexpr float ZOOM_20 = 2.0f;
inline constexpr float EN_KUCUK_OLCEK = 0.5f;
inline constexpr float EN_BUYUK_OLCEK = 3.0f;
// One wheel notch multiplies the scale by this (desktop zoom).
inline constexpr float TEKER_ADIMI = 1.1f;

}  // namespace sergi

// The room of a category; the mixed category and unknown values open the flower room.
SergiOdasi SergiOdasiOf(Kategori kategori);
// Top inset of the frame grid for a display of h by w and a room of n frames: 100 or 0.
float GridUstBosluk(float h, float w, int n);
// The hanging of n frames in sutun columns over a wall area, below a top inset, for a natural cell
// of a frame and its margins; the frames grow up to enBuyuk times their natural size (1: never).
DuvarDuzeni DuvarDuzeniOf(int n, int sutun, engine::Vec2 alan, float ustBosluk, engine::Vec2 dogalHucre,
                          float enBuyuk = 1.0f);
// The columns that hang n frames largest over a wall area (a wide wall: fewer rows, larger frames).
int EnIyiSutun(int n, engine::Vec2 alan, engine::Vec2 dogalHucre, float enBuyuk);
// The size a painting is shown at: its native size, grown by 10 % steps while 750 wide or less.
engine::Vec2 OkunurBoyut(engine::Vec2 dogal);
// Where a dragged picture stands: its start plus the finger's travel times the speed.
engine::Vec3 SurukleKonum(engine::Vec3 konumImg, engine::Vec3 konumParmak, engine::Vec3 parmak, float hiz);
// The scale of one axis during a pinch that began at ilk with the fingers d0 apart, now d apart.
float PinchOlcek(float ilk, float d0, float d);
// A scale kept within the pinch and wheel range.
float OlcekSiniri(float olcek);
// The centre (canvas pixels) a picture takes when its scale goes from eski to yeni while the point
// sabit of the screen keeps showing the same spot of the painting.
engine::Vec2 SabitNoktaliMerkez(engine::Vec2 merkez, engine::Vec2 sabit, float eski, float yeni);
// The nearest centre (canvas pixels) that keeps a picture of the given rectangle within a view:
// a picture larger than the view on an axis always covers it, a smaller one is centred on it.
engine::Vec2 SinirliMerkez(const engine::Rect& tablo, const engine::Rect& gorunum);
// The framed painting hung on the wall for slot s: "img/_SERGI/Cerceve/<Folder>/s".
std::string GetLinkSergiCerceve(Kategori kategori, int slot);
// The closed frame of a category number: "img/_SERGI/Kapali/n".
std::string GetLinkKapaliCerceve(int kategoriNumarasi);
