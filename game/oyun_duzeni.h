// OyunDuzeni: where the play screen's pieces go on a canvas of any shape. Upright, the gauge band
// keeps to the top edge and the board to the centre, as drawn; on a wide canvas (a desktop window,
// a phone or tablet turned sideways) the board takes the width: it takes the columns that make its
// cards largest (its rows turned into columns, mostly) and grows to the room it has, and the gauge band with the pause button stands beside it on the right.
// Turning mid-level moves the same objects (the cards keep their faces, the clock runs on).
#pragma once

#include <vector>

#include "engine/object.h"

class OyunDuzeni : public engine::Component {
public:
    engine::Object* tahta = nullptr;   // the grid of cards
    engine::Object* arka = nullptr;    // the board's backdrop
    engine::Object* gosterge = nullptr;  // the gauge band's container (its children move together)

    // The width of the band beside the board on a wide canvas, in design pixels.
    static constexpr float YAN_GENISLIK = 1100.0f;
    // Room kept around the board.
    static constexpr float PAY = 60.0f;
    // The board grows at most this much on a wide canvas.
    static constexpr float EN_BUYUK_OLCEK = 1.7f;

    bool Yatay() const { return yatay_; }
    // Takes the pieces as drawn for the design canvas (call it when the scene is built, before
    // anything has moved them); Started does it otherwise.
    void Kur();
    // Lays the pieces out for the root's current size.
    void Uygula();

    void Started() override;
    void LateUpdate() override;
    void CanvasResized(engine::Vec2) override { Uygula(); }

private:
    struct Yer {
        engine::Ref<engine::Object> nesne;
        engine::Vec3 konum;
    };
    bool hazir_ = false;
    bool yatay_ = false;
    engine::Vec2 uygulanan_;  // the root size last laid out for
    int sutun_ = 0;           // the board's columns as drawn
    engine::Vec2 tahtaBoyu_;
    engine::Vec3 tahtaKonum_;
    engine::Vec2 arkaBoyu_;
    engine::Vec3 arkaKonum_;
    std::vector<Yer> bant_;
};
