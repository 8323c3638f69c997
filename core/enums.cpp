// Identifier texts of the shared enumerations.
// A value outside its list is written as its decimal number, so keys and paths stay well formed.
#include "core/enums.h"

#include <iterator>
#include <span>

namespace {

// The identifier at position value of names, or the value's digits when it is outside the list.
std::string NameOrDigits(int32_t value, std::span<const char* const> names) {
    // Position in the table stands for the enum value, which works because the enumerations number
    // their values from 0 without gaps. With ZORLUK_ADLARI, 2 gives "ZOR", while 3 and -1 fall
    // through to "3" and "-1".
    if (value >= 0 && static_cast<size_t>(value) < names.size()) return names[static_cast<size_t>(value)];
    return std::to_string(value);
}

// Order must follow the enum values in core/enums.h. Donustur::DoKey joins these texts into
// storage keys, such as "KacinciBolum-" + "KOLAY" + "HAYVAN", so a changed text would leave
// existing saves under keys no longer read.
constexpr const char* ZORLUK_ADLARI[] = {"KOLAY", "NORMAL", "ZOR"};
constexpr const char* KATEGORI_ADLARI[] = {"HAYVAN", "PORTRE", "MANZARA", "KARISIK", "NATURMORT", "CICEK"};
// KayitOyun::SetHangiDil stores these codes and GetHangiDil compares against its own literals; a
// code changed only here would read back as en.
constexpr const char* DIL_ADLARI[] = {"tr", "en", "jp", "arp", "ua", "ru", "ind"};
// The order differs from DIL_ADLARI: tr is 6 here but 0 there, so a language must go through
// Donustur::GetDildenFonta, not a cast.
constexpr const char* FONT_ADLARI[] = {"arab1", "arab2", "eng", "jp1", "jp2", "ru", "tr"};
constexpr const char* SAHNE_ADLARI[] = {"AnaMenu",    "Sergi",   "Ayarlar", "MenuKolay",
                                        "MenuNormal", "MenuZor", "Intro",   "Oyun"};
constexpr const char* RESIM_KUTUSU_ADLARI[] = {"RKCicekOyun", "RKHayvanOyun", "RKManzaraOyun", "RKNaturmortOyun",
                                               "RKPortreOyun"};
constexpr const char* UYARI_KUTUSU_ADLARI[] = {"CanvasNasilOynanir",     "CanvasUyariKutusuSil",
                                               "CanvasHakkimizda",       "CanvasKategoriSecimi",
                                               "CanvasUyariKutusuCikis", "CanvasSonucEkrani",
                                               "CanvasPause",            "CanvasKoleksiyonBulundu"};

// These compare counts only: a value listed without its name stops the build, but two swapped
// names still compile.
static_assert(std::size(ZORLUK_ADLARI) == ZORLUKLAR.size());
static_assert(std::size(KATEGORI_ADLARI) == KATEGORILER.size());
static_assert(std::size(DIL_ADLARI) == DILLER.size());
static_assert(std::size(FONT_ADLARI) == FONTLAR.size());
static_assert(std::size(SAHNE_ADLARI) == SAHNELER.size());
static_assert(std::size(RESIM_KUTUSU_ADLARI) == RESIM_KUTULARI.size());
static_assert(std::size(UYARI_KUTUSU_ADLARI) == UYARI_KUTULARI.size());

// N is deduced from the array itself, so the bound follows the table when names are added.
template <size_t N>
bool InRange(int32_t value, const char* const (&)[N]) {
    return value >= 0 && static_cast<size_t>(value) < N;
}

}  // namespace

std::string Identifier(Zorluk value) { return NameOrDigits(static_cast<int32_t>(value), ZORLUK_ADLARI); }
std::string Identifier(Kategori value) { return NameOrDigits(static_cast<int32_t>(value), KATEGORI_ADLARI); }
std::string Identifier(Diller value) { return NameOrDigits(static_cast<int32_t>(value), DIL_ADLARI); }
std::string Identifier(Fontlar value) { return NameOrDigits(static_cast<int32_t>(value), FONT_ADLARI); }
std::string Identifier(Sahne value) { return NameOrDigits(static_cast<int32_t>(value), SAHNE_ADLARI); }
std::string Identifier(NamesOfResimKutusu value) {
    return NameOrDigits(static_cast<int32_t>(value), RESIM_KUTUSU_ADLARI);
}
std::string Identifier(PrefabsUyariKutulari value) {
    return NameOrDigits(static_cast<int32_t>(value), UYARI_KUTUSU_ADLARI);
}

// Sharing the tables with Identifier makes this true exactly when Identifier gives a name instead
// of digits. KayitOyun's setters rely on it to keep unlisted values out of the store.
bool IsDefined(Zorluk value) { return InRange(static_cast<int32_t>(value), ZORLUK_ADLARI); }
bool IsDefined(Kategori value) { return InRange(static_cast<int32_t>(value), KATEGORI_ADLARI); }
bool IsDefined(Diller value) { return InRange(static_cast<int32_t>(value), DIL_ADLARI); }
bool IsDefined(Fontlar value) { return InRange(static_cast<int32_t>(value), FONT_ADLARI); }
bool IsDefined(Sahne value) { return InRange(static_cast<int32_t>(value), SAHNE_ADLARI); }
bool IsDefined(NamesOfResimKutusu value) { return InRange(static_cast<int32_t>(value), RESIM_KUTUSU_ADLARI); }
bool IsDefined(PrefabsUyariKutulari value) { return InRange(static_cast<int32_t>(value), UYARI_KUTUSU_ADLARI); }
