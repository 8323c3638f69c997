// Every control of every screen and dialog answers over a fingertip's area (MIN_HIT_PX each way)
// that is its own: no two controls' hit areas overlap and nothing drawn over one takes its taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/focus.h"
#include "engine/ui.h"
#include "screens/screens_fixture.h"

namespace {

std::string PathOf(const engine::Object& object) {
    std::string path = object.Name();
    for (const engine::Object* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

const engine::Object* ControlOf(const engine::Object* hit) {
    while (hit != nullptr && hit->GetComponent<engine::Button>() == nullptr && hit->GetComponent<engine::Slider>() == nullptr) {
        hit = hit->Parent();
    }
    return hit;
}

float Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

class HitAreaTest : public GameScreensTest {
protected:
    // Records every control on screen that answers over less than the floor, overlaps another
    // control's hit area, or loses a tap inside its hit area to something else.
    void Check(const std::string& screen) {
        const std::vector<engine::Object*> controls = world->GetFocus().Candidates();
        EXPECT_FALSE(controls.empty()) << language << " " << screen << ": no control";
        if (getenv("HIT_DEBUG")) printf("%s %s: %zu controls\n", language.c_str(), screen.c_str(), controls.size());
        const float floor = engine::MIN_HIT_PX - 0.5f;
        const engine::Vec2 size = world->CanvasSize();
        const engine::Rect canvas{0.0f, 0.0f, size.x, size.y};
        std::vector<engine::Rect> areas;
        for (const engine::Object* control : controls) {
            const engine::Rect r = world->HitRect(*control);
            areas.push_back(r);
            std::ostringstream what;
            what << shape << " " << language << " " << screen << " " << PathOf(*control) << " (" << r.w << "x" << r.h << " at " << r.x << ","
                 << r.y << "): ";
            if (r.w < floor || r.h < floor) failures.push_back(what.str() + "smaller than a fingertip");
            // Taps over the whole area reach this control (a 5x5 grid of them, inside the canvas).
            int lost = 0;
            std::string thief;
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < 5; ++j) {
                    const engine::Vec2 p{r.x + r.w * (0.05f + 0.225f * i), r.y + r.h * (0.05f + 0.225f * j)};
                    if (!canvas.Contains(p)) continue;
                    const engine::Object* owner = ControlOf(world->HitTest(p));
                    if (owner != control) {
                        ++lost;
                        const engine::Object* hit = world->HitTest(p);
                        thief = hit ? PathOf(*hit) : "nothing";
                    }
                }
            }
            if (lost > 0) failures.push_back(what.str() + std::to_string(lost) + " of 25 taps reach " + thief);
        }
        for (size_t a = 0; a < controls.size(); ++a) {
            for (size_t b = a + 1; b < controls.size(); ++b) {
                if (Overlap(areas[a], areas[b]) > 1.0f) {
                    failures.push_back(shape + " " + language + " " + screen + ": " + PathOf(*controls[a]) + " and " + PathOf(*controls[b]) +
                                       " overlap");
                }
            }
        }
    }
    void Report() {
        std::ostringstream all;
        for (const std::string& f : failures) all << "\n  " << f;
        EXPECT_TRUE(failures.empty()) << failures.size() << " hit areas are too small or not their own:" << all.str();
    }

    // Lays every screen out on the canvas of an output of w x h.
    void Shape(float w, float h) {
        world->FollowOutputShape(w, h);
        shape = std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
    }

    std::string shape = "1080x1920", language;
    std::vector<std::string> failures;
};

// Phones held upright: 9:16 and 20:9.
TEST_F(HitAreaTest, EveryControlOfEveryScreenAnswersOverAFingertipOfItsOwnInEveryLanguage) {
    for (const auto& [w, h] : {std::pair{1080.0f, 1920.0f}, std::pair{1080.0f, 2400.0f}}) {
        Shape(w, h);
        for (const Diller dil : DILLER) {
            Language(dil);
            language = Identifier(dil);
            EveryScreen([this](const std::string& screen) { Check(screen); });
        }
    }
    Report();
}

// Boards differ level by level (columns, card scale): every level's cards, in one language.
TEST_F(HitAreaTest, EveryLevelsCardsAnswerOverAFingertipOfTheirOwn) {
    Language(Diller::en);
    language = "en";
    KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
    KayitOyun::SetOyunKategori(Kategori::KARISIK);
    for (int level = 1; level <= 59; ++level) {
        ASSERT_TRUE(LoadScene(level)) << level;
        Check("level " + std::to_string(level));
    }
    Report();
}

// The check finds the controls that are drawn smaller than a fingertip when they answer over
// their looks only, as they all did before.
TEST_F(HitAreaTest, TheCheckFailsWhenControlsAnswerOverTheirLooksOnly) {
    world->SetMinimumHitSize(0.0f);
    Language(Diller::en);
    language = "en";
    EveryScreen([this](const std::string& screen) { Check(screen); });
    auto found = [this](const std::string& name) {
        return std::any_of(failures.begin(), failures.end(),
                           [&](const std::string& f) { return f.find(name) != std::string::npos && f.find("fingertip") != std::string::npos; });
    };
    for (const char* small : {"btnGeri", "btnIleri", "btnAnaMenu", "btnEng"}) EXPECT_TRUE(found(small)) << small;
}

}  // namespace
