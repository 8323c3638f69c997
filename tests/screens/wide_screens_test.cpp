// The level select and the gallery on a wide screen: more tiles in a row, larger frames across the
// width, everything on the screen and apart; turning back gives the upright layout again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/ui.h"
#include "screens/screens_fixture.h"

namespace {

// Loads a scene on the upright canvas, notes where its tiles or frames lie, then resizes the
// canvas of the running world and measures again. The rectangles are copies in canvas units taken
// at the moment of reading, so the upright ones stay valid as a yardstick, while new ones must be
// read after each resize has settled. Row counts and pairwise checks then judge the layout without
// fixing exact positions.
constexpr double FRAME = 1.0 / 60.0;

// Half a unit of slack at each edge absorbs float rounding: on a canvas 1080 high a bottom edge at
// 1080.4 still counts as inside, one at 1080.6 does not.
bool Inside(engine::Vec2 canvas, const engine::Rect& r) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= canvas.x + 0.5f && r.y + r.h <= canvas.y + 0.5f;
}

// Both sides of the shared area must exceed half a unit, so neighbours that touch, or share a
// strip 0.4 wide and 200 high, count as apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect i = a.Intersect(b);
    return i.w > 0.5f && i.h > 0.5f;
}

class WideScreensTest : public GameScreensTest {
protected:
    // A failed ASSERT here leaves only this helper; the calling test carries on with whatever
    // scene the world then holds.
    void Scene(const std::string& name) {
        const int index = world->SceneIndexOf(name);
        ASSERT_GE(index, 0) << name;
        ASSERT_TRUE(world->LoadSceneNow(index)) << name;
        Settle();
    }
    void Settle(double seconds = 1.6) {
        for (double t = 0.0; t < seconds; t += FRAME) world->Step(FRAME);
    }
    void Shape(engine::Vec2 canvas) {
        world->SetCanvasSize(canvas);
        Settle(0.5);
    }
    // The rectangles of the active children of an object, in order.
    std::vector<engine::Rect> Cells(const std::string& parent) const {
        std::vector<engine::Rect> out;
        engine::Object* p = world->FindObject(parent);
        EXPECT_NE(p, nullptr) << parent;
        // A missing parent is reported and yields an empty list, so callers check the size before
        // they use front() or an index.
        if (p == nullptr) return out;
        for (engine::Object* c : p->Children()) {
            if (c->ActiveSelf() && !c->IsRemoved()) out.push_back(world->CanvasRect(*c));
        }
        return out;
    }
    // Counts distinct top edges, taking tops less than one unit apart as the same row: 100, 100.4
    // and 300 give 2. No cells give 0.
    static int Rows(const std::vector<engine::Rect>& cells) {
        std::vector<float> tops;
        for (const engine::Rect& r : cells) {
            bool seen = false;
            for (float t : tops) seen = seen || std::abs(t - r.y) < 1.0f;
            if (!seen) tops.push_back(r.y);
        }
        return static_cast<int>(tops.size());
    }
    // Starting j after i tests each pair once. The numbers in a message are positions in the list:
    // after twelve tiles, 12 is the first named control added by the caller.
    void ExpectApartAndOnScreen(const std::vector<engine::Rect>& rects, const std::string& what) {
        const engine::Vec2 canvas = world->CanvasSize();
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(Inside(canvas, rects[i])) << what << " " << i << " leaves the screen";
            for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(rects[i], rects[j])) << what << " " << i << "/" << j;
        }
    }
};

TEST_F(WideScreensTest, TheLevelSelectShowsSixTilesARowWithItsArrowsBesideThem) {
    KayitOyun::SetOyunKategori(Kategori::MANZARA);
    Scene("MenuKolay");
    const std::vector<engine::Rect> upright = Cells("gridLayout");
    ASSERT_EQ(upright.size(), 12u);
    EXPECT_EQ(Rows(upright), 4);
    // Each size follows directly on the one before, so the layout must also adapt from wide to
    // wide, not just from upright.
    for (const engine::Vec2 wide : {engine::Vec2{1920, 1080}, engine::Vec2{1440, 1080}, engine::Vec2{2337, 1080}}) {
        Shape(wide);
        const std::vector<engine::Rect> tiles = Cells("gridLayout");
        ASSERT_EQ(tiles.size(), 12u);
        EXPECT_EQ(Rows(tiles), 2) << wide.x << "x" << wide.y;
        std::vector<engine::Rect> all = tiles;
        for (const char* name : {"btnGeri", "btnIleri", "btnAnaMenu", "imgBaslik", "btnKolay", "btnNormal", "btnZor",
                                 "imgNoktaPlaka"}) {
            all.push_back(world->CanvasRect(*world->FindObject(name)));
        }
        ExpectApartAndOnScreen(all, "level select " + std::to_string(static_cast<int>(wide.x)));
        // The arrows stand beside the tiles, level with them.
        const engine::Rect geri = world->CanvasRect(*world->FindObject("btnGeri"));
        const engine::Rect ileri = world->CanvasRect(*world->FindObject("btnIleri"));
        // Front and back are the first and last child, standing for the top left and bottom right
        // tile of the grid.
        EXPECT_LT(geri.x + geri.w, tiles.front().x);
        EXPECT_GT(ileri.x, tiles.back().x + tiles.back().w);
        EXPECT_GT(geri.y, tiles.front().y);
        EXPECT_LT(geri.y, tiles.back().y + tiles.back().h);
    }
    Shape(engine::DEFAULT_CANVAS_SIZE);
    const std::vector<engine::Rect> back = Cells("gridLayout");
    ASSERT_EQ(back.size(), upright.size());
    // Pairs tiles by child order, so a tile that comes back in another's place fails too.
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_NEAR(back[i].x, upright[i].x, 0.5f) << i;
        EXPECT_NEAR(back[i].y, upright[i].y, 0.5f) << i;
    }
}

TEST_F(WideScreensTest, TheGalleryHangsLargerFramesAcrossAWideScreen) {
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::MANZARA, Zorluk::KOLAY, 1);
    KayitUI::SetSergiHangiKategoride(Kategori::MANZARA);
    Scene("Sergi");
    const std::vector<engine::Rect> upright = Cells("Cerceveler");
    ASSERT_FALSE(upright.empty());
    // A share of the canvas height makes frames comparable across canvases. A frame 300 high on a
    // canvas of 1920 has 0.156; at a height of 1080 it would have to exceed 1.2 times that, or
    // 202.5 units.
    const float uprightShare = upright[0].h / world->CanvasSize().y;
    for (const engine::Vec2 wide : {engine::Vec2{1920, 1080}, engine::Vec2{1440, 1080}}) {
        Shape(wide);
        const std::vector<engine::Rect> frames = Cells("Cerceveler");
        ASSERT_EQ(frames.size(), upright.size());
        EXPECT_LT(Rows(frames), Rows(upright)) << "fewer, longer rows";
        // Measured against the screen's height, a frame is larger than the upright column shrunk
        // to fit (what a letterbox showed).
        EXPECT_GT(frames[0].h / wide.y, 1.2f * uprightShare) << wide.x << "x" << wide.y;
        std::vector<engine::Rect> all = frames;
        for (const char* name : {"btnCikis", "btnManzara", "btnCicek"}) all.push_back(world->CanvasRect(*world->FindObject(name)));
        ExpectApartAndOnScreen(all, "gallery " + std::to_string(static_cast<int>(wide.x)));
    }
}

}  // namespace
