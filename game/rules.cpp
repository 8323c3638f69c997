// The play scene's pure rules: deal, preview, clocks, bar, stars, the way out of a level.
#include "game/rules.h"

#include <algorithm>
#include <cmath>

#include "engine/format.h"

namespace kurallar {

// The pool is taken by value, so RastgeleCek erases from a private copy and the caller's list
// keeps its pictures.
std::vector<const engine::Picture*> CiftleriSec(std::vector<const engine::Picture*> havuz, int sayiKart,
                                                engine::Random& random) {
    std::vector<const engine::Picture*> ciftler;
    if (sayiKart <= 1) return ciftler;
    // Integer division: a board of 7 cards gets 3 pairs, so the list has 6 entries and one card
    // has no picture in it.
    const int ciftSayisi = sayiKart / 2;
    ciftler.reserve(static_cast<size_t>(ciftSayisi) * 2);
    for (int n = 0; n < ciftSayisi && !havuz.empty(); ++n) {
        const engine::Picture* resim = RastgeleCek(havuz, random);
        ciftler.push_back(resim);
        ciftler.push_back(resim);
    }
    return ciftler;
}

// Works on its own copy of the pair list. Each draw removes the entry it returns, so the result
// holds the same entries in a new order and every pair stays complete.
std::vector<const engine::Picture*> Yerlestir(std::vector<const engine::Picture*> ciftler, engine::Random& random) {
    std::vector<const engine::Picture*> kartlar;
    kartlar.reserve(ciftler.size());
    while (!ciftler.empty()) kartlar.push_back(RastgeleCek(ciftler, random));
    return kartlar;
}

float OnizlemeSuresi(int sayiKart, bool rahat) {
    if (!rahat || sayiKart <= RAHAT_ONIZLEME_KART) return ONIZLEME_SURESI;
    // A board of 20 cards gets 5 + 8 * 0.25 = 7 s; the cap is reached at 40 cards, 5 + 28 * 0.25 =
    // 12 s.
    const float sure = ONIZLEME_SURESI + static_cast<float>(sayiKart - RAHAT_ONIZLEME_KART) * RAHAT_ONIZLEME_KART_BASI;
    return std::min(sure, RAHAT_ONIZLEME_EN_COK);
}

float OnizlemeYuzdesi(float gecenSure, float onizleme) {
    // The bar moves in whole-second steps: 2.5 s rounds to 2 and gives 2 / 4.5, about 44 %.
    // Rounded to 5 it passes 100 %, which TubeKonumX clamps.
    return static_cast<float>(engine::RoundHalfEven(gecenSure)) / (onizleme - 0.5f) * 100.0f;
}

bool OnizlemeBitti(float gecenSure, float onizleme) {
    // For whole-second previews this is the rounding rule: 4.5 rounds to 4, anything above to 5.
    return gecenSure > onizleme - 0.5f;
}

ZamanAyari LevelZamani(Zorluk zorluk, bool rahat) {
    const float carpan = rahat ? RAHAT_CARPAN : 1.0f;
    switch (zorluk) {
        case Zorluk::ZOR: return {true, "-", 5.0f * carpan};
        case Zorluk::NORMAL: return {true, "-", 30.0f * carpan};
        case Zorluk::KOLAY: return {true, "+", 0.0f};
    }
    // Only a value outside the enum gets here; the default ZamanAyari has gecerli false.
    return {};
}

float BonusSuresi(bool rahat) { return rahat ? BONUS_SURE * RAHAT_CARPAN : BONUS_SURE; }

bool BonusVarMi(Zorluk zorluk, bool sonCift) {
    return !sonCift && (zorluk == Zorluk::NORMAL || zorluk == Zorluk::ZOR);
}

int KalanSureDuyurusu(float onceki, float simdi) {
    const int a = static_cast<int>(std::ceil(onceki));
    const int b = static_cast<int>(std::ceil(simdi));
    // Rounding up makes a second current as soon as the clock drops to it: 10.2 to 9.9 goes from
    // 11 to 10 and announces 10, while 9.9 to 9.5 stays on 10 and returns 0.
    if (b >= a || b <= 0) return 0;
    return b % 10 == 0 || b <= 5 ? b : 0;
}

// A countdown ends with up to half a second left: 0.5 rounds to 0, 0.6 still rounds to 1.
bool SureBitti(float kalanSure) { return engine::RoundHalfEven(kalanSure) <= 0; }

bool GeriSayimTiki(float once, float simdi, int sonSaniye) {
    const int gosterilen = engine::RoundHalfEven(simdi);
    return gosterilen < engine::RoundHalfEven(once) && gosterilen >= 1 && gosterilen <= sonSaniye;
}

float TubeYuzdesi(float gecenSure, float toplamSure) {
    // With 30 s granted, 20 s elapsed gives 20 / 29.5, about 68 %: RenkBandi puts that in band 1
    // and BandYildizi makes it 2 stars.
    return static_cast<float>(engine::RoundHalfEven(gecenSure)) / (toplamSure - 0.5f) * 100.0f;
}

bool KolayAdim(KolayGosterge& gosterge, float gecenSure, float* yuzde) {
    // The target second moves on after a match, so later frames of the same second return false
    // and the bar steps once.
    if (engine::RoundHalfEven(gecenSure) != gosterge.randomSureKontrol) return false;
    if (yuzde != nullptr) yuzde[0] = KOLAY_ADIMLARI[gosterge.randomSureKontrolIndex];
    gosterge.randomSureKontrol += 1;
    gosterge.randomSureKontrolIndex += 1;
    if (gosterge.randomSureKontrolIndex > 3) gosterge.randomSureKontrolIndex = 0;
    return true;
}

float TubeKonumX(float yuzde) { return std::max(yuzde * -BAR_YOLU / 100.0f, -BAR_YOLU); }

int RenkBandi(float yuzde) {
    if (yuzde > 79.0f) return 0;
    if (yuzde > 49.0f) return 1;
    return 2;
}

int BandYildizi(int bant) {
    if (bant == 1) return 2;
    if (bant == 0) return 1;
    return 3;
}

int HesaplaYildiz(Zorluk zorluk, float sureGecenToplam, int sayiResim, int tubeGore) {
    if (zorluk == Zorluk::NORMAL || zorluk == Zorluk::ZOR) return tubeGore;
    // sayiResim counts cards, two per pair: 12 cards give 45 s, so below 22.5 s earns 3 stars,
    // below 33.75 s earns 2, and 33.75 s itself earns 1.
    const float a = static_cast<float>(sayiResim) * 7.5f * 0.5f;
    if (sureGecenToplam < a * 0.5f) return 3;
    if (sureGecenToplam < a * 0.75f) return 2;
    return 1;
}

bool RekorMu(float gecenSure, int kayitliRekor) { return gecenSure < static_cast<float>(kayitliRekor); }

Sahne SeviyeSecimSahnesi(Zorluk zorluk) {
    if (zorluk == Zorluk::ZOR) return Sahne::MenuZor;
    if (zorluk == Zorluk::NORMAL) return Sahne::MenuNormal;
    return Sahne::MenuKolay;
}

int SonrakiBolum(int buildIndex, int kategoriBolumSayisi) {
    // With 16 levels, 15 leads to 16 and 16 gives -1.
    return buildIndex < kategoriBolumSayisi ? buildIndex + 1 : -1;
}

}  // namespace kurallar
