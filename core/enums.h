// The game's shared vocabulary: the seven enumerations every screen speaks, with fixed values.
// Identifier texts are part of the saved format (storage keys) and of resource paths: never rename.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Difficulty of a level.
enum class Zorluk : int32_t {
    KOLAY = 0,
    NORMAL = 1,
    ZOR = 2,
};

// Picture category of a level set and of an exhibition room; KARISIK mixes the other five.
enum class Kategori : int32_t {
    HAYVAN = 0,
    PORTRE = 1,
    MANZARA = 2,
    KARISIK = 3,
    NATURMORT = 4,
    CICEK = 5,
};

// Interface language; the identifier is also the stored language code.
enum class Diller : int32_t {
    tr = 0,
    en = 1,
    jp = 2,
    arp = 3,
    ua = 4,
    ru = 5,
    ind = 6,
};

// Font assets; the identifier is the font's file name in the font folder.
enum class Fontlar : int32_t {
    arab1 = 0,
    arab2 = 1,
    eng = 2,
    jp1 = 3,
    jp2 = 4,
    ru = 5,
    tr = 6,
};

// Named scenes (not build indices: a level's play scene is loaded by its level number).
enum class Sahne : int32_t {
    AnaMenu = 0,
    Sergi = 1,
    Ayarlar = 2,
    MenuKolay = 3,
    MenuNormal = 4,
    MenuZor = 5,
    Intro = 6,
    Oyun = 7,
};

// Picture boxes of the play scene; the identifier is the box template's name.
enum class NamesOfResimKutusu : int32_t {
    RKCicekOyun = 0,
    RKHayvanOyun = 1,
    RKManzaraOyun = 2,
    RKNaturmortOyun = 3,
    RKPortreOyun = 4,
};

// Dialog templates; the identifier is the template's name.
enum class PrefabsUyariKutulari : int32_t {
    CanvasNasilOynanir = 0,
    CanvasUyariKutusuSil = 1,
    CanvasHakkimizda = 2,
    CanvasKategoriSecimi = 3,
    CanvasUyariKutusuCikis = 4,
    CanvasSonucEkrani = 5,
    CanvasPause = 6,
    CanvasKoleksiyonBulundu = 7,
};

// Every listed value of each enumeration, in declaration order.
inline constexpr std::array<Zorluk, 3> ZORLUKLAR{Zorluk::KOLAY, Zorluk::NORMAL, Zorluk::ZOR};
inline constexpr std::array<Kategori, 6> KATEGORILER{Kategori::HAYVAN,  Kategori::PORTRE,    Kategori::MANZARA,
                                                     Kategori::KARISIK, Kategori::NATURMORT, Kategori::CICEK};
inline constexpr std::array<Diller, 7> DILLER{Diller::tr, Diller::en, Diller::jp, Diller::arp,
                                              Diller::ua, Diller::ru, Diller::ind};
inline constexpr std::array<Fontlar, 7> FONTLAR{Fontlar::arab1, Fontlar::arab2, Fontlar::eng, Fontlar::jp1,
                                                Fontlar::jp2,   Fontlar::ru,    Fontlar::tr};
inline constexpr std::array<Sahne, 8> SAHNELER{Sahne::AnaMenu,   Sahne::Sergi,      Sahne::Ayarlar, Sahne::MenuKolay,
                                               Sahne::MenuNormal, Sahne::MenuZor,   Sahne::Intro,   Sahne::Oyun};
inline constexpr std::array<NamesOfResimKutusu, 5> RESIM_KUTULARI{
    NamesOfResimKutusu::RKCicekOyun, NamesOfResimKutusu::RKHayvanOyun, NamesOfResimKutusu::RKManzaraOyun,
    NamesOfResimKutusu::RKNaturmortOyun, NamesOfResimKutusu::RKPortreOyun};
inline constexpr std::array<PrefabsUyariKutulari, 8> UYARI_KUTULARI{
    PrefabsUyariKutulari::CanvasNasilOynanir,     PrefabsUyariKutulari::CanvasUyariKutusuSil,
    PrefabsUyariKutulari::CanvasHakkimizda,       PrefabsUyariKutulari::CanvasKategoriSecimi,
    PrefabsUyariKutulari::CanvasUyariKutusuCikis, PrefabsUyariKutulari::CanvasSonucEkrani,
    PrefabsUyariKutulari::CanvasPause,            PrefabsUyariKutulari::CanvasKoleksiyonBulundu};

// The declared identifier of a listed value; any other value as decimal digits ("-" when negative).
std::string Identifier(Zorluk value);
std::string Identifier(Kategori value);
std::string Identifier(Diller value);
std::string Identifier(Fontlar value);
std::string Identifier(Sahne value);
std::string Identifier(NamesOfResimKutusu value);
std::string Identifier(PrefabsUyariKutulari value);

// True when the value is one of the enumeration's listed values.
bool IsDefined(Zorluk value);
bool IsDefined(Kategori value);
bool IsDefined(Diller value);
bool IsDefined(Fontlar value);
bool IsDefined(Sahne value);
bool IsDefined(NamesOfResimKutusu value);
bool IsDefined(PrefabsUyariKutulari value);
