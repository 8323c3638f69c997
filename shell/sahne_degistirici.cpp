// SahneDegistirici: Sahne values to scene names, and scene loads through the active world.
#include "shell/sahne_degistirici.h"

#include "engine/world.h"

// Turns a Sahne value into its scene name and has the active world load it, while a plain integer
// goes to the world unchanged as a build index. Undefined values are dropped first, so "Error!!"
// is not requested as a scene.
void SahneDegistirici::HangiSahneye(Sahne sahne) {
    if (!IsDefined(sahne)) return;
    engine::ActiveWorld().LoadScene(GetSahneAdi(sahne));
}

void SahneDegistirici::HangiSahneye(int sahne) { engine::ActiveWorld().LoadScene(sahne); }

std::string SahneDegistirici::GetSahneAdi(Sahne sahne) {
    switch (sahne) {
        case Sahne::AnaMenu: return Ana;
        case Sahne::Sergi: return Sergi;
        case Sahne::Ayarlar: return Ayarlar;
        case Sahne::MenuKolay: return MenuKolay;
        case Sahne::MenuNormal: return MenuNormal;
        case Sahne::MenuZor: return MenuZor;
        case Sahne::Intro: return Intro;
        case Sahne::Oyun: return Oyun;
    }
    return "Error!!";
}
