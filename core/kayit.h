// The saved progress holders: static accessors over the game's key-value store for choices,
// unlocking, records, language, first-launch flags, audio levels and screen state. Nothing is cached.
#pragma once

#include <string>

#include "core/enums.h"

// Current choices, progress, best times, language, first-launch flags and level counts.
class KayitOyun {
public:
    static constexpr const char* OYUN_ZORLUK = "OyunZorluk";
    static constexpr const char* OYUN_KATEGORİ = "OyunKategori";
    // The same key as OYUN_KATEGORİ, for code that spells the name in plain ASCII.
    static constexpr const char* OYUN_KATEGORI = OYUN_KATEGORİ;
    static constexpr const char* KACINCI_SAYFA = "KacinciSayfa-";
    static constexpr const char* KACINCI_BOLUM = "KacinciBolum-";
    static constexpr const char* REKOR_SURE = "RekorSure-";
    // Best times made with relaxed time on a normal or hard level, kept apart from the others.
    static constexpr const char* REKOR_SURE_RAHAT = "RekorSureRahat-";
    static constexpr const char* ILK_ACILIS = "ilk açılış";
    static constexpr const char* ILK_ACILIS2 = "ilk açılış2";
    static constexpr const char* HANGI_DIL = "hangi dil";

    // Current difficulty; absent or out of range reads KOLAY.
    static Zorluk GetOyunZorluk();
    // Stores the difficulty; a value outside Zorluk stores nothing.
    static void SetOyunZorluk(Zorluk zorluk);

    // Current category; absent reads MANZARA, a stored value outside 1..5 reads HAYVAN.
    static Kategori GetOyunKategori();
    // Stores the category; a value outside Kategori stores nothing.
    static void SetOyunKategori(Kategori kategori);

    // Tiles on one page of the level select.
    static constexpr int SAYFA_BASINA_BOLUM = 12;

    // Page last shown in a level set, held within the set's pages (absent reads 1).
    static int GetMenuKacinciSayfadaKaldi(Zorluk zorluk, Kategori kategori);
    // Stores the page unchanged (note: page first).
    static void SetMenuKacinciSayfadaKalidi(int sayfaSayisi, Zorluk zorluk, Kategori kategori);

    // Highest unlocked level of a level set; when absent stores 1 and returns 1; a stored value
    // below 1 or not an integer reads as 1.
    static int GetKacinciBolum(Zorluk zorluk, Kategori kategori);
    // Raises the highest unlocked level to hangiBolum; never lowers it (not even below what another
    // copy of the game saved meanwhile).
    static void SetKacinciBolum(Zorluk zorluk, Kategori kategori, int hangiBolum);

    // Best (lowest) time of a level in whole seconds; 0 when there is none (a stored value that is
    // not a positive integer is none). rahat reads the relaxed-time records instead.
    static int GetRekorSure(Zorluk zorluk, Kategori kategori, int bolum, bool rahat = false);
    // Stores a positive time when there is no record yet or it beats the record strictly; the
    // better of this and a record another copy saved meanwhile stays. rahat writes the
    // relaxed-time records.
    static void SetRekorSure(Zorluk zorluk, Kategori kategori, int bolum, int sure, bool rahat = false);

    // True exactly once per install (and once after each erase): reading marks it seen.
    static bool IsIlkAcilis();
    // The same for the main menu's first showing.
    static bool IsIlkAcilis2();

    // Interface language; anything but an exact known code (including "en" and absent) reads en.
    static Diller GetHangiDil();
    // Stores the language code; a value outside Diller stores "en".
    static void SetHangiDil(Diller diller);

    // Number of levels of a category (the same in every difficulty); 0 outside Kategori.
    static int GetSayiToplamKategoriResim(Kategori kategori);
};

// Best star counts per level and their total per level set.
class KayitYildizSayisi {
public:
    static constexpr const char* REKOR_YILDIZ = "RekorYildiz-";
    // Best stars made with relaxed time on a normal or hard level, kept apart from the others.
    static constexpr const char* REKOR_YILDIZ_RAHAT = "RekorYildizRahat-";

    static constexpr int EN_COK_YILDIZ = 3;

    // Best star count of a level, 1..3; 0 when never finished; stored values read within 0..3.
    // rahat reads the relaxed-time stars instead.
    static int GetRekorYildiz(Zorluk zorluk, Kategori kategori, int bolum, bool rahat = false);
    // Stores the stars when there is no record yet or they beat the record strictly.
    static void SetRekorYildiz(Zorluk zorluk, Kategori kategori, int bolum, int yildiz, bool rahat = false);
    // Sum of best stars of levels 1, 2, ... up to (not including) the first level without stars.
    static int GetToplananYildizSayisi(Zorluk zorluk, Kategori kategori, bool rahat = false);
};

// Sound-effect and music levels.
class KayitAyarlar {
public:
    static constexpr const char* SES_DERECESI = "SesDerecesi";
    static constexpr const char* MUZIK_DERECESI = "MuzikDerecesi";

    // Sound-effect level; when absent stores 1.0 and returns it; a stored value of another kind,
    // NaN or outside 0..1 reads as 1.0.
    static float GetSesDerecesi();
    // Stores a level in 0..1 (ends included); anything else is ignored, not clamped.
    static void SetSesDerecesi(float derece);
    // Music level; when absent stores 0.8 and returns it; a damaged value reads as 0.8.
    static float GetMuzikDerecesi();
    // Stores a level in 0..1 (ends included); anything else is ignored, not clamped.
    static void SetMuziksDerecesi(float derece);

    static constexpr const char* RAHAT_SURE = "RahatSure";
    static constexpr const char* SAKIN_HAREKET = "SakinHareket";

    // Relaxed time: normal and hard levels get half as much time again and a preview that grows
    // with the board. True exactly when the stored flag is 1 (absent: off).
    static bool GetRahatSure();
    // Stores 1 or 0.
    static void SetRahatSure(bool acik);
    // Whether a level of this difficulty is played, and recorded, with relaxed time: the setting
    // is on and the level is not easy (easy levels are the same either way).
    static bool RahatMi(Zorluk zorluk);

    // Calm motion chosen in the settings: true exactly when the stored flag is 1 (absent: off).
    // The system's own reduced-motion request is read by the platform layer, not stored here.
    static bool GetSakinHareket();
    // Stores 1 or 0.
    static void SetSakinHareket(bool acik);
    // Whether the screens move calmly: the setting is on or the system asks for less motion
    // (curtain fades, halo and stars rest, cards cross-fade).
    static bool SakinHareketMi();
};

// Screen state: whether the category chooser reopens, and the exhibition room last chosen.
class KayitUI {
public:
    static constexpr const char* KATEGORI = "kategori";
    static constexpr const char* SERGI = "kategori Sergi";

    // True exactly when the stored flag is 1.
    static bool GetKategoriAcikMi();
    // Stores 1 or 0.
    static void SetKategoriAcikMi(bool deger);

    // Exhibition room last chosen; absent reads HAYVAN, unknown stored values read CICEK.
    static Kategori GetSergiHangiKategoride();
    // Stores the room; KARISIK and unknown categories store the flower room's number.
    static void SetSergiHangiKategoride(Kategori kategori);
};
