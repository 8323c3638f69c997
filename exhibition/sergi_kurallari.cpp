// The exhibition's rules without a scene: rooms by category, grid inset, readable size, viewer
// gestures and bounds. The gallery and the viewer components call these.
#include "exhibition/sergi_kurallari.h"

#include <algorithm>
#include <cmath>

#include "shell/linkler_resources.h"

namespace {

constexpr const char* CERCEVE = "Cerceve/";
constexpr const char* KAPALI = "Kapali/";

}  // namespace

// Room numbers do not follow the tab order of sergi::ODALAR: HAYVAN is number 3 here but stands
// first there.
SergiOdasi SergiOdasiOf(Kategori kategori) {
    switch (kategori) {
        case Kategori::CICEK: return {Kategori::CICEK, 0, LinklerResources::cicek};
        case Kategori::MANZARA: return {Kategori::MANZARA, 1, LinklerResources::manzara};
        case Kategori::PORTRE: return {Kategori::PORTRE, 2, LinklerResources::portre};
        case Kategori::HAYVAN: return {Kategori::HAYVAN, 3, LinklerResources::hayvan};
        case Kategori::NATURMORT: return {Kategori::NATURMORT, 4, LinklerResources::naturmort};
        case Kategori::KARISIK: break;
    }
    // KARISIK and values outside the enum end here, and the returned kategori is then CICEK, not
    // the value passed in.
    return {Kategori::CICEK, 0, LinklerResources::cicek};
}

float GridUstBosluk(float h, float w, int n) {
    if (w <= 0.0f) return 0.0f;
    // Both limits are strict: a 2400 by 1080 display gives 2.22, so 9 frames get the inset of 100
    // and 10 frames get 0.
    return (h / w > sergi::UZUN_EKRAN_ORANI && n < sergi::AZ_CERCEVE) ? sergi::UZUN_EKRAN_BOSLUK : 0.0f;
}

DuvarDuzeni DuvarDuzeniOf(int n, int sutun, engine::Vec2 alan, float ustBosluk, engine::Vec2 dogalHucre,
                          float enBuyuk) {
    DuvarDuzeni duzen;
    duzen.hucre = dogalHucre;
    if (n <= 0 || sutun <= 0 || dogalHucre.x <= 0.0f || dogalHucre.y <= 0.0f) return duzen;
    // Rounds up, so a part-filled row counts: 7 frames in 3 columns give (7 + 2) / 3 = 3 rows.
    const int satir = (n + sutun - 1) / sutun;
    const int kolon = std::min(n, sutun);
    const float yukseklik = std::max(0.0f, alan.y - ustBosluk);
    // The tightest limit wins: growth cap, width or height. For 4 frames in 2 columns, 250 by 250
    // cells and a free area of 1000 by 500, the width allows 2 and the height 1.
    duzen.olcek = std::min({std::max(1.0f, enBuyuk), alan.x / (static_cast<float>(kolon) * dogalHucre.x),
                            yukseklik / (static_cast<float>(satir) * dogalHucre.y)});
    // A wall without width or height would give 0, by which the row height below is divided.
    if (duzen.olcek <= 0.0f) duzen.olcek = 1.0f;
    // Rows that leave room to spare spread evenly over the height.
    duzen.hucre.y = std::max(dogalHucre.y, yukseklik / (static_cast<float>(satir) * duzen.olcek));
    return duzen;
}

int EnIyiSutun(int n, engine::Vec2 alan, engine::Vec2 dogalHucre, float enBuyuk) {
    int enIyi = 1;
    float olcek = -1.0f;
    for (int sutun = 1; sutun <= std::max(1, n); ++sutun) {
        const float o = DuvarDuzeniOf(n, sutun, alan, 0.0f, dogalHucre, enBuyuk).olcek;
        // The margin lets near-equal scales keep the smaller column count: when 1 to 4 columns
        // give 0.5, 1, 1 and 1, the answer is 2.
        if (o > olcek + 1e-4f) {
            olcek = o;
            enIyi = sutun;
        }
    }
    return enIyi;
}

engine::Vec2 OkunurBoyut(engine::Vec2 dogal) {
    engine::Vec2 boyut = dogal;
    // A picture without width cannot grow (and would never leave the loop).
    while (boyut.x > 0.0f && boyut.x <= sergi::OKUNUR_GENISLIK) {
        boyut.x *= sergi::BUYUME;
        boyut.y *= sergi::BUYUME;
    }
    return boyut;
}

engine::Vec3 SurukleKonum(engine::Vec3 konumImg, engine::Vec3 konumParmak, engine::Vec3 parmak, float hiz) {
    return konumImg + (parmak - konumParmak) * hiz;
}

// Growth follows the difference of the distances, not their ratio: from scale 2, fingers going
// from 3 to 3.5 apart give 2 * 1.5 = 3. The result is unbounded; OlcekSiniri holds a scale to the
// range.
float PinchOlcek(float ilk, float d0, float d) { return ilk * (1.0f + (d - d0)); }

float OlcekSiniri(float olcek) {
    // std::clamp would let NaN through; infinity also lands on the smallest scale here, not the
    // largest.
    if (!std::isfinite(olcek)) return sergi::EN_KUCUK_OLCEK;
    return std::clamp(olcek, sergi::EN_KUCUK_OLCEK, sergi::EN_BUYUK_OLCEK);
}

engine::Vec2 SabitNoktaliMerkez(engine::Vec2 merkez, engine::Vec2 sabit, float eski, float yeni) {
    if (!(eski > 0.0f) || !std::isfinite(yeni)) return merkez;
    // On one axis, centre 100 and fixed point 40 going from scale 1 to 1.5 give 40 + 60 * 1.5 =
    // 130.
    return sabit + (merkez - sabit) * (yeni / eski);
}

engine::Vec2 SinirliMerkez(const engine::Rect& tablo, const engine::Rect& gorunum) {
    const engine::Vec2 merkez = tablo.Center();
    const engine::Vec2 orta = gorunum.Center();
    // On an axis where the picture is larger it may move as far as it still covers the view;
    // where it is smaller it stays centred.
    auto eksen = [](float konum, float ortasi, float tabloBoyu, float gorunumBoyu) {
        if (tabloBoyu <= gorunumBoyu) return ortasi;
        // Half the excess is free on either side: a picture 1000 wide in a view of 600 may move
        // 200 each way.
        const float oyun = (tabloBoyu - gorunumBoyu) * 0.5f;
        return std::clamp(konum, ortasi - oyun, ortasi + oyun);
    };
    return {eksen(merkez.x, orta.x, tablo.w, gorunum.w), eksen(merkez.y, orta.y, tablo.h, gorunum.h)};
}

std::string GetLinkSergiCerceve(Kategori kategori, int slot) {
    return std::string(LinklerResources::img) + LinklerResources::sergi + CERCEVE + SergiOdasiOf(kategori).klasor +
           std::to_string(slot);
}

std::string GetLinkKapaliCerceve(int kategoriNumarasi) {
    return std::string(LinklerResources::img) + LinklerResources::sergi + KAPALI + std::to_string(kategoriNumarasi);
}
