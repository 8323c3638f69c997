// MoveImage: drag, pinch and wheel zoom of the viewer's picture, kept within the view area.
#include "exhibition/move_image.h"

#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "exhibition/sergi_kurallari.h"

void MoveImage::Update() {
    const engine::Input& input = GetWorld().GetInput();
    const int dokunma = input.TouchCount();
    if (dokunma == 2) {
        ilkKonumAlindiMove = false;
        Pinch(input.GetTouch(0), input.GetTouch(1));
    } else if (dokunma > 0) {
        ilkKonumAlindiZoom = false;
        Surukle(input.GetTouch(0));
    } else {
        // The next gesture takes fresh starting positions.
        ilkKonumAlindiMove = false;
        ilkKonumAlindiZoom = false;
        if (input.WheelDelta() != 0.0f) Teker(input.WheelDelta());
    }
    Sinirla();
}

void MoveImage::Sinirla() {
    if (gorunum == nullptr) return;
    engine::World& world = GetWorld();
    engine::Object& resim = GetObject();
    const engine::Rect tablo = world.CanvasRect(resim);
    const engine::Vec2 merkez = tablo.Center();
    const engine::Vec2 sinirli = SinirliMerkez(tablo, world.CanvasRect(*gorunum));
    if (sinirli == merkez) return;
    engine::Vec3 konum = engine::CanvasToWorld(sinirli);
    konum.z = resim.WorldPosition().z;
    resim.SetWorldPosition(konum);
}

void MoveImage::Surukle(const engine::Touch& dokunus) {
    engine::Object& resim = GetObject();
    const engine::Vec3 parmak = dokunus.worldPosition;
    if (!ilkKonumAlindiMove || dokunus.id != surukleyenParmak || dokunus.phase == engine::TouchPhase::Began) {
        surukleyenParmak = dokunus.id;
        konumParmak = parmak;
        konumImg = resim.WorldPosition();
        ilkKonumAlindiMove = true;
    }
    resim.SetWorldPosition(SurukleKonum(konumImg, konumParmak, parmak, hiz));
}

void MoveImage::Pinch(const engine::Touch& dokunus1, const engine::Touch& dokunus2) {
    engine::Object& resim = GetObject();
    const engine::Vec3 parmak1 = dokunus1.worldPosition;
    const engine::Vec3 parmak2 = dokunus2.worldPosition;
    const bool yeniParmak = dokunus1.id != pinchParmak1 || dokunus2.id != pinchParmak2 ||
                            dokunus1.phase == engine::TouchPhase::Began || dokunus2.phase == engine::TouchPhase::Began;
    if (!ilkKonumAlindiZoom || yeniParmak) {
        pinchParmak1 = dokunus1.id;
        pinchParmak2 = dokunus2.id;
        konumZoom1 = parmak1;
        konumZoom2 = parmak2;
        ilkTransform = resim.localScale;
        ilkKonumAlindiZoom = true;
    }
    const float d0 = engine::Distance(konumZoom1, konumZoom2);
    const float d = engine::Distance(parmak1, parmak2);
    resim.localScale.x = OlcekSiniri(PinchOlcek(ilkTransform.x, d0, d));
    resim.localScale.y = OlcekSiniri(PinchOlcek(ilkTransform.y, d0, d));
}

void MoveImage::Teker(float centik) {
    engine::Object& resim = GetObject();
    const float carpan = std::pow(sergi::TEKER_ADIMI, centik);
    resim.localScale.x = OlcekSiniri(resim.localScale.x * carpan);
    resim.localScale.y = OlcekSiniri(resim.localScale.y * carpan);
}
