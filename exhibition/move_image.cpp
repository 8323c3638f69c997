// MoveImage: drag, pinch and wheel zoom of the viewer's picture, kept within the view area.
#include "exhibition/move_image.h"

#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "exhibition/sergi_kurallari.h"

// Picks one gesture per frame from the touch count: exactly two touches pinch, any other number
// drags with the first touch, and the wheel counts only when nothing touches. The bounds are
// applied last, whatever ran, so they also correct a picture moved from elsewhere.
void MoveImage::Update() {
    const engine::Input& input = GetWorld().GetInput();
    const int dokunma = input.TouchCount();
    if (dokunma == 2) {
        // Each gesture drops the other's start. When a pinch loses a finger, the remaining one
        // begins a new drag from the picture's present place instead of resuming an old one.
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
    // A picture already within bounds is left untouched, so no rounding from the canvas-to-world
    // conversion creeps in while it rests.
    if (sinirli == merkez) return;
    engine::Vec3 konum = engine::CanvasToWorld(sinirli);
    // The canvas point has no depth, so the picture's own z is carried over.
    konum.z = resim.WorldPosition().z;
    resim.SetWorldPosition(konum);
}

bool MoveImage::GorunumIcinde(const engine::Touch& dokunus) const {
    return gorunum == nullptr || GetWorld().CanvasRect(*gorunum).Contains(dokunus.position);
}

// The position is worked out from the drag's start each frame, not added up from small steps, so a
// pull-back by Sinirla does not build up an error during the drag.
void MoveImage::Surukle(const engine::Touch& dokunus) {
    engine::Object& resim = GetObject();
    const engine::Vec3 parmak = dokunus.worldPosition;
    if (!ilkKonumAlindiMove || dokunus.id != surukleyenParmak || dokunus.phase == engine::TouchPhase::Began) {
        // A finger put down on the bars (a zoom button, the close button) moves nothing: the
        // picture would otherwise snap back to where it stood when a zoom step was tapped.
        if (!GorunumIcinde(dokunus)) return;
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
        // One finger inside the view is enough to start; only a pinch with both fingers outside is
        // ignored.
        if (!GorunumIcinde(dokunus1) && !GorunumIcinde(dokunus2)) return;
        pinchParmak1 = dokunus1.id;
        pinchParmak2 = dokunus2.id;
        konumZoom1 = parmak1;
        konumZoom2 = parmak2;
        ilkTransform = resim.localScale;
        ilkMerkez = GetWorld().CanvasRect(resim).Center();
        ilkKonumAlindiZoom = true;
    }
    const float d0 = engine::Distance(konumZoom1, konumZoom2);
    const float d = engine::Distance(parmak1, parmak2);
    // Scaled from the size at the pinch's start, so the result depends on the finger distances and
    // not on the number of frames in between.
    resim.localScale.x = OlcekSiniri(PinchOlcek(ilkTransform.x, d0, d));
    resim.localScale.y = OlcekSiniri(PinchOlcek(ilkTransform.y, d0, d));
    // The spot that was between the fingers stays between them, wherever they move together.
    const engine::Vec2 ilkOrta = engine::WorldToCanvas((konumZoom1 + konumZoom2) * 0.5f);
    const engine::Vec2 orta = engine::WorldToCanvas((parmak1 + parmak2) * 0.5f);
    // Uses the scale after limiting, so at the zoom limit the picture stops growing without
    // sliding away. The last term follows the fingers: a midpoint going from x 300 to 320 adds 20.
    const engine::Vec2 merkez = SabitNoktaliMerkez(ilkMerkez, ilkOrta, ilkTransform.x, resim.localScale.x) + (orta - ilkOrta);
    engine::Vec3 konum = engine::CanvasToWorld(merkez);
    konum.z = resim.WorldPosition().z;
    resim.SetWorldPosition(konum);
}

void MoveImage::Teker(float centik) {
    engine::Object& resim = GetObject();
    engine::World& world = GetWorld();
    // The step is raised to the notch count, so two notches multiply by its square and -1 divides
    // by it. One notch in and one out cancel while no limit is reached.
    const float carpan = std::pow(sergi::TEKER_ADIMI, centik);
    const float eski = resim.localScale.x;
    // Taken before the scale changes, because the fixed-point calculation needs the old centre
    // together with the old scale.
    const engine::Rect tablo = world.CanvasRect(resim);
    resim.localScale.x = OlcekSiniri(resim.localScale.x * carpan);
    resim.localScale.y = OlcekSiniri(resim.localScale.y * carpan);
    if (gorunum == nullptr) return;
    // The spot at the view's centre stays there.
    const engine::Vec2 merkez =
        SabitNoktaliMerkez(tablo.Center(), world.CanvasRect(*gorunum).Center(), eski, resim.localScale.x);
    engine::Vec3 konum = engine::CanvasToWorld(merkez);
    konum.z = resim.WorldPosition().z;
    resim.SetWorldPosition(konum);
}
