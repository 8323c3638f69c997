// The level-select screen's small rules, kept apart from the scene: how many pages a level set has,
// which levels a page shows, which page buttons are pressable, which frame a tile wears.
#pragma once

#include <string>

#include "core/enums.h"

namespace bolum {

// Tiles on one page.
inline constexpr int SAYFA_BASINA_TABLO = 12;
// Page numbers whose first level is computed; every other page number shows the levels of page 1.
inline constexpr int EN_KUCUK_HESAPLI_SAYFA = 2;
inline constexpr int EN_BUYUK_HESAPLI_SAYFA = 5;

// Pages of a level set: (levels - 1) / 12 + 1 with truncating division (0 and 1..12 levels give 1).
int HesaplaKacSayfaVar(int sayiResim);

// The box place (level - 1) of the first tile of a page: 12 * (page - 1) for pages 2 to 5, 0 otherwise.
int IlkTabloSirasi(int kacinciSayfa);

// Whether the previous and next page buttons accept presses.
struct SayfaButonlari {
    bool geri = false;
    bool ileri = false;
};
// Button states for a page of a set: both off on a single page, previous off on page 1, next off
// on the last page, both on in between (numbers outside the set count as "in between").
SayfaButonlari SayfaButonDurumu(int kacSayfa, int kacinciSayfa);

// Frame entry of a tile: 0 when locked, page + 1 when unlocked. A page whose entry falls outside a
// list of listeBoyu frames (a remembered page changed outside the game) wears the frame of page 1.
int CerceveSirasi(int numSayfa, bool aktif, int listeBoyu);

// The header text of a difficulty in the current language; "ERROR!!" outside Zorluk.
std::string ZorlukBasligi(Zorluk zorluk);
// The name of a category in the current language; "" outside Kategori.
std::string KategoriAdi(Kategori kategori);

}  // namespace bolum
