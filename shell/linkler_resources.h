// LinklerResources: every resource path of the game, built from fixed pieces (relative to the
// resource root, no extensions). GetGameObj fetches a dialog template by its PrefabsUyariKutulari value.
#pragma once

#include <string>

#include "core/enums.h"

namespace engine {
class Prefab;
}

class LinklerResources {
public:
    // Path pieces; each carries its own trailing "/".
    static constexpr const char* sergi = "_SERGI/";
    static constexpr const char* oyun = "_OYUN/";
    static constexpr const char* tabloArkasi = "TabloArkasi/";
    static constexpr const char* img = "img/";
    static constexpr const char* gosteri = "Gosteri/";
    static constexpr const char* resimKutulari = "ResimKutulari/";
    static constexpr const char* prefabs = "Prefabs/";
    static constexpr const char* uyariKutulari = "UyariKutulari/";
    static constexpr const char* cicek = "Cicek/";
    static constexpr const char* hayvan = "Hayvan/";
    static constexpr const char* manzara = "Manzara/";
    static constexpr const char* naturmort = "Naturmort/";
    static constexpr const char* portre = "Portre/";
    static constexpr const char* sesler = "Sesler/";
    static constexpr const char* fontlar = "_Fonts/";

    // "_Fonts/" + font name, e.g. "_Fonts/eng".
    static std::string GetLinkFontlar(Fontlar font);
    // "Prefabs/UyariKutulari/" + template name, e.g. "Prefabs/UyariKutulari/CanvasPause".
    static std::string GetLinkUyariKutusu(PrefabsUyariKutulari hangiKutu);
    // "Prefabs/ResimKutulari/" + box name, e.g. "Prefabs/ResimKutulari/RKHayvanOyun".
    static std::string GetLinkResimKutusu(NamesOfResimKutusu hangiResimKutusu);
    // Folder of a room's exhibition pictures, e.g. "img/_SERGI/Gosteri/Hayvan/" (the caller
    // appends the painting number); KARISIK and unknown categories give ".../Gosteri/error!".
    static std::string GetLinkSergiGosteri(Kategori kategori);
    // Board backdrop: "img/_OYUN/TabloArkasi/" + E, N or H by difficulty (E for KOLAY and unknown) + boyut.
    static std::string GetLinkTabloArkasiBG(Zorluk zorluk, const std::string& boyut);
    // Exhibition music: "Sesler/_SERGI/background1" for 1, "Sesler/_SERGI/background2" otherwise.
    static std::string GetLinkSergiMuzik(int hangi);
};

class GetGameObj {
public:
    // The dialog template of the value from the active world's resources (no instance is made);
    // null when no such template is registered.
    static const engine::Prefab* Hangi(PrefabsUyariKutulari prefabsUyariKutulari);
};
