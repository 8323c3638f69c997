// The level-select screen's rules: pages, first tiles, page buttons, tile frames and header texts.
#include "levels/bolum_kurallari.h"

#include "shell/yazi.h"

namespace bolum {

// Subtracting first keeps a full page from opening another: 12 levels give 1 page, 13 give 2.
int HesaplaKacSayfaVar(int sayiResim) { return (sayiResim - 1) / SAYFA_BASINA_TABLO + 1; }

int IlkTabloSirasi(int kacinciSayfa) {
    if (kacinciSayfa < EN_KUCUK_HESAPLI_SAYFA || kacinciSayfa > EN_BUYUK_HESAPLI_SAYFA) return 0;
    return SAYFA_BASINA_TABLO * (kacinciSayfa - 1);
}

SayfaButonlari SayfaButonDurumu(int kacSayfa, int kacinciSayfa) {
    // Tested before the last-page case, because page 1 of 1 is also the last page and would
    // otherwise enable the previous button.
    if (kacSayfa == 1 || kacinciSayfa == 1) return {false, kacSayfa != 1};
    if (kacinciSayfa == kacSayfa) return {true, false};
    return {true, true};
}

// Entry 0 is the locked frame and unlocked pages start at entry 2. With 7 frames, page 5 gets 6,
// while page 6 would need 7 and falls back to 2. The list therefore needs at least three entries.
int CerceveSirasi(int numSayfa, bool aktif, int listeBoyu) {
    if (!aktif) return 0;
    const int sira = numSayfa + 1;
    if (sira < 2 || sira >= listeBoyu) return 2;
    return sira;
}

std::string ZorlukBasligi(Zorluk zorluk) {
    switch (zorluk) {
        case Zorluk::ZOR: return YAZI::ZOR();
        case Zorluk::NORMAL: return YAZI::NORMAL();
        case Zorluk::KOLAY: return YAZI::KOLAY();
    }
    // The switch has no default, so only a value outside the enum gets here.
    return "ERROR!!";
}

std::string KategoriAdi(Kategori kategori) {
    switch (kategori) {
        case Kategori::HAYVAN: return YAZI::Hayvan();
        case Kategori::PORTRE: return YAZI::Portre();
        case Kategori::MANZARA: return YAZI::Manzara();
        case Kategori::KARISIK: return YAZI::Karisik();
        case Kategori::NATURMORT: return YAZI::Naturmort();
        case Kategori::CICEK: return YAZI::Cicek();
    }
    return "";
}

}  // namespace bolum
