// The time gauge: counting up and down, added time and its badge, pausing, the bar and its bands.
#include <gtest/gtest.h>

#include "game/canvas_ui.h"
#include "game/game_fixture.h"

namespace {

// A scene holding the gauge alone, so that nothing but the test sets its clock.
class CanvasUITest : public PlayTest {
protected:
    // The frame stepped after the load lets the scene's objects start before a test takes hold of
    // the gauge.
    void SetUp() override {
        world->RegisterScene(90, "Gosterge", [](engine::World& w) {
            engine::Object* canvas = w.CreateObject("Canvas");
            canvas->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
            BuildGosterge(canvas);
        });
        ASSERT_TRUE(world->LoadSceneNow(90));
        Frame();
        ui = &Ui();
    }
    int Badges() const { return static_cast<int>(world->FindObjectsOfType<ArtiBesSaniye>().size()); }
    CanvasUI* ui = nullptr;
};

TEST_F(CanvasUITest, CountsUpWithoutEnd) {
    ui->SetZaman(true, "+", 0.0f);
    Run(2.6, 0.05);
    EXPECT_NEAR(ui->GetZaman(), 2.6f, 1e-4f);
    EXPECT_NEAR(ui->GetGecenSure(), 2.6f, 1e-4f);
    // 2.6 seconds show as "3", so the label rounds to a whole second; cutting off the fraction
    // would give "2".
    EXPECT_EQ(ui->txtSure->text, "3");
    Run(100.0, 0.1);
    // A thousand steps of 0.1 gather float error, so the tolerance is wider here than above.
    EXPECT_NEAR(ui->GetZaman(), 102.6f, 1e-2f);
}

TEST_F(CanvasUITest, CountdownStopsItselfInTheFirstFrameBelowZero) {
    ui->SetZaman(true, "-", 5.0f);
    // 0.0625 is exact in binary, so 80 frames make exactly 5 seconds and the checks below can
    // compare floats for equality.
    for (int i = 0; i < 80; ++i) Frame(0.0625);
    EXPECT_EQ(ui->GetZaman(), 0.0f);  // exactly 0 is not below 0: one more frame runs
    Frame(0.0625);
    EXPECT_EQ(ui->GetZaman(), -0.0625f);
    EXPECT_EQ(ui->GetGecenSure(), 5.0625f);
    // Another 1.25 seconds would bring the value to -1.3125 if the countdown still ran.
    for (int i = 0; i < 20; ++i) Frame(0.0625);
    EXPECT_EQ(ui->GetZaman(), -0.0625f);
    EXPECT_EQ(ui->GetGecenSure(), 5.0625f);
    // The countdown ends without clearing this flag, so a set flag does not prove that the time is
    // still moving.
    EXPECT_TRUE(ui->zamanCalisiyor);
    EXPECT_EQ(ui->txtSure->text, "0");
}

TEST_F(CanvasUITest, AnyDirectionButPlusCountsDown) {
    // "++" shows that the whole string is compared and not just its first character.
    for (const char* yon : {"-", "", "x", "++"}) {
        ui->SetZaman(true, yon, 10.0f);
        Run(1.0, 0.0625);
        EXPECT_EQ(ui->GetZaman(), 9.0f) << "direction \"" << yon << "\"";
    }
}

TEST_F(CanvasUITest, AddedTimeGrowsValueAndTotalAndShowsABadgeForOneSecond) {
    ui->SetZaman(true, "-", 30.0f);
    // 192 exact frames leave 18 of the 30 seconds. Adding 5 makes the value 23 and the total 35,
    // while the elapsed time stays at 12.
    Run(12.0, 0.0625);
    ui->SetZaman(5.0f);
    EXPECT_EQ(ui->GetZaman(), 23.0f);
    EXPECT_EQ(ui->GetToplamKazanilanSure(), 35.0f);
    EXPECT_EQ(ui->GetGecenSure(), 12.0f);
    EXPECT_EQ(Badges(), 1);
    ASSERT_NE(ui->nokta, nullptr);
    EXPECT_EQ(ui->nokta->ChildCount(), 1);
    // 0.9 and then 1.1 seconds bracket the moment at which the badge goes.
    Run(0.9, 0.05);
    EXPECT_EQ(Badges(), 1);
    Run(0.2, 0.05);
    EXPECT_EQ(Badges(), 0);
    // Several badges may live at once.
    ui->SetZaman(5.0f);
    Frame();
    ui->SetZaman(5.0f);
    // The badge from the first addition has expired by now, so the two counted here are the new
    // ones.
    EXPECT_EQ(Badges(), 2);
}

TEST_F(CanvasUITest, PauseFreezesAndResumeContinuesFromTheFrozenValues) {
    ui->SetZaman(true, "-", 30.0f);
    Run(3.0, 0.0625);
    ui->SetZamanDuraklat(true);
    const float sure = ui->GetZaman();
    const float gecen = ui->GetGecenSure();
    Run(10.0, 0.1);
    EXPECT_EQ(ui->GetZaman(), sure);
    EXPECT_EQ(ui->GetGecenSure(), gecen);
    ui->SetZamanDuraklat(false);
    Run(1.0, 0.0625);
    EXPECT_EQ(ui->GetZaman(), sure - 1.0f);
    EXPECT_EQ(ui->GetGecenSure(), gecen + 1.0f);
}

TEST_F(CanvasUITest, BarPositionBandPictureAndStars) {
    EXPECT_EQ(ui->GetTubeRengineGoreYildiz(), 1) << "band [0] from the start";
    struct Case {
        float percent;
        float x;
        const char* band;
        int stars;
    };
    // x is -1.93 times the percentage, capped at 100 but not at 0: 80 gives -154.4, 150 gives -193
    // and -10 gives +19.3. The band changes between 80 and 79 and again between 49.5 and 49.
    const Case cases[] = {{150.0f, -193.0f, "bant0", 1}, {80.0f, -154.4f, "bant0", 1}, {79.0f, -152.47f, "bant1", 2},
                          {50.0f, -96.5f, "bant1", 2},   {49.5f, -95.535f, "bant1", 2}, {49.0f, -94.57f, "bant2", 3},
                          {0.0f, 0.0f, "bant2", 3},      {-10.0f, 19.3f, "bant2", 3}};
    const float y = ui->tubeRenk->localPosition.y;
    for (const Case& c : cases) {
        ui->TubeHareket(c.percent);
        EXPECT_NEAR(ui->tubeRenk->localPosition.x, c.x, 1e-3f) << c.percent;
        EXPECT_EQ(ui->tubeRenk->localPosition.y, y);
        EXPECT_EQ(ui->imgRenkCizgi->PictureName(), c.band) << c.percent;
        EXPECT_EQ(ui->GetTubeRengineGoreYildiz(), c.stars) << c.percent;
    }
}

TEST_F(CanvasUITest, PauseButtonStartsDisabledAndFollowsTheController) {
    ASSERT_NE(ui->btnPause, nullptr);
    EXPECT_FALSE(ui->btnPause->IsInteractable());
    ui->SetButtonPause(true);
    EXPECT_TRUE(ui->btnPause->IsInteractable());
    ui->SetButtonPause(false);
    EXPECT_FALSE(ui->btnPause->IsInteractable());
}

}  // namespace
