// LinklerResources and GetGameObj: path building by plain concatenation of the fixed pieces.
#include "shell/linkler_resources.h"

#include "engine/resources.h"
#include "engine/world.h"

// Turns enum values into resource paths by joining folder pieces, which already end in a slash,
// with the value's Identifier or a chosen suffix. The path methods only build text and don't check
// that a resource exists; GetGameObj::Hangi takes the dialog path on to the active world's
// resources to load the template.
std::string LinklerResources::GetLinkFontlar(Fontlar font) { return fontlar + Identifier(font); }

std::string LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari hangiKutu) {
    // The first piece must become a std::string, since two plain character pointers can't be added
    // with +.
    return std::string(prefabs) + uyariKutulari + Identifier(hangiKutu);
}

std::string LinklerResources::GetLinkResimKutusu(NamesOfResimKutusu hangiResimKutusu) {
    return std::string(prefabs) + resimKutulari + Identifier(hangiResimKutusu);
}

std::string LinklerResources::GetLinkSergiGosteri(Kategori kategori) {
    // Stays in place for a category without a case below, so the result is still a well-formed
    // string.
    const char* klasor = "error!";
    switch (kategori) {
        case Kategori::HAYVAN: klasor = hayvan; break;
        case Kategori::PORTRE: klasor = portre; break;
        case Kategori::MANZARA: klasor = manzara; break;
        case Kategori::NATURMORT: klasor = naturmort; break;
        case Kategori::CICEK: klasor = cicek; break;
        default: break;  // the mixed category has no exhibition pictures
    }
    return std::string(img) + sergi + gosteri + klasor;
}

std::string LinklerResources::GetLinkTabloArkasiBG(Zorluk zorluk, const std::string& boyut) {
    // ZOR with boyut "1" gives "img/_OYUN/TabloArkasi/H1".
    const char* harf = "E";
    if (zorluk == Zorluk::NORMAL) harf = "N";
    else if (zorluk == Zorluk::ZOR) harf = "H";
    return std::string(img) + oyun + tabloArkasi + harf + boyut;
}

std::string LinklerResources::GetLinkSergiMuzik(int hangi) {
    return std::string(sesler) + sergi + (hangi == 1 ? "background1" : "background2");
}

const engine::Prefab* GetGameObj::Hangi(PrefabsUyariKutulari prefabsUyariKutulari) {
    return engine::ActiveWorld().GetResources().LoadTemplate(LinklerResources::GetLinkUyariKutusu(prefabsUyariKutulari));
}
