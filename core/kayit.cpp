// The saved progress holders over engine::GameStore(). Every call reads or writes the store
// there and then, so what one screen writes the next one sees.
#include "core/kayit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/donustur.h"
#include "engine/store.h"
#include "engine/system.h"

namespace {

engine::Store& Depo() { return engine::GameStore(); }

// Marks a first-launch flag seen; true when it had not been seen before.
bool FirstTime(const char* key) {
    if (Depo().HasKey(key)) return false;
    Depo().SetInt(key, 1);
    return true;
}

bool IsLevel(float derece) { return derece >= 0.0f && derece <= 1.0f; }

// Reads a float level, storing the default first when the key is absent. A stored value the
// setter could never have written (another kind, NaN, outside 0..1) reads as the default too,
// and is left where it is.
float LevelOrStoreDefault(const char* key, float fallback) {
    if (!Depo().HasKey(key)) {
        Depo().SetFloat(key, fallback);
        return fallback;
    }
    if (Depo().KindOf(key) != engine::Store::Kind::Float) return fallback;
    const float stored = Depo().GetFloat(key);
    return IsLevel(stored) ? stored : fallback;
}

// The stored integer when the key holds one; nothing for an absent key or one of another kind.
std::optional<int32_t> StoredInt(const std::string& key) {
    if (!Depo().HasKey(key) || Depo().KindOf(key) != engine::Store::Kind::Int) return std::nullopt;
    return Depo().GetInt(key);
}

}  // namespace

Zorluk KayitOyun::GetOyunZorluk() {
    switch (Depo().GetInt(OYUN_ZORLUK)) {
        case 1: return Zorluk::NORMAL;
        case 2: return Zorluk::ZOR;
        default: return Zorluk::KOLAY;
    }
}

void KayitOyun::SetOyunZorluk(Zorluk zorluk) {
    if (IsDefined(zorluk)) Depo().SetInt(OYUN_ZORLUK, static_cast<int32_t>(zorluk));
}

Kategori KayitOyun::GetOyunKategori() {
    if (!Depo().HasKey(OYUN_KATEGORİ)) return Kategori::MANZARA;
    const int32_t stored = Depo().GetInt(OYUN_KATEGORİ);
    if (stored >= 1 && stored <= 5) return static_cast<Kategori>(stored);
    return Kategori::HAYVAN;
}

void KayitOyun::SetOyunKategori(Kategori kategori) {
    if (IsDefined(kategori)) Depo().SetInt(OYUN_KATEGORİ, static_cast<int32_t>(kategori));
}

int KayitOyun::GetMenuKacinciSayfadaKaldi(Zorluk zorluk, Kategori kategori) {
    // Held within the pages the level set has, so no screen counts past them.
    const int32_t stored = Depo().GetInt(Donustur::DoKey(KACINCI_SAYFA, zorluk, kategori));
    const int bolumler = GetSayiToplamKategoriResim(kategori);
    const int sayfalar = bolumler <= 0 ? 1 : (bolumler - 1) / SAYFA_BASINA_BOLUM + 1;
    return std::clamp<int32_t>(stored, 1, sayfalar);
}

void KayitOyun::SetMenuKacinciSayfadaKalidi(int sayfaSayisi, Zorluk zorluk, Kategori kategori) {
    Depo().SetInt(Donustur::DoKey(KACINCI_SAYFA, zorluk, kategori), sayfaSayisi);
}

int KayitOyun::GetKacinciBolum(Zorluk zorluk, Kategori kategori) {
    const std::string key = Donustur::DoKey(KACINCI_BOLUM, zorluk, kategori);
    if (!Depo().HasKey(key)) {
        Depo().SetInt(key, 1);
        return 1;
    }
    // Level 1 is always open: anything below 1 or not an integer reads as 1.
    const std::optional<int32_t> stored = StoredInt(key);
    return stored && *stored >= 1 ? *stored : 1;
}

void KayitOyun::SetKacinciBolum(Zorluk zorluk, Kategori kategori, int hangiBolum) {
    if (hangiBolum > GetKacinciBolum(zorluk, kategori)) {
        // Another copy of the game may have unlocked further meanwhile: the higher one stays.
        Depo().SetInt(Donustur::DoKey(KACINCI_BOLUM, zorluk, kategori), hangiBolum, engine::Store::Merge::KeepHigher);
    }
}

int KayitOyun::GetRekorSure(Zorluk zorluk, Kategori kategori, int bolum, bool rahat) {
    // Only a positive whole number of seconds is a record; anything else reads as none.
    const std::optional<int32_t> stored =
        StoredInt(Donustur::DoKey(rahat ? REKOR_SURE_RAHAT : REKOR_SURE, zorluk, kategori, bolum));
    return stored && *stored > 0 ? *stored : 0;
}

void KayitOyun::SetRekorSure(Zorluk zorluk, Kategori kategori, int bolum, int sure, bool rahat) {
    // A time that rounds to 0 (or less) is no record, and must not block the later ones.
    if (sure <= 0) return;
    const int rekor = GetRekorSure(zorluk, kategori, bolum, rahat);
    if (rekor == 0 || sure < rekor) {
        Depo().SetInt(Donustur::DoKey(rahat ? REKOR_SURE_RAHAT : REKOR_SURE, zorluk, kategori, bolum), sure,
                      engine::Store::Merge::KeepLowerPositive);
    }
}

bool KayitOyun::IsIlkAcilis() { return FirstTime(ILK_ACILIS); }

bool KayitOyun::IsIlkAcilis2() { return FirstTime(ILK_ACILIS2); }

Diller KayitOyun::GetHangiDil() {
    const std::string code = Depo().GetString(HANGI_DIL);
    if (code == "tr") return Diller::tr;
    if (code == "jp") return Diller::jp;
    if (code == "ua") return Diller::ua;
    if (code == "ru") return Diller::ru;
    if (code == "arp") return Diller::arp;
    if (code == "ind") return Diller::ind;
    return Diller::en;
}

void KayitOyun::SetHangiDil(Diller diller) {
    Depo().SetString(HANGI_DIL, IsDefined(diller) ? Identifier(diller) : Identifier(Diller::en));
}

int KayitOyun::GetSayiToplamKategoriResim(Kategori kategori) {
    // Landscapes count 20 levels and still lifes 14 (their boxes hold 21 and 15 pictures): the
    // exhibition awards a landscape slot for level 20 and a still-life slot for level 14, so those
    // levels must exist and be reachable by the next-level button.
    switch (kategori) {
        case Kategori::HAYVAN: return 16;
        case Kategori::PORTRE: return 59;
        case Kategori::MANZARA: return 20;
        case Kategori::KARISIK: return 59;
        case Kategori::NATURMORT: return 14;
        case Kategori::CICEK: return 39;
    }
    return 0;
}

int KayitYildizSayisi::GetRekorYildiz(Zorluk zorluk, Kategori kategori, int bolum, bool rahat) {
    const std::optional<int32_t> stored =
        StoredInt(Donustur::DoKey(rahat ? REKOR_YILDIZ_RAHAT : REKOR_YILDIZ, zorluk, kategori, bolum));
    return stored ? std::clamp<int32_t>(*stored, 0, EN_COK_YILDIZ) : 0;
}

void KayitYildizSayisi::SetRekorYildiz(Zorluk zorluk, Kategori kategori, int bolum, int yildiz, bool rahat) {
    const std::string key = Donustur::DoKey(rahat ? REKOR_YILDIZ_RAHAT : REKOR_YILDIZ, zorluk, kategori, bolum);
    if (!Depo().HasKey(key) || GetRekorYildiz(zorluk, kategori, bolum, rahat) < yildiz) {
        Depo().SetInt(key, yildiz, engine::Store::Merge::KeepHigher);
    }
}

int KayitYildizSayisi::GetToplananYildizSayisi(Zorluk zorluk, Kategori kategori, bool rahat) {
    // Each count reads within 0..3, so the sum stays small; it stops at the first level without stars.
    int64_t toplam = 0;
    for (int bolum = 1; bolum < std::numeric_limits<int>::max(); ++bolum) {
        const int yildiz = GetRekorYildiz(zorluk, kategori, bolum, rahat);
        if (yildiz == 0) break;
        toplam += yildiz;
    }
    return static_cast<int>(std::min<int64_t>(toplam, std::numeric_limits<int>::max()));
}

float KayitAyarlar::GetSesDerecesi() { return LevelOrStoreDefault(SES_DERECESI, 1.0f); }

void KayitAyarlar::SetSesDerecesi(float derece) {
    if (IsLevel(derece)) Depo().SetFloat(SES_DERECESI, derece);
}

float KayitAyarlar::GetMuzikDerecesi() { return LevelOrStoreDefault(MUZIK_DERECESI, 0.8f); }

void KayitAyarlar::SetMuziksDerecesi(float derece) {
    if (IsLevel(derece)) Depo().SetFloat(MUZIK_DERECESI, derece);
}

bool KayitAyarlar::GetRahatSure() { return Depo().GetInt(RAHAT_SURE) == 1; }

void KayitAyarlar::SetRahatSure(bool acik) { Depo().SetInt(RAHAT_SURE, acik ? 1 : 0); }

bool KayitAyarlar::RahatMi(Zorluk zorluk) { return zorluk != Zorluk::KOLAY && GetRahatSure(); }

bool KayitAyarlar::GetSakinHareket() { return Depo().GetInt(SAKIN_HAREKET) == 1; }

void KayitAyarlar::SetSakinHareket(bool acik) { Depo().SetInt(SAKIN_HAREKET, acik ? 1 : 0); }

bool KayitAyarlar::SakinHareketMi() { return engine::SystemReducedMotion() || GetSakinHareket(); }

bool KayitUI::GetKategoriAcikMi() { return Depo().GetInt(KATEGORI) == 1; }

void KayitUI::SetKategoriAcikMi(bool deger) { Depo().SetInt(KATEGORI, deger ? 1 : 0); }

Kategori KayitUI::GetSergiHangiKategoride() {
    switch (Depo().GetInt(SERGI)) {
        case 0: return Kategori::HAYVAN;
        case 1: return Kategori::PORTRE;
        case 2: return Kategori::MANZARA;
        case 4: return Kategori::NATURMORT;
        default: return Kategori::CICEK;  // 3 (no room is stored as 3), 5 and anything else
    }
}

void KayitUI::SetSergiHangiKategoride(Kategori kategori) {
    int32_t oda = 5;
    switch (kategori) {
        case Kategori::HAYVAN: oda = 0; break;
        case Kategori::PORTRE: oda = 1; break;
        case Kategori::MANZARA: oda = 2; break;
        case Kategori::NATURMORT: oda = 4; break;
        default: oda = 5; break;  // CICEK; the mixed category has no room of its own
    }
    Depo().SetInt(SERGI, oda);
}
