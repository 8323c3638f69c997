// The saved progress holders over engine::GameStore(). Every call reads or writes the store
// there and then, so what one screen writes the next one sees.
#include "core/kayit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/donustur.h"
#include "engine/store.h"

namespace {

engine::Store& Depo() { return engine::GameStore(); }

// Marks a first-launch flag seen; true when it had not been seen before.
bool FirstTime(const char* key) {
    if (Depo().HasKey(key)) return false;
    Depo().SetInt(key, 1);
    return true;
}

// Reads a float level, storing the default first when the key is absent.
float LevelOrStoreDefault(const char* key, float fallback) {
    if (Depo().HasKey(key)) return Depo().GetFloat(key);
    Depo().SetFloat(key, fallback);
    return fallback;
}

bool IsLevel(float derece) { return derece >= 0.0f && derece <= 1.0f; }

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
    const int32_t stored = Depo().GetInt(Donustur::DoKey(KACINCI_SAYFA, zorluk, kategori));
    return stored == 0 ? 1 : stored;
}

void KayitOyun::SetMenuKacinciSayfadaKalidi(int sayfaSayisi, Zorluk zorluk, Kategori kategori) {
    Depo().SetInt(Donustur::DoKey(KACINCI_SAYFA, zorluk, kategori), sayfaSayisi);
}

int KayitOyun::GetKacinciBolum(Zorluk zorluk, Kategori kategori) {
    const std::string key = Donustur::DoKey(KACINCI_BOLUM, zorluk, kategori);
    if (Depo().HasKey(key)) return Depo().GetInt(key);
    Depo().SetInt(key, 1);
    return 1;
}

void KayitOyun::SetKacinciBolum(Zorluk zorluk, Kategori kategori, int hangiBolum) {
    if (hangiBolum > GetKacinciBolum(zorluk, kategori)) {
        Depo().SetInt(Donustur::DoKey(KACINCI_BOLUM, zorluk, kategori), hangiBolum);
    }
}

int KayitOyun::GetRekorSure(Zorluk zorluk, Kategori kategori, int bolum) {
    return Depo().GetInt(Donustur::DoKey(REKOR_SURE, zorluk, kategori, bolum));
}

void KayitOyun::SetRekorSure(Zorluk zorluk, Kategori kategori, int bolum, int sure) {
    const std::string key = Donustur::DoKey(REKOR_SURE, zorluk, kategori, bolum);
    if (!Depo().HasKey(key) || sure < Depo().GetInt(key)) Depo().SetInt(key, sure);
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

int KayitYildizSayisi::GetRekorYildiz(Zorluk zorluk, Kategori kategori, int bolum) {
    return Depo().GetInt(Donustur::DoKey(REKOR_YILDIZ, zorluk, kategori, bolum));
}

void KayitYildizSayisi::SetRekorYildiz(Zorluk zorluk, Kategori kategori, int bolum, int yildiz) {
    const std::string key = Donustur::DoKey(REKOR_YILDIZ, zorluk, kategori, bolum);
    if (!Depo().HasKey(key) || Depo().GetInt(key) < yildiz) Depo().SetInt(key, yildiz);
}

int KayitYildizSayisi::GetToplananYildizSayisi(Zorluk zorluk, Kategori kategori) {
    // Summed wide so that damaged stored counts cannot overflow; the result is held in int range.
    int64_t toplam = 0;
    for (int bolum = 1; bolum < std::numeric_limits<int>::max(); ++bolum) {
        const int yildiz = GetRekorYildiz(zorluk, kategori, bolum);
        if (yildiz == 0) break;
        toplam += yildiz;
    }
    toplam = std::clamp<int64_t>(toplam, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(toplam);
}

float KayitAyarlar::GetSesDerecesi() { return LevelOrStoreDefault(SES_DERECESI, 1.0f); }

void KayitAyarlar::SetSesDerecesi(float derece) {
    if (IsLevel(derece)) Depo().SetFloat(SES_DERECESI, derece);
}

float KayitAyarlar::GetMuzikDerecesi() { return LevelOrStoreDefault(MUZIK_DERECESI, 0.8f); }

void KayitAyarlar::SetMuziksDerecesi(float derece) {
    if (IsLevel(derece)) Depo().SetFloat(MUZIK_DERECESI, derece);
}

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
