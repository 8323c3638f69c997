// MoveImage: the full-size viewer's touch handling on its picture (full-size viewer). One finger
// drags the picture, two fingers pinch it larger or smaller about the point between them, the
// mouse wheel zooms about the view's centre on a desktop; the painting never leaves its view area.
#pragma once

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

class MoveImage : public engine::Component {
public:
    // The picture's world position when the current drag began.
    engine::Vec3 konumImg;
    // The finger's world position when the current drag began.
    engine::Vec3 konumParmak;
    // The two fingers' world positions when the current pinch began.
    engine::Vec3 konumZoom1;
    engine::Vec3 konumZoom2;
    // The drag's starting positions have been taken.
    bool ilkKonumAlindiMove = false;
    // The pinch's starting positions have been taken.
    bool ilkKonumAlindiZoom = false;
    // The picture's local scale and its centre (canvas pixels) when the current pinch began.
    engine::Vec3 ilkTransform{1.0f, 1.0f, 1.0f};
    engine::Vec2 ilkMerkez;
    // Drag speed: picture travel per unit of finger travel.
    float hiz = 1.0f;
    // The area the painting stays within (null: no bounds); set in the template.
    engine::Object* gorunum = nullptr;

    // Reads the touches of the frame: pinch with two, drag with one or more, wheel zoom with none.
    void Update() override;

    // Pulls the picture back within its view area.
    void Sinirla();

private:
    // The touches the current gesture follows. A gesture also starts afresh when its fingers
    // change (a finger lifted and another put down in the next frame, two fingers becoming one),
    // so the picture never jumps to a finger it was not following.
    int surukleyenParmak = -1;
    int pinchParmak1 = -1;
    int pinchParmak2 = -1;

    bool GorunumIcinde(const engine::Touch& dokunus) const;
    void Surukle(const engine::Touch& parmak);
    void Pinch(const engine::Touch& parmak1, const engine::Touch& parmak2);
    void Teker(float centik);
};
