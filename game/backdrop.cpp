// CanvasOyunEkrani and CanvasArkaPlan: the play scene's board backdrop and screen background of the
// stored difficulty.
#include "game/backdrop.h"

#include "core/kayit.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"

void CanvasOyunEkrani::Started() {
    if (_transform == nullptr) return;
    engine::Image* image = _transform->GetComponentInChildren<engine::Image>(true);
    const std::string ad = image != nullptr ? image->PictureName() : std::string();
    // A missing image also ends here, since its name is left empty; that is why image can be used
    // below without another check.
    if (ad.size() < 2) {
        engine::Log("CanvasOyunEkrani: the board backdrop's picture name \"" + ad +
                    "\" carries no size code; the backdrop stays as authored");
        return;
    }
    // Place 1 is the second character: a name "a7b" would give "7".
    bgBoyut = ad.substr(1, 1);
    const engine::Picture* resim =
        GetWorld().GetResources().LoadPicture(LinklerResources::GetLinkTabloArkasiBG(KayitOyun::GetOyunZorluk(), bgBoyut));
    // Without a variant the authored picture stays.
    if (resim != nullptr) image->picture = resim;
}

void CanvasArkaPlan::Created() {
    engine::Object* kalan = nullptr;
    switch (KayitOyun::GetOyunZorluk()) {
        case Zorluk::KOLAY: kalan = arkaPlanKolay; break;
        case Zorluk::NORMAL: kalan = arkaPlanNormal; break;
        case Zorluk::ZOR: kalan = arkaPlanZor; break;
        // Leaving here matters: with kalan still null the loop would remove all three backgrounds.
        default: return;
    }
    for (engine::Object* arkaPlan : {arkaPlanKolay, arkaPlanNormal, arkaPlanZor}) {
        if (arkaPlan != nullptr && arkaPlan != kalan) arkaPlan->Remove();
    }
}
