// The play scene's rules as small pure functions: the deal, the preview, each difficulty's clock,
// the gauge's bar and bands, the star rating and the way out of a level. GameManager, CanvasUI and
// the dialogs decide when; these apply.
#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/random.h"

namespace engine {
class Picture;
}

namespace kurallar {

// ---- the deal ----

// Takes the item at a uniformly drawn place out of a list (one draw); the list must not be empty.
template <class T>
T RastgeleCek(std::vector<T>& liste, engine::Random& random) {
    const int r = random.Range(0, static_cast<int>(liste.size()));
    T secilen = liste[static_cast<size_t>(r)];
    liste.erase(liste.begin() + r);
    return secilen;
}

// The pair list of a board of sayiKart cards: sayiKart / 2 pictures drawn from the pool without
// replacement, each appended twice. Stops early (shorter list) when the pool runs out.
std::vector<const engine::Picture*> CiftleriSec(std::vector<const engine::Picture*> havuz, int sayiKart,
                                                engine::Random& random);
// The pictures of the cards in child order: every card draws its picture out of the pair list.
std::vector<const engine::Picture*> Yerlestir(std::vector<const engine::Picture*> ciftler, engine::Random& random);

// ---- the preview ----

// Seconds the preview lasts as the gauge counts it down.
inline constexpr float ONIZLEME_SURESI = 5.0f;
// With relaxed time the preview grows with the board: 5 s up to this many cards, then this much
// per further card, up to the longest preview.
inline constexpr int RAHAT_ONIZLEME_KART = 12;
inline constexpr float RAHAT_ONIZLEME_KART_BASI = 0.25f;
inline constexpr float RAHAT_ONIZLEME_EN_COK = 12.0f;
// The preview of a board of sayiKart cards: 5 s, or with relaxed time 5 s plus 0.25 s per card
// beyond 12, at most 12 s.
float OnizlemeSuresi(int sayiKart, bool rahat);
// The preview's bar: whole elapsed seconds (halves to even) over the preview less half a second
// (4.5 for the usual 5 s), in percent.
float OnizlemeYuzdesi(float gecenSure, float onizleme = ONIZLEME_SURESI);
// True once the elapsed preview time is past the preview less half a second (the usual 5 s
// preview ends when the elapsed time rounds, halves to even, to 5).
bool OnizlemeBitti(float gecenSure, float onizleme = ONIZLEME_SURESI);

// ---- the clock of the level ----

// How the gauge is set when play begins.
struct ZamanAyari {
    bool gecerli = false;      // false for a difficulty outside Zorluk (the clock is left alone)
    std::string yon = "-";     // "+" counts up, "-" down
    float sure = 0.0f;         // start value in seconds
};
// Relaxed time gives normal and hard levels this much of their time (start and bonuses).
inline constexpr float RAHAT_CARPAN = 1.5f;
// Hard: down from 5; normal: down from 30; easy: up from 0. With relaxed time normal and hard
// start from half as much again (45 and 7.5); easy is unchanged.
ZamanAyari LevelZamani(Zorluk zorluk, bool rahat = false);
// Seconds a found pair adds on normal and hard levels.
inline constexpr float BONUS_SURE = 5.0f;
// The bonus of a found pair: 5 s, half as much again with relaxed time.
float BonusSuresi(bool rahat);
// True when a found pair that does not finish the level adds time (normal and hard only).
bool BonusVarMi(Zorluk zorluk, bool sonCift);
// The whole second a countdown going from onceki to simdi seconds should be said at, or 0: at
// every ten seconds and at each of the last five (never while the time grows, as with a bonus).
int KalanSureDuyurusu(float onceki, float simdi);
// True when a running countdown has run out: the remaining time rounds (halves to even) to 0 or less.
bool SureBitti(float kalanSure);
// True when a countdown step from `once` to `simdi` seconds turns the clock's whole seconds (as
// shown, halves to even) to a value from 1 to `sonSaniye`: the steps that tick in the last seconds.
bool GeriSayimTiki(float once, float simdi, int sonSaniye);
// The bar on normal and hard levels: whole elapsed seconds over the granted time less half a second.
float TubeYuzdesi(float gecenSure, float toplamSure);

// The easy level's decorative bar: from one second of play on it steps once a second through
// these positions, and again from the first.
inline constexpr float KOLAY_ADIMLARI[4] = {85.0f, 65.0f, 45.0f, 100.0f};
struct KolayGosterge {
    int randomSureKontrol = 1;       // next whole second at which the bar steps
    int randomSureKontrolIndex = 0;  // place of the next step in KOLAY_ADIMLARI
};
// One frame of the easy bar: when the elapsed seconds (rounded, halves to even) equal the next step's
// second, returns true with the step's position in *yuzde and moves the state on.
bool KolayAdim(KolayGosterge& gosterge, float gecenSure, float* yuzde);

// ---- the gauge ----

// Travel of the bar in its parent's units: 0 % at 0, 100 % (and beyond) at -BAR_YOLU.
inline constexpr float BAR_YOLU = 193.0f;
// The bar's horizontal position for a percentage.
float TubeKonumX(float yuzde);
// The colour band of a percentage: 0 above 79, 1 above 49, 2 at 49 and below.
int RenkBandi(float yuzde);
// Stars a band is worth: band 1 gives 2, band 0 gives 1, any other 3.
int BandYildizi(int bant);

// ---- the outcome ----

// Stars of a won level: normal and hard take the bar's stars; every other difficulty counts as easy,
// against 7.5 s per pair (3 below half of it, 2 below three quarters, else 1; strict comparisons).
int HesaplaYildiz(Zorluk zorluk, float sureGecenToplam, int sayiResim, int tubeGore);
// The record mark: the unrounded time beats the stored whole seconds (never on a first win, r = 0).
bool RekorMu(float gecenSure, int kayitliRekor);
// The level-select scene of a difficulty: MenuZor, MenuNormal, or MenuKolay for anything else.
Sahne SeviyeSecimSahnesi(Zorluk zorluk);
// The build index the next button loads: level + 1 while the category has it, otherwise -1
// (the level select).
int SonrakiBolum(int buildIndex, int kategoriBolumSayisi);

}  // namespace kurallar
