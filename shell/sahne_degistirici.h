// SahneDegistirici: loads scenes by their Sahne value (through the scene name) or by build index.
// Level play scenes are loaded by build index, which equals the level number.
#pragma once

#include <string>

#include "core/enums.h"

class SahneDegistirici {
public:
    // Scene names of the build.
    static constexpr const char* Ana = "Ana";
    static constexpr const char* MenuKolay = "MenuKolay";
    static constexpr const char* MenuNormal = "MenuNormal";
    static constexpr const char* MenuZor = "MenuZor";
    static constexpr const char* Ayarlar = "Ayarlar";
    static constexpr const char* Sergi = "Sergi";
    static constexpr const char* Oyun = "Oyun";
    static constexpr const char* Intro = "Intro";

    // Loads the named scene of sahne at the end of the frame; a value outside Sahne loads nothing.
    static void HangiSahneye(Sahne sahne);
    // Loads the scene at a build index (a level number loads that level's play scene).
    static void HangiSahneye(int sahne);
    // The scene name of sahne; "Error!!" for a value outside Sahne.
    static std::string GetSahneAdi(Sahne sahne);
};
