// The play screen on canvases of every shape: the board and the gauge band inside the screen and
// apart, the board using the width of a wide canvas, and a turn mid-level that keeps the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "engine/world.h"
#include "game/canvas_ui.h"
#include "game/game_fixture.h"
#include "game/kart.h"
#include "game/oyun_duzeni.h"

namespace {

// Half a unit of slack on each side absorbs float rounding, so a piece lying exactly on the
// screen's edge still counts as inside.
bool Inside(const engine::Rect& outer, const engine::Rect& r) {
    constexpr float e = 0.5f;
    return r.x >= outer.x - e && r.y >= outer.y - e && r.x + r.w <= outer.x + outer.w + e &&
           r.y + r.h <= outer.y + outer.h + e;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect i = a.Intersect(b);
    return i.w > 0.5f && i.h > 0.5f;
}

// For failure messages only: the casts cut off fractions, so two rectangles may print alike and
// still differ by less than one unit.
std::string Text(const engine::Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h));
}

class PlayLayoutTest : public PlayTest {
protected:
    // The object must exist, because the result of Find is dereferenced unchecked.
    engine::Rect RectOf(const std::string& name) const { return world->CanvasRect(*Find(name)); }
    // Grows a rectangle from the first card over the others to get the bounds of the whole board.
    // At least one card is needed.
    engine::Rect BoardRect() const {
        const std::vector<Kart*> cards = Cards();
        engine::Rect all = world->CanvasRect(cards.front()->GetObject());
        for (const Kart* k : cards) {
            const engine::Rect r = world->CanvasRect(k->GetObject());
            // Both far edges are taken before x and y move, since they depend on the old corner.
            // With x 100 and w 50, a card at x 40 would otherwise pull the right edge from 150 to
            // 90.
            const float x1 = std::max(all.x + all.w, r.x + r.w), y1 = std::max(all.y + all.h, r.y + r.h);
            all.x = std::min(all.x, r.x);
            all.y = std::min(all.y, r.y);
            all.w = x1 - all.x;
            all.h = y1 - all.y;
        }
        return all;
    }
    // Every card, the gauge frame and the pause button lie on the canvas, none over another, and a
    // tap at a card's centre reaches that card.
    void ExpectLaidOut(const std::string& shape) {
        const engine::Vec2 c = world->CanvasSize();
        const engine::Rect screen{0.0f, 0.0f, c.x, c.y};
        std::vector<std::pair<std::string, engine::Rect>> pieces = {{"GostergeCerceve", RectOf("GostergeCerceve")},
                                                                      {"btnPause", RectOf("btnPause")}};
        for (Kart* k : Cards()) {
            pieces.push_back({k->GetKartAdi(), world->CanvasRect(k->GetObject())});
            // The hit may be a child of the card, such as its picture, so the card is looked up
            // through the parents. A null hit means nothing takes the tap there.
            engine::Object* hit = world->HitTest(world->CanvasRect(k->GetObject()).Center());
            EXPECT_TRUE(hit != nullptr && hit->GetComponentInParent<Kart>() == k) << shape << ": a tap misses a card";
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(Inside(screen, pieces[i].second)) << shape << ": " << pieces[i].first << " at "
                                                          << Text(pieces[i].second) << " leaves the screen";
            // Starting at i + 1 compares each two pieces once and never a piece with itself.
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                EXPECT_FALSE(Overlap(pieces[i].second, pieces[j].second))
                    << shape << ": " << pieces[i].first << " " << Text(pieces[i].second) << " over " << pieces[j].first
                    << " " << Text(pieces[j].second);
            }
        }
        // Stricter than the pairs above: it also refuses a gauge that sits in a gap between cards
        // without touching any.
        EXPECT_FALSE(Overlap(BoardRect(), RectOf("GostergeCerceve"))) << shape;
    }
};

TEST_F(PlayLayoutTest, EveryShapeKeepsTheBoardAndTheGaugeOnScreenAndApart) {
    struct Case {
        const char* name;
        engine::Vec2 canvas;
        bool wide;
    };
    const Case cases[] = {
        {"9:16", {1080.0f, 1920.0f}, false},  {"20:9", {1080.0f, 2400.0f}, false},
        {"4:3 upright", {1080.0f, 1440.0f}, false}, {"4:3 wide", {1440.0f, 1080.0f}, true},
        {"16:9 wide", {1920.0f, 1080.0f}, true},     {"22:9 wide", {2640.0f, 1080.0f}, true},
    };
    // The nested choice gives boards of 2 x 2, 3 x 4 and 4 x 5 cards, all taller than wide or
    // square in cards.
    for (const int cards : {4, 12, 20}) {
        StartLevel(Zorluk::KOLAY, Kategori::MANZARA, 1, {1, cards, cards == 4 ? 2 : cards == 12 ? 3 : 4, 0.9f, '4'});
        SkipPreview();
        // Has to be measured before the canvas changes, because the wide shapes below are judged
        // against it.
        const engine::Rect column = BoardRect();  // as drawn, on the 9:16 canvas
        for (const Case& c : cases) {
            world->SetCanvasSize(c.canvas);
            Frame();
            const std::string shape = std::string(c.name) + ", " + std::to_string(cards) + " cards";
            ExpectLaidOut(shape);
            const engine::Rect board = BoardRect();
            if (c.wide) {
                // Larger than the 9:16 column shrunk to the screen's height (what a letterbox showed).
                const float shrunk = c.canvas.y / engine::DESIGN_LONG_SIDE;
                // The factor applies to both sides, so the area shrinks by its square. The board
                // must cover at least 30 % more than that.
                EXPECT_GT(board.w * board.h, 1.3f * column.w * column.h * shrunk * shrunk)
                    << shape << ": the board does not use the width";
                EXPECT_LT(board.x + board.w, RectOf("GostergeCerceve").x) << shape << ": the gauge is not beside the board";
            } else {
                EXPECT_LT(board.w, board.h) << shape;
                // Canvas y grows downwards, so the larger y is the lower one.
                EXPECT_GT(board.y, RectOf("GostergeCerceve").y) << shape << ": the gauge is not above the board";
            }
        }
        // The next board's column is measured right after its start, so the default canvas has to
        // be back by then.
        world->SetCanvasSize(engine::DEFAULT_CANVAS_SIZE);
        Frame();
    }
}

TEST_F(PlayLayoutTest, TurningMidLevelKeepsTheOpenCardsAndTheClockAndTurningBackRestoresTheLayout) {
    StartLevel(Zorluk::NORMAL, Kategori::MANZARA, 1, {1, 12, 3, 0.9f, '4'});
    SkipPreview();
    const std::vector<Kart*> cards = Cards();
    std::vector<engine::Rect> upright;
    // Taken before any card is opened, as the layout that turning back has to restore.
    for (const Kart* k : cards) upright.push_back(world->CanvasRect(k->GetObject()));
    Kart* open = cards[0];
    Open(*open);
    // Gives the flip time to finish. With a single card open no pair is waiting, so nothing closes
    // it during the rest of the test.
    Run(0.3);
    ASSERT_FALSE(open->myButton->IsInteractable()) << "the opened card is open";
    const float before = Ui().GetGecenSure();
    const float left = Ui().GetZaman();

    world->SetCanvasSize({2337.0f, 1080.0f});  // a 19.5:9 phone turned
    Run(0.5);
    // Comparing the pointers shows that the turn moves the existing cards and neither deals nor
    // loads again.
    EXPECT_EQ(Cards(), cards) << "the same cards, in the same order";
    EXPECT_FALSE(open->myButton->IsInteractable()) << "the open card stays open";
    // The slack of 0.05 s covers the whole frames in which the half second is stepped.
    EXPECT_NEAR(Ui().GetGecenSure(), before + 0.5f, 0.05f) << "the clock runs on";
    EXPECT_LT(Ui().GetZaman(), left) << "the countdown runs on";
    ExpectLaidOut("turned");

    world->SetCanvasSize(engine::DEFAULT_CANVAS_SIZE);
    Frame();
    // The height is left out; position and width are enough to notice a card that was not put
    // back.
    for (size_t i = 0; i < cards.size(); ++i) {
        const engine::Rect r = world->CanvasRect(cards[i]->GetObject());
        EXPECT_NEAR(r.x, upright[i].x, 0.5f) << i;
        EXPECT_NEAR(r.y, upright[i].y, 0.5f) << i;
        EXPECT_NEAR(r.w, upright[i].w, 0.5f) << i;
    }
}

}  // namespace
