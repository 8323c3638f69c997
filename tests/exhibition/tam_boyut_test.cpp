// The full-size viewer through stepped frames: the readable size, the zoom buttons, one-finger
// drag and two-finger pinch within the painting's bounds, the wheel, closing and reopening,
// and a picture button that opens the viewer on its own picture.
#include <cmath>
#include <string>

#include "engine/animator.h"
#include "exhibition/move_image.h"
#include "sergi_fixture.h"

namespace sergitest {
namespace {

constexpr float PAY = 1e-3f;
const engine::Vec2 ORTA{engine::DEFAULT_CANVAS_SIZE.x * 0.5f, engine::DEFAULT_CANVAS_SIZE.y * 0.5f};

class TamBoyutTest : public SergiTest {
protected:
    // Opens painting slot of the animals room and lets the opening animation finish.
    void Goster(int slot) {
        Galeri()->HandleSergiAc(slot, Kategori::HAYVAN);
        Kareler(Galeri()->sureGecisGosteri + 0.5);
        ASSERT_TRUE(Viewer()->IsAcik());
    }
    engine::Rect TabloAlani() const { return world->CanvasRect(*Tablo()); }
    engine::Rect GorunumAlani() const { return world->CanvasRect(*Nesne("Gorunum")); }
    // One finger down at a point, moved to another over a few frames, lifted there.
    void Surukle(engine::Vec2 from, engine::Vec2 to) {
        engine::Input& input = world->GetInput();
        input.PushDown(1, from);
        world->Step(KARE);
        for (int i = 1; i <= 4; ++i) {
            input.PushMove(1, from + (to - from) * (static_cast<float>(i) / 4.0f));
            world->Step(KARE);
        }
        input.PushUp(1, to);
        world->Step(KARE);
        world->Step(KARE);
    }
    // Two fingers down at a1 and b1, moved to a2 and b2; lifted only when birak.
    void Pinch(engine::Vec2 a1, engine::Vec2 b1, engine::Vec2 a2, engine::Vec2 b2, bool birak = true) {
        engine::Input& input = world->GetInput();
        input.PushDown(1, a1);
        input.PushDown(2, b1);
        world->Step(KARE);
        input.PushMove(1, a2);
        input.PushMove(2, b2);
        world->Step(KARE);
        if (!birak) return;
        input.PushUp(1, a2);
        input.PushUp(2, b2);
        world->Step(KARE);
        world->Step(KARE);
    }
    float Olcek() const { return Tablo()->localScale.x; }
};

TEST_F(TamBoyutTest, PicturesAreShownAtAReadableSize) {
    Ac();
    struct Durum {
        int slot;
        float genislik;
        float yukseklik;
    };
    const Durum durumlar[] = {{DAR_SLOT, 798.6f, 1064.8f}, {GENIS_SLOT, 1200.0f, 1600.0f}, {1, 1050.0f, 1400.0f}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.slot);
        Goster(d.slot);
        EXPECT_NEAR(Tablo()->size.x, d.genislik, 0.05f);
        EXPECT_NEAR(Tablo()->size.y, d.yukseklik, 0.05f);
    }
}

TEST_F(TamBoyutTest, ZoomButtonsScaleThePictureAndOnlyTheChosenOneIsUnpressable) {
    Ac();
    Goster(1);
    struct Durum {
        const char* buton;
        float faktor;
    };
    const Durum durumlar[] = {{"btn15", 1.5f}, {"btn05", 0.5f}, {"btn20", 2.0f}, {"btn10", 1.0f}};
    int efekt = Efekt(4);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.buton);
        Dokun(Merkez(*Nesne(d.buton)));
        EXPECT_FLOAT_EQ(Tablo()->localScale.x, d.faktor);
        EXPECT_FLOAT_EQ(Tablo()->localScale.y, d.faktor);
        EXPECT_EQ(Efekt(4), ++efekt);
        for (const char* ad : {"btn05", "btn10", "btn15", "btn20"}) {
            EXPECT_EQ(Buton(ad)->IsInteractable(), std::string(ad) != d.buton) << ad;
        }
    }
    // The chosen step cannot be pressed again until another is chosen.
    Dokun(Merkez(*Nesne("btn10")));
    EXPECT_EQ(Efekt(4), efekt);
}

TEST_F(TamBoyutTest, TheFirstShowingMarksTheOneTimesStepAndZoomKeepsTheViewsCentreSpot) {
    Ac();
    Goster(1);
    for (const char* ad : {"btn05", "btn10", "btn15", "btn20"}) {
        EXPECT_EQ(Buton(ad)->IsInteractable(), std::string(ad) != "btn10") << ad;
    }
    // Drag the painting so that the view's centre shows a spot off its middle, then zoom.
    Dokun(Merkez(*Nesne("btn20")));
    Surukle(ORTA, ORTA + engine::Vec2{40.0f, 30.0f});  // little enough that 1.5 needs no clamp
    const engine::Vec2 orta = GorunumAlani().Center();
    auto nokta = [&] {  // the painting's spot under the view's centre, in its own units
        const engine::Rect t = TabloAlani();
        return engine::Vec2{(orta.x - t.x) / t.w, (orta.y - t.y) / t.h};
    };
    const engine::Vec2 once = nokta();
    Dokun(Merkez(*Nesne("btn15")));
    EXPECT_NEAR(nokta().x, once.x, 0.002f);
    EXPECT_NEAR(nokta().y, once.y, 0.002f);
    // Smaller than the view, the painting is centred on it.
    Dokun(Merkez(*Nesne("btn05")));
    if (TabloAlani().w < GorunumAlani().w) {
        EXPECT_NEAR(TabloAlani().Center().x, orta.x, 0.5f);
    }
    if (TabloAlani().h < GorunumAlani().h) {
        EXPECT_NEAR(TabloAlani().Center().y, orta.y, 0.5f);
    }
}

TEST_F(TamBoyutTest, DragMovesByTheFingersTravelAndContinuesFromWhereItWasLeft) {
    Ac();
    Goster(1);
    Dokun(Merkez(*Nesne("btn20")));  // 2100 x 2800: room to move 510 and 620 px either way
    const engine::Vec3 basla = Tablo()->WorldPosition();

    Surukle(ORTA, ORTA + engine::Vec2{150.0f, 96.0f});
    engine::Vec3 konum = Tablo()->WorldPosition();
    EXPECT_NEAR(konum.x - basla.x, 150.0f / engine::PIXELS_PER_UNIT, PAY);
    EXPECT_NEAR(konum.y - basla.y, -96.0f / engine::PIXELS_PER_UNIT, PAY) << "canvas y grows downwards";

    // Lifted and touched again elsewhere: the picture does not jump, then follows the new drag.
    Surukle({300.0f, 700.0f}, {300.0f - 192.0f, 700.0f});
    const engine::Vec3 sonra = Tablo()->WorldPosition();
    EXPECT_NEAR(sonra.x - konum.x, -1.0f, PAY);
    EXPECT_NEAR(sonra.y - konum.y, 0.0f, PAY);

    // A tap without movement leaves it where it is.
    Dokun({700.0f, 1200.0f});
    EXPECT_NEAR(Tablo()->WorldPosition().x, sonra.x, PAY);
    EXPECT_NEAR(Tablo()->WorldPosition().y, sonra.y, PAY);
}

TEST_F(TamBoyutTest, DragStopsAtThePaintingsEdges) {
    Ac();
    Goster(1);
    Dokun(Merkez(*Nesne("btn20")));
    // Far to the lower right: the painting's upper left corner stops at the view's upper left.
    Surukle({300.0f, 400.0f}, {1050.0f, 1700.0f});
    engine::Rect tablo = TabloAlani();
    const engine::Rect gorunum = GorunumAlani();
    EXPECT_NEAR(tablo.x, gorunum.x, 0.5f);
    EXPECT_NEAR(tablo.y, gorunum.y, 0.5f);

    // Zooming out pulls the picture back: a painting smaller than the view stays wholly inside it.
    Dokun(Merkez(*Nesne("btn05")));
    world->Step(KARE);
    tablo = TabloAlani();
    EXPECT_GE(tablo.x, gorunum.x - 0.5f);
    EXPECT_GE(tablo.y, gorunum.y - 0.5f);
    EXPECT_LE(tablo.x + tablo.w, gorunum.x + gorunum.w + 0.5f);
    EXPECT_LE(tablo.y + tablo.h, gorunum.y + gorunum.h + 0.5f);
}

TEST_F(TamBoyutTest, PinchScalesFromTheCurrentScaleWithinTheZoomRange) {
    Ac();
    Goster(1);
    Dokun(Merkez(*Nesne("btn20")));
    // Fingers 200 px apart spread by 96 px, half a world unit: 2.0 becomes 3.0.
    Pinch({440.0f, 960.0f}, {640.0f, 960.0f}, {440.0f, 960.0f}, {736.0f, 960.0f});
    EXPECT_NEAR(Tablo()->localScale.x, 3.0f, PAY);
    EXPECT_NEAR(Tablo()->localScale.y, 3.0f, PAY);

    // From 1.0, closing by 48 px (a quarter unit) gives 0.75.
    Dokun(Merkez(*Nesne("btn10")));
    Pinch({340.0f, 900.0f}, {740.0f, 900.0f}, {364.0f, 900.0f}, {716.0f, 900.0f});
    EXPECT_NEAR(Olcek(), 0.75f, PAY);

    // Beyond the range the scale stops at its ends: never zero or below, never past 3.
    Pinch({140.0f, 900.0f}, {940.0f, 900.0f}, {530.0f, 900.0f}, {550.0f, 900.0f});
    EXPECT_NEAR(Olcek(), sergi::EN_KUCUK_OLCEK, PAY);
    Pinch({530.0f, 900.0f}, {550.0f, 900.0f}, {10.0f, 900.0f}, {1070.0f, 900.0f});  // 0.5 x (1 + 5.4)
    EXPECT_NEAR(Olcek(), sergi::EN_BUYUK_OLCEK, PAY);
}

TEST_F(TamBoyutTest, APinchTakesFreshStartingPointsAfterEveryFingerIsLifted) {
    Ac();
    Goster(1);
    Dokun(Merkez(*Nesne("btn10")));
    Pinch({440.0f, 960.0f}, {640.0f, 960.0f}, {440.0f, 960.0f}, {688.0f, 960.0f});  // +0.25 units
    EXPECT_NEAR(Olcek(), 1.25f, PAY);
    // A second pinch starts from 1.25, not from the first pinch's start.
    Pinch({440.0f, 960.0f}, {640.0f, 960.0f}, {440.0f, 960.0f}, {688.0f, 960.0f});
    EXPECT_NEAR(Olcek(), 1.25f * 1.25f, PAY);
    // While the fingers stay down, their positions count from the gesture's first frame.
    Pinch({440.0f, 960.0f}, {640.0f, 960.0f}, {440.0f, 960.0f}, {640.0f, 960.0f}, false);
    world->GetInput().PushMove(2, {736.0f, 960.0f});
    world->Step(KARE);
    EXPECT_NEAR(Olcek(), 1.5625f * 1.5f, PAY);
}

TEST_F(TamBoyutTest, ChangingFingersNeverMakesThePictureJump) {
    Ac();
    Goster(1);
    Dokun(Merkez(*Nesne("btn20")));
    engine::Input& input = world->GetInput();
    const engine::Vec3 basla = Tablo()->WorldPosition();

    // A finger lifted and another put down in the very next frame: the new one starts its own drag.
    input.PushDown(1, {200.0f, 600.0f});
    world->Step(KARE);
    input.PushUp(1, {200.0f, 600.0f});
    world->Step(KARE);
    input.PushDown(1, {800.0f, 1300.0f});
    world->Step(KARE);
    EXPECT_NEAR(Tablo()->WorldPosition().x, basla.x, PAY);
    EXPECT_NEAR(Tablo()->WorldPosition().y, basla.y, PAY);
    input.PushUp(1, {800.0f, 1300.0f});
    world->Step(KARE);
    world->Step(KARE);

    // A pinch whose first finger lifts: the other finger drags on from where it is then.
    input.PushDown(1, {400.0f, 900.0f});
    input.PushDown(2, {700.0f, 900.0f});
    world->Step(KARE);
    input.PushUp(1, {400.0f, 900.0f});
    world->Step(KARE);
    world->Step(KARE);  // finger 2 alone now
    const engine::Vec3 orada = Tablo()->WorldPosition();
    EXPECT_NEAR(orada.x, basla.x, PAY);
    input.PushMove(2, {700.0f - 96.0f, 900.0f});
    world->Step(KARE);
    EXPECT_NEAR(Tablo()->WorldPosition().x - orada.x, -0.5f, PAY);
    EXPECT_NEAR(Tablo()->WorldPosition().y, orada.y, PAY);
}

TEST_F(TamBoyutTest, TheWheelZoomsInAndOutOnADesktop) {
    Ac();
    Goster(1);
    Dokun(Merkez(*Nesne("btn10")));
    world->GetInput().PushWheel(2.0f);
    world->Step(KARE);
    EXPECT_NEAR(Olcek(), 1.21f, PAY);
    world->GetInput().PushWheel(-40.0f);
    world->Step(KARE);
    EXPECT_NEAR(Olcek(), sergi::EN_KUCUK_OLCEK, PAY);
}

TEST_F(TamBoyutTest, CloseAnimatesThenHidesAndTheNextPaintingOpensCentredAtTheLastScale) {
    Ac();
    Goster(1);
    const engine::Vec3 baslangic = Viewer()->baslangisKonumu;
    Dokun(Merkez(*Nesne("btn15")));
    Surukle(ORTA, ORTA + engine::Vec2{200.0f, 0.0f});
    ASSERT_GT(Tablo()->WorldPosition().x, baslangic.x + 0.5f);

    engine::Animator* anim = Nesne("CanvasTamBoyut")->GetComponent<engine::Animator>();
    const int efekt = Efekt(3);
    Dokun(Merkez(*Nesne("btnKapat")));
    EXPECT_EQ(Efekt(3), efekt + 1);
    EXPECT_TRUE(anim->GetBool(CanvasTamBoyut::CIKIS));
    Kareler(Viewer()->sureKapanma - 3.0 * KARE);
    EXPECT_TRUE(Viewer()->IsAcik()) << "the closing animation runs for sureKapanma";
    Kareler(4.0 * KARE);
    EXPECT_FALSE(Viewer()->IsAcik());

    Goster(2);
    EXPECT_FALSE(anim->GetBool(CanvasTamBoyut::CIKIS));
    EXPECT_NEAR(Tablo()->WorldPosition().x, baslangic.x, PAY);
    EXPECT_NEAR(Tablo()->WorldPosition().y, baslangic.y, PAY);
    EXPECT_FLOAT_EQ(Olcek(), 1.5f) << "the zoom step is kept";
    EXPECT_FALSE(Buton("btn15")->IsInteractable());
    EXPECT_EQ(Viewer()->myImg->picture->Path(), "img/_SERGI/Gosteri/Hayvan/2");
}

TEST_F(TamBoyutTest, AHiddenViewerIgnoresTouches) {
    Ac();
    Goster(1);
    Viewer()->SetActive(false);
    const engine::Vec3 konum = Tablo()->WorldPosition();
    Surukle(ORTA, ORTA + engine::Vec2{100.0f, 100.0f});
    EXPECT_EQ(Tablo()->WorldPosition(), konum);
}

TEST_F(TamBoyutTest, APictureButtonOpensTheViewerOnItsOwnPicture) {
    Ac();
    engine::Object* kanvas = Nesne("Canvas");
    engine::Object* obj = kanvas->CreateChild("Tablo");
    obj->size = {200.0f, 200.0f};
    auto* resim = obj->AddComponent<engine::Image>();
    resim->picture = resources.LoadPicture("img/_SERGI/Gosteri/Hayvan/7");
    auto* buton = obj->AddComponent<engine::Button>();
    obj->AddComponent<HandleTablo>()->canvasTamBoyut = Viewer();
    world->Step(KARE);  // started: the button is bound

    buton->Click();
    EXPECT_TRUE(Viewer()->IsAcik());
    EXPECT_EQ(Viewer()->myImg->picture, resim->picture);
    EXPECT_NEAR(Tablo()->size.x, 798.6f, 0.05f);
}

}  // namespace
}  // namespace sergitest
