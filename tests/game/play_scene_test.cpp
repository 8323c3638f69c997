// The play scene end to end in stepped headless frames: the deal, the preview, matching, pausing,
// the clocks, the time-out, the stars, records, unlocking and the painting award.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "core/donustur.h"
#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "engine/animator.h"
#include "engine/format.h"
#include "engine/log.h"
#include "game/backdrop.h"
#include "game/canvas_ui.h"
#include "game/dialogs.h"
#include "game/game_fixture.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "game/play_scene.h"
#include "game/rules.h"
#include "shell/canvas_gecis.h"
#include "shell/linkler_resources.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"

namespace {

// Gives a test its own small board at any level, independent of the shipped table. The backdrop
// code is fixed to '8', which the backdrop test relies on.
LevelBoard Board(int level, int cards, int columns = 2, float scale = 1.0f) { return {level, cards, columns, scale, '8'}; }

// Keeps the cards' order, so two lists are equal only if the same pictures lie in the same places.
// The strings are copies and outlive a reload of the scene, which the card pointers do not.
std::vector<std::string> Names(const std::vector<Kart*>& cards) {
    std::vector<std::string> names;
    for (const Kart* k : cards) names.push_back(k->GetKartAdi());
    return names;
}

class PlaySceneTest : public PlayTest {
protected:
    // These lookups search the running scene on each call and give null while no such dialog is
    // open. Tests call them again after a retry instead of keeping the pointer, since a reload
    // replaces the objects.
    CanvasSonucEkrani* Result() const { return world->FindObjectOfType<CanvasSonucEkrani>(); }
    CanvasPause* Pause() const { return world->FindObjectOfType<CanvasPause>(); }
    CanvasKoleksiyonBulundu* Painting() const { return world->FindObjectOfType<CanvasKoleksiyonBulundu>(); }
    int Badges() const { return static_cast<int>(world->FindObjectsOfType<ArtiBesSaniye>().size()); }

    // Plays a level of the board to a win after about `seconds` of play; the result dialog is open after it.
    void WinAfter(double seconds, double dt = 0.1) {
        // The preview is skipped first, so the seconds count play alone. An ASSERT in here leaves
        // just this helper, and the calling test goes on.
        SkipPreview();
        Run(seconds, dt);
        FindAllPairs();
        Frame();
        ASSERT_NE(Result(), nullptr);
        Frame();  // the dialog starts: its buttons take presses from now on
    }
    // True when a tap at the card's centre would reach that card.
    bool Reachable(Kart& kart) const {
        // A dialog lying over the board takes the hit itself, which makes this false although the
        // card's button may still be interactable.
        engine::Object* hit = world->HitTest(world->CanvasRect(kart.GetObject()).Center());
        return hit != nullptr && hit->GetComponentInParent<Kart>() == &kart;
    }
    // Writes the kind and all three value fields of each entry, so comparing two dumps notices an
    // added key, a changed value and a change of type alike.
    std::string StoreDump() const {
        std::ostringstream out;
        for (const auto& e : store->Entries()) {
            out << e.key << "=" << static_cast<int>(e.kind) << ":" << e.intValue << ":" << e.floatValue << ":" << e.textValue
                << "\n";
        }
        return out.str();
    }
};

// ---------------------------------------------------------------- the deal and the preview

TEST_F(PlaySceneTest, TwelveCardsShowSixPicturesTwiceInANewOrderOnEveryRetry) {
    // The seeded generator of the fixture makes the three deals repeatable. A fixed set of six
    // pairs has 12! / 2^6 = 7,484,400 different orders, so equal deals would point to a shuffle
    // that starts over on each load.
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 5, Board(5, 12, 3));
    std::set<std::vector<std::string>> orders;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::vector<Kart*> cards = Cards();
        ASSERT_EQ(cards.size(), 12u);
        std::map<std::string, int> counts;
        for (const Kart* k : cards) {
            counts[k->GetKartAdi()] += 1;
            // rfind with position 0 tests for a prefix: it matches at the very start or not at
            // all.
            EXPECT_EQ(k->GetKartAdi().rfind("hayvan", 0), 0u) << k->GetKartAdi();
            EXPECT_FALSE(k->IsKapali()) << "the preview shows the pictures";
            EXPECT_FALSE(k->myButton->IsInteractable()) << "nothing is pressable during the preview";
            EXPECT_EQ(k->GetObject().localScale, (engine::Vec3{1.0f, 1.0f, 1.0f}));
        }
        EXPECT_EQ(counts.size(), 6u);
        for (const auto& [name, n] : counts) EXPECT_EQ(n, 2) << name;
        Frame();
        // Read one frame after the deal, when the board holds the twelve dealt cards and none of
        // those authored in the scene.
        EXPECT_EQ(Gm().tahtaCerceveler->ChildCount(), 12) << "the authored cards are gone";
        // The names are collected before Retry, which reloads the scene and ends the life of these
        // cards.
        orders.insert(Names(cards));
        Retry();
    }
    // A set keeps equal orders once, so a size of 3 means that all three deals differed.
    EXPECT_EQ(orders.size(), 3u);
}

TEST_F(PlaySceneTest, DealtCardsTakeTheAuthoredCardsHorizontalScale) {
    StartLevel(Zorluk::KOLAY, Kategori::CICEK, 9, Board(9, 20, 4, 0.84f));
    // The scale goes into x and y, while z stays 1.
    EXPECT_EQ(Gm().v3KartScale, (engine::Vec3{0.84f, 0.84f, 1.0f}));
    EXPECT_EQ(Gm().toplamKartSayisi, 20);
    for (const Kart* k : Cards()) EXPECT_EQ(k->GetObject().localScale, (engine::Vec3{0.84f, 0.84f, 1.0f}));
    // The shipped table's boards: each level deals the cards of its row.
    StartLevel(Zorluk::NORMAL, Kategori::PORTRE, 59);
    EXPECT_EQ(Cards().size(), 42u);
}

TEST_F(PlaySceneTest, PreviewEndsInTheFirstFramePastFourAndAHalfSeconds) {
    // A step of 0.0625 is 1/16 and exact in binary, so 72 frames add up to exactly 4.5. That is
    // what allows the equality below; steps of 1/60 would drift past it.
    StartLevel(Zorluk::NORMAL, Kategori::PORTRE, 5, Board(5, 12, 3), 0.0625);
    while (Ui().GetGecenSure() < 4.5f) Frame(0.0625);
    ASSERT_EQ(Ui().GetGecenSure(), 4.5f);
    // At exactly 4.5 s the preview is still on. The limit has to be passed, not merely reached.
    EXPECT_FALSE(Gm().oyunBasladi);
    EXPECT_NEAR(Ui().tubeRenk->localPosition.x, kurallar::TubeKonumX(4.0f / 4.5f * 100.0f), 1e-3f) << "88.9 %";
    EXPECT_FALSE(Ui().btnPause->IsInteractable());
    EXPECT_EQ(EffectCount(1), 0);
    for (const Kart* k : Cards()) EXPECT_FALSE(k->myButton->IsInteractable());

    Frame(0.0625);
    EXPECT_TRUE(Gm().oyunBasladi);
    EXPECT_TRUE(Gm().calisiyorSureKontrol);
    EXPECT_EQ(EffectCount(1), 1);
    EXPECT_TRUE(Ui().btnPause->IsInteractable());
    // Play starts its own clocks: 30 s granted on this difficulty and an elapsed time of 0. The
    // preview thus never counts towards a record or the stars.
    EXPECT_EQ(Ui().GetZaman(), 30.0f) << "the level's own clock, elapsed from 0";
    EXPECT_EQ(Ui().GetGecenSure(), 0.0f);
    for (const Kart* k : Cards()) {
        EXPECT_TRUE(k->IsKapali());
        EXPECT_TRUE(k->myButton->IsInteractable());
    }
}

// The countdown's soft tick: through the effect player's output (so at the sound setting's level),
// once for each of the last five seconds shown, never in the preview nor on a counting clock.
TEST_F(PlaySceneTest, ACountdownTicksThroughItsLastFiveSecondsAtTheSoundLevel) {
    // The clip's full path, put together from the same constants as the game's, since the history
    // lists clips by path.
    const std::string tick = std::string(LinklerResources::sesler) + SesKutusu::EFEKT_KLASORU + SesKutusu::TIK;
    // Returns the volume of each tick played so far, so its size counts them and its values show
    // the sound setting.
    const auto ticks = [&] {
        std::vector<double> volumes;
        for (const auto& played : device.History()) {
            if (played.clip == tick) volumes.push_back(played.volume);
        }
        return volumes;
    };
    // At level 0 the ticks are still expected in the history, with volume 0: the setting turns
    // them down but does not skip them.
    for (const float level : {0.8f, 0.0f}) {
        SCOPED_TRACE(level);
        KayitAyarlar::SetSesDerecesi(level);
        // The history is not cleared between the rounds, so counts are compared with the number at
        // the start of the round.
        const size_t before = ticks().size();
        StartLevel(Zorluk::NORMAL, Kategori::PORTRE, 5, Board(5, 12, 3));
        SkipPreview();
        EXPECT_EQ(ticks().size(), before) << "the preview's countdown is silent";
        Run(24.0);  // 30 s granted: about 6 left
        EXPECT_EQ(ticks().size(), before) << "no tick before the last five seconds";
        // 24 + 8 = 32 s is past the loss at 29.5 s. The ticks belong to 5, 4, 3, 2 and 1; the
        // level ends with half a second left, so none sounds for zero.
        Run(8.0);   // the level is lost meanwhile
        ASSERT_NE(Result(), nullptr);
        const std::vector<double> now = ticks();
        ASSERT_EQ(now.size(), before + 5);
        for (size_t k = before; k < now.size(); ++k) EXPECT_FLOAT_EQ(now[k], level) << "tick " << k - before;
    }
    const size_t sofar = ticks().size();
    // On easy the clock counts up, so there is no remaining time to tick for.
    StartLevel(Zorluk::KOLAY, Kategori::PORTRE, 5, Board(5, 12, 3));
    SkipPreview();
    Run(20.0);
    EXPECT_EQ(ticks().size(), sofar) << "a counting clock never ticks";
}

TEST_F(PlaySceneTest, TheLevelSceneCarriesItsPartners) {
    // Uses the shipped row of level 12. The level number follows from the scene's build index,
    // difficulty and category from what StartLevel stored.
    StartLevel(Zorluk::ZOR, Kategori::MANZARA, 12);
    EXPECT_NE(Gm().sesKutusu, nullptr);
    EXPECT_EQ(Gm().mevcutBolum, 12);
    EXPECT_EQ(Gm().mevcutZorluk, Zorluk::ZOR);
    EXPECT_EQ(Gm().mevcutKategori, Kategori::MANZARA);
    EXPECT_NE(world->FindObjectOfType<CanvasGecis>(), nullptr);
    EXPECT_EQ(Cards().front()->gameManager, &Gm());
}

// ---------------------------------------------------------------- matching

TEST_F(PlaySceneTest, ATwoCardBoardIsWonAtOnceWithoutBonusInEveryDifficulty) {
    for (Zorluk z : ZORLUKLAR) {
        SCOPED_TRACE(Identifier(z));
        // EffectCount looks at the whole history, so without clearing it the second difficulty
        // would count the match sound of the first as well.
        device.ClearHistory();
        StartLevel(z, Kategori::HAYVAN, 3, Board(3, 2));
        SkipPreview();
        // Read after the preview, when the level's time has been granted. The last pair found
        // brings no bonus, and here the first pair is the last, so the total must not move.
        const float total = Ui().GetToplamKazanilanSure();
        Kart* first = Cards()[0];
        Open(*first);
        EXPECT_FALSE(Gm().oyunBitti);
        Open(*Cards()[1]);
        EXPECT_TRUE(Gm().oyunBitti);
        EXPECT_EQ(EffectCount(8), 1);
        EXPECT_EQ(Ui().GetToplamKazanilanSure(), total);
        EXPECT_EQ(Badges(), 0);
        EXPECT_FALSE(Ui().zamanCalisiyor) << "the clock stops with the win";
        // The win is decided within the second press, but the result dialog is looked for one
        // frame later.
        Frame();
        ASSERT_NE(Result(), nullptr);
        EXPECT_TRUE(Result()->btnSonraki->IsInteractable());
    }
}

// Seconds from the first pair: a and b open at 0, c and d at 0.5. At 1.05 the first pair has
// closed and the second has not, and at 1.55 both have. One shared timer would fail one of these
// checks.
TEST_F(PlaySceneTest, AThirdCardOpensWhileAnUnequalPairWaitsAndEachPairClosesOnItsOwnTimer) {
    StartLevel(Zorluk::NORMAL, Kategori::CICEK, 8, Board(8, 12, 3));
    SkipPreview();
    auto [a, b] = UnequalPair();
    Open(*a);
    Open(*b);
    // The slot for the first card is emptied as soon as the second card is compared, not when the
    // pair closes. This is what lets a third card open in the meantime.
    EXPECT_EQ(Gm()._kart1.Get(), nullptr);
    EXPECT_FALSE(a->myButton->IsInteractable());
    Run(0.5);
    // a and b are passed along to be skipped, so the second pair is made of two other cards.
    auto [c, d] = UnequalPair({a, b});
    Open(*c);
    EXPECT_EQ(Gm()._kart1.Get(), c) << "the third card starts a new pair at once";
    Open(*d);
    Run(0.55);
    EXPECT_TRUE(a->IsKapali() && b->IsKapali()) << "the first pair closed after its second";
    EXPECT_TRUE(a->myButton->IsInteractable() && b->myButton->IsInteractable());
    EXPECT_FALSE(c->IsKapali() || d->IsKapali()) << "the second pair waits for its own second";
    Run(0.5);
    EXPECT_TRUE(c->IsKapali() && d->IsKapali());
    // Effect 8 is the sound of a found pair, and neither pair matched.
    EXPECT_EQ(EffectCount(8), 0);
}

// Normal starts with 30 s and goes 35, 40, then stays at 40, because the pair that ends the level
// adds nothing. Hard goes 10, 15, 15. Easy grants no time at all and stays at 0.
TEST_F(PlaySceneTest, FoundPairsAddFiveSecondsOnNormalAndHardButNotTheLast) {
    struct Case {
        Zorluk zorluk;
        std::vector<float> totals;  // after each of the three pairs
    };
    const Case cases[] = {{Zorluk::KOLAY, {0, 0, 0}}, {Zorluk::NORMAL, {35, 40, 40}}, {Zorluk::ZOR, {10, 15, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Identifier(c.zorluk));
        StartLevel(c.zorluk, Kategori::PORTRE, 4, Board(4, 6));
        SkipPreview();
        std::vector<float> totals;
        for (int pair = 0; pair < 3; ++pair) {
            FindOnePair();
            totals.push_back(Ui().GetToplamKazanilanSure());
        }
        // Comparing floats for equality works here because the totals are small whole numbers,
        // which a float holds exactly.
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(Badges(), c.zorluk == Zorluk::KOLAY ? 0 : 2);
    }
}

TEST_F(PlaySceneTest, AFoundCardIgnoresPressesAndOpenCardsCannotBePressed) {
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 2, Board(2, 6));
    SkipPreview();
    Kart* a = Cards()[0];
    Kart* partner = Partner(*a);
    Open(*a);
    EXPECT_FALSE(a->myButton->IsInteractable());
    Open(*partner);
    EXPECT_TRUE(a->GetKartBulundu() && partner->GetKartBulundu());
    EXPECT_EQ(a->imgCerceve->PictureName(), "cerceve0");
    const int taps = EffectCount(0);
    // Switched on by force so that the press gets past the button. What is tested is the card's
    // own refusal once it has been found.
    a->myButton->SetInteractable(true);  // even a pressable found card does nothing
    a->myButton->Click();
    EXPECT_EQ(EffectCount(0), taps);
    EXPECT_FALSE(a->IsKapali());
}

TEST_F(PlaySceneTest, TwoFingersOnTwoCardsInOneFrameOpenBothAndMatchThem) {
    StartLevel(Zorluk::KOLAY, Kategori::MANZARA, 6, Board(6, 12, 3));
    SkipPreview();
    // Lets the cards finish turning face down after the preview, so that the taps meet a board at
    // rest.
    Run(0.3);
    Kart* a = Cards()[0];
    Kart* partner = Partner(*a);
    const engine::Vec2 pa = world->CanvasRect(a->GetObject()).Center();
    const engine::Vec2 pb = world->CanvasRect(partner->GetObject()).Center();
    // Each finger has its own number, and both go down before the frame is stepped. The game
    // therefore has to handle two presses at once and keep them apart until both are released.
    world->GetInput().PushDown(0, pa);
    world->GetInput().PushDown(1, pb);
    Frame();
    world->GetInput().PushUp(0, pa);
    world->GetInput().PushUp(1, pb);
    Frame();
    EXPECT_TRUE(a->GetKartBulundu());
    EXPECT_TRUE(partner->GetKartBulundu());
    // Two opening sounds but one match sound: the two presses were taken as the halves of one
    // pair.
    EXPECT_EQ(EffectCount(0), 2);
    EXPECT_EQ(EffectCount(8), 1);
}

TEST_F(PlaySceneTest, QuickTapsNeverLeaveACardHalfTurned) {
    StartLevel(Zorluk::NORMAL, Kategori::HAYVAN, 7, Board(7, 12, 3));
    SkipPreview();
    Frame();
    EXPECT_TRUE(Cards()[0]->IsDonuyor()) << "the cards turn face down after the preview";
    Run(0.3);
    // Taps in quick succession, by tap and by finger, across pairs that close while others open.
    for (int round = 0; round < 6; ++round) {
        for (Kart* k : Cards()) {
            if (k->myButton->IsInteractable()) {
                Tap(k->GetObject(), round % 2);
                break;
            }
        }
        Frame(0.05);
    }
    // May stay null: whether a card is open at this moment depends on the deal and on which pairs
    // have already closed.
    Kart* opened = nullptr;
    for (Kart* k : Cards()) {
        if (!k->IsKapali() && !k->GetKartBulundu()) opened = k;
    }
    if (opened != nullptr) {
        EXPECT_FALSE(opened->myButton->IsInteractable());
    }
    // Longer than the one second an unequal pair stays open plus the flip back, so everything has
    // come to rest.
    Run(1.5);
    for (Kart* k : Cards()) {
        EXPECT_FALSE(k->IsDonuyor());
        EXPECT_EQ(k->gorsel->localScale.x, 1.0f);
        // Holds for cards at rest only. During a flip the state has already changed while the old
        // face still shows, as the next test demonstrates.
        EXPECT_EQ(k->imgCerceveKapali->GetObject().ActiveSelf(), k->IsKapali()) << "looks follow the rules";
        // The rule for a press: a card takes it exactly when it is face down and not found. A
        // single open card left waiting for its partner satisfies this too.
        EXPECT_EQ(k->myButton->IsInteractable(), k->IsKapali() && !k->GetKartBulundu());
    }
}

TEST_F(PlaySceneTest, AnOpenedCardTurnsWithAShortFlip) {
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 2, Board(2, 6));
    SkipPreview();
    Run(0.3);
    Kart* k = Cards()[0];
    Open(*k);
    // State and looks are separate: the press changes the state immediately, and the flip then
    // catches up over several frames. Code that decides by the rules must ask IsKapali, not the
    // visible face.
    EXPECT_FALSE(k->IsKapali()) << "the rules act at once";
    Frame(0.05);
    EXPECT_TRUE(k->imgCerceveKapali->GetObject().ActiveSelf()) << "the closed face still shows, narrowing";
    // The flip is a change of width: the face narrows, the closed frame is switched off, and the
    // picture widens back to exactly 1.
    EXPECT_LT(k->gorsel->localScale.x, 1.0f);
    Run(0.25, 0.05);
    EXPECT_FALSE(k->imgCerceveKapali->GetObject().ActiveSelf());
    EXPECT_EQ(k->gorsel->localScale.x, 1.0f);
}

// ---------------------------------------------------------------- clocks and outcome

TEST_F(PlaySceneTest, ANormalLevelIsLostWhenHalfASecondRemainsAndStoresNothing) {
    StartLevel(Zorluk::NORMAL, Kategori::HAYVAN, 9, Board(9, 12, 3));
    SkipPreview();
    // Taken after the start, because StartLevel itself stores the difficulty and category.
    const std::string before = StoreDump();
    float previous = Ui().GetZaman();
    // The limit on world time ends the loop if the level is never lost; the ASSERT below then
    // reports it.
    while (Result() == nullptr && world->Time() < 60.0) {
        previous = Ui().GetZaman();
        Frame();
    }
    ASSERT_NE(Result(), nullptr);
    // previous holds the clock from just before the frame that opened the dialog. Together with
    // the next check it pins the loss to the first frame at or below 0.5 s.
    EXPECT_GT(previous, 0.5f);
    EXPECT_LE(Ui().GetZaman(), 0.5f);
    // 30 s granted minus the last half second. The slack of 0.02 is a little more than one frame
    // of 1/60 s.
    EXPECT_NEAR(Ui().GetGecenSure(), 29.5f, 0.02f);
    EXPECT_TRUE(Gm().oyunBitti);
    EXPECT_EQ(EffectCount(2), 1);
    EXPECT_FALSE(Result()->btnSonraki->IsInteractable());
    EXPECT_EQ(Result()->txtHeader->text, YAZI::TEKRARDENE());
    EXPECT_EQ(Result()->myAnim->GetInteger(CanvasSonucEkrani::YILDIZ), 0);
    // The dialog shows the elapsed time, not the time left, rounded to whole seconds with halves
    // going to the even number.
    EXPECT_EQ(Result()->txtRekorSure->text, Donustur::GetStringSayidan(engine::RoundHalfEven(Ui().GetGecenSure())));
    EXPECT_FALSE(Result()->txtRekor->GetObject().ActiveSelf());
    Run(3.0);
    // Waits well past the moments at which stars would sound: a loss has none.
    EXPECT_EQ(EffectCount(7), 0);
    EXPECT_EQ(StoreDump(), before);
    // The cards stay pressable behind the dialog, but no tap reaches them.
    for (Kart* k : Cards()) EXPECT_FALSE(Reachable(*k)) << k->GetKartAdi();
    EXPECT_FALSE(Ui().btnPause->IsInteractable());
}

// 5 s are granted and half a second of it cannot be used. After 4.4 s there is 0.6 left and play
// goes on; after 4.6 s there is 0.4 left and the level is lost.
TEST_F(PlaySceneTest, AHardTwoCardBoardMustBeSolvedWithinFourAndAHalfSeconds) {
    StartLevel(Zorluk::ZOR, Kategori::HAYVAN, 3, Board(3, 2));
    SkipPreview();
    EXPECT_EQ(Ui().GetZaman(), 5.0f);
    Run(4.4);
    EXPECT_EQ(Result(), nullptr);
    Run(0.2);
    ASSERT_NE(Result(), nullptr);
    EXPECT_FALSE(Result()->btnSonraki->IsInteractable());
}

TEST_F(PlaySceneTest, AnEasyLevelNeverRunsOutAndItsBarSteps) {
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 3, Board(3, 4));
    SkipPreview();
    // Band 0 right after the preview shows that the bar starts over for play instead of carrying
    // on from the preview.
    EXPECT_EQ(Ui().renkBandi, 0) << "the preview left the bar fully moved";
    Run(1.0, 0.05);
    // The bar moves in steps on easy: it stands at 85 after one second and at 65 after two.
    EXPECT_NEAR(Ui().tubeRenk->localPosition.x, kurallar::TubeKonumX(85.0f), 1e-3f);
    Run(1.0, 0.05);
    EXPECT_NEAR(Ui().tubeRenk->localPosition.x, kurallar::TubeKonumX(65.0f), 1e-3f);
    // A hundred seconds, far more than the other difficulties grant, without a loss.
    Run(100.0, 0.1);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_FALSE(Gm().oyunBitti);
}

TEST_F(PlaySceneTest, EasyStarsFollowTheTimeAgainstTheCards) {
    // With limits of 22.5 and 33.75 s for 12 cards, 20 s is below both, 30 s lies between them and
    // 40 s is above both.
    const std::pair<double, int> cases[] = {{20.0, 3}, {30.0, 2}, {40.0, 1}};  // 12 cards: 22.5 and 33.75 s
    int level = 10;
    for (const auto& [seconds, stars] : cases) {
        SCOPED_TRACE(seconds);
        StartLevel(Zorluk::KOLAY, Kategori::CICEK, level, Board(level, 12, 3));
        WinAfter(seconds);
        EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::CICEK, level), stars);
        EXPECT_EQ(Result()->myAnim->GetInteger(CanvasSonucEkrani::YILDIZ), stars);
        // Each case plays a level of its own. Stored stars never go down, so on one shared level
        // the 3 of the first case would hide the 2 and the 1 that follow.
        ++level;
    }
}

TEST_F(PlaySceneTest, NormalStarsFollowTheBarWithItsBonus) {
    // 4 cards: the first pair adds 5 s (35 in all); the bar is at elapsed / 34.5 when the last pair is found.
    const std::pair<double, int> cases[] = {{16.0, 3}, {18.0, 2}, {28.0, 1}};
    int level = 20;
    for (const auto& [seconds, stars] : cases) {
        SCOPED_TRACE(seconds);
        StartLevel(Zorluk::NORMAL, Kategori::PORTRE, level, Board(level, 4));
        SkipPreview();
        // The first pair is found before any time is run, so the bonus is in from the start and
        // the elapsed time at the win is practically the seconds run below.
        FindOnePair();
        EXPECT_EQ(Ui().GetToplamKazanilanSure(), 35.0f);
        Run(seconds, 0.0625);
        FindOnePair();
        Frame();
        ASSERT_NE(Result(), nullptr);
        EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::NORMAL, Kategori::PORTRE, level), stars);
        ++level;
    }
}

TEST_F(PlaySceneTest, RecordsStoreTheBestTimeAndMarkOnlyABetterOne) {
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 6, Board(6, 2));
    WinAfter(3.0);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 6), 3);
    EXPECT_FALSE(Result()->txtRekor->GetObject().ActiveSelf()) << "a first win shows no mark";

    // A reload keeps the store, so the 3 s of the first win are the record to beat.
    Retry();
    WinAfter(2.0);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 6), 2);
    EXPECT_TRUE(Result()->txtRekor->GetObject().ActiveSelf());
    EXPECT_EQ(Result()->txtRekor->text, YAZI::Rekor());

    // Slower than the stored 2 s: the record stays and the mark is hidden again.
    Retry();
    WinAfter(4.0);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 6), 2);
    EXPECT_FALSE(Result()->txtRekor->GetObject().ActiveSelf());

    // 19.6 s against a stored 20: marked, though 20 (its rounding) is not stored again.
    store->SetInt("RekorSure-KOLAYHAYVAN6", 20);
    Retry();
    // The mark compares the exact time with the stored whole number, and 19.6 is below 20. The
    // store compares the rounded time, and 20 is no better than 20.
    WinAfter(19.6);
    EXPECT_NEAR(Ui().GetGecenSure(), 19.6f, 0.01f);
    EXPECT_TRUE(Result()->txtRekor->GetObject().ActiveSelf());
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 6), 20);
}

TEST_F(PlaySceneTest, FewerStarsThanStoredKeepTheStoredStarsButShowTheirOwn) {
    // Written before the level is started, as the result of an earlier and better win.
    store->SetInt("RekorYildiz-KOLAYCICEK7", 3);
    StartLevel(Zorluk::KOLAY, Kategori::CICEK, 7, Board(7, 12, 3));
    // 40 s is over the 33.75 s limit for 12 cards, so this win is worth one star. The dialog shows
    // what was just earned while the store keeps the best.
    WinAfter(40.0);
    EXPECT_EQ(Result()->myAnim->GetInteger(CanvasSonucEkrani::YILDIZ), 1);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::CICEK, 7), 3);
}

TEST_F(PlaySceneTest, WinningUnlocksTheNextLevelAndNeverLocksOne) {
    StartLevel(Zorluk::NORMAL, Kategori::MANZARA, 5, Board(5, 2));
    WinAfter(1.0);
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::NORMAL, Kategori::MANZARA), 6);
    // Winning level 3 would open level 4, which is less than the 6 already reached. The stored
    // number must not go back.
    StartLevel(Zorluk::NORMAL, Kategori::MANZARA, 3, Board(3, 2));
    WinAfter(1.0);
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::NORMAL, Kategori::MANZARA), 6);
    // Progress is counted separately per difficulty: the wins on normal leave easy at its first
    // level.
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::KOLAY, Kategori::MANZARA), 1);
}

TEST_F(PlaySceneTest, APaintingIsAwardedOnceAfterTheResultsStarsHaveComeIn) {
    // Guards the premise: if level 4 no longer awarded a painting, the rest of the test would fail
    // for a misleading reason.
    ASSERT_TRUE(KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::HAYVAN, 4));
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 4, Board(4, 2));
    WinAfter(1.0);
    // The find is stored with the win, well before the dialog that announces it opens.
    EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonBulunduMu(Kategori::HAYVAN, Zorluk::KOLAY, 4));
    const int stars = KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 4);
    ASSERT_EQ(stars, 3) << "a quick easy win";
    // The third star sounds at 1.9 s and pops in for 0.35 s; the painting stands off until then.
    const double opens = CanvasSonucEkrani::YildizlarBitti(stars) + CanvasKoleksiyonBulundu::SONUCTAN_SONRA;
    EXPECT_NEAR(opens, 2.65, 1e-6);
    EXPECT_EQ(Painting(), nullptr);
    // Stops about a tenth of a second short of the opening. The next run of 0.15 s crosses it,
    // which brackets the moment from both sides.
    Run(opens - 0.1);
    EXPECT_EQ(Painting(), nullptr);
    EXPECT_EQ(EffectCount(7), stars) << "every star has sounded while the result stands alone";
    Run(0.15);
    ASSERT_NE(Painting(), nullptr);
    Frame();
    EXPECT_EQ(EffectCount(6), 1);
    EXPECT_EQ(Painting()->txtHeader->text, YAZI::SERGIICINTABLOBULUNDU());
    ASSERT_NE(Painting()->imgResim->picture, nullptr);
    // The large picture is shown, from the folder of its category.
    EXPECT_EQ(Painting()->imgResim->picture->Path(), "img/ResimlerBuyuk/Hayvan/hayvan04") << "picture 3 of the box";
    // Its own close button leaves the result dialog in use.
    Painting()->btnKapat->Click();
    Frame();
    EXPECT_EQ(Painting(), nullptr);
    EXPECT_TRUE(Result()->btnTekrar->IsInteractable());

    // The second win comes from the same level in the same store. Four seconds are well past the
    // 2.65 s at which a painting would open, and the count of effect 6 stays at the one from
    // before.
    Retry();
    WinAfter(1.0);
    Run(4.0);
    EXPECT_EQ(Painting(), nullptr);
    EXPECT_EQ(EffectCount(6), 1);
}

TEST_F(PlaySceneTest, TheMixedCategoryDealsFromAMixedBoxAndAwardsNothing) {
    StartLevel(Zorluk::KOLAY, Kategori::KARISIK, 4, Board(4, 42, 6, 0.62f));
    const std::vector<Kart*> cards = Cards();
    ASSERT_EQ(cards.size(), 42u);
    std::set<std::string> boxes;
    for (const Kart* k : cards) {
        std::string prefix = k->GetKartAdi();
        // Takes off the two-digit picture number and leaves the name of the box: "hayvan04"
        // becomes "hayvan".
        prefix.erase(prefix.size() - 2);
        boxes.insert(prefix);
    }
    EXPECT_GE(boxes.size(), 3u) << "21 pictures out of five boxes' sixty";
    WinAfter(1.0);
    Run(2.0);
    EXPECT_EQ(Painting(), nullptr);
}

// ---------------------------------------------------------------- pause

TEST_F(PlaySceneTest, PauseAndResumeLeaveTheClockAndTheBoardExactlyAsTheyWere) {
    StartLevel(Zorluk::NORMAL, Kategori::HAYVAN, 9, Board(9, 12, 3));
    SkipPreview();
    Run(3.0);
    auto [a, b] = UnequalPair();
    Open(*a);
    Open(*b);
    // The unequal pair has used up about 0.4 s of its second when the game is paused, so it still
    // has some play time to wait for afterwards.
    Run(0.4);
    engine::Object* pauseButton = Find("btnPause");
    ASSERT_NE(pauseButton, nullptr);
    Tap(*pauseButton);
    ASSERT_NE(Pause(), nullptr);
    EXPECT_TRUE(Gm().oyunDuraklatildi);
    EXPECT_EQ(EffectCount(4), 1);
    // Read after the tap, because the frames stepped until the pause took hold still count as
    // play.
    const float sure = Ui().GetZaman();
    const float gecen = Ui().GetGecenSure();
    // The world goes on for 20 s, as the dialog needs it to, while the game's clocks and the
    // waiting pair must stand still.
    Run(20.0, 0.1);
    EXPECT_EQ(Ui().GetZaman(), sure);
    EXPECT_EQ(Ui().GetGecenSure(), gecen);
    EXPECT_FALSE(a->IsKapali() || b->IsKapali()) << "the open pair waits for play time";
    for (Kart* k : Cards()) EXPECT_FALSE(Reachable(*k));

    Pause()->btnDevam->Click();
    // Effect 4 sounds on pausing and again on resuming.
    EXPECT_EQ(EffectCount(4), 2);
    while (Gm().oyunDuraklatildi && world->Time() < 100.0) Frame();
    // The pause lasts until the dialog has closed, so its closing animation costs the player no
    // time either.
    EXPECT_EQ(Ui().GetZaman(), sure);
    EXPECT_EQ(Ui().GetGecenSure(), gecen);
    Frame();
    EXPECT_EQ(Pause(), nullptr);
    EXPECT_LT(Ui().GetZaman(), sure) << "and runs on";
    // About 0.57 s of the pair's second were left at the pause. Had the pair's timer restarted on
    // resuming, 0.7 s would not be enough.
    Run(0.7);
    EXPECT_TRUE(a->IsKapali() && b->IsKapali());
}

TEST_F(PlaySceneTest, AChoiceDuringThePauseDialogsClosingIsNotTakenTwice) {
    StartLevel(Zorluk::NORMAL, Kategori::HAYVAN, 9, Board(9, 12, 3));
    SkipPreview();
    // Pauses through the method itself, without a tap; how the pause button gets there is covered
    // by the test above.
    Gm().Duraklat();
    Frame();
    CanvasPause* pause = Pause();
    ASSERT_NE(pause, nullptr);
    pause->btnDevam->Click();
    Frame();
    // Checked in addition to the tap below, since a tap could also miss merely because the dialog
    // has already moved.
    EXPECT_FALSE(pause->btnTekrar->IsInteractable());
    Tap(pause->btnTekrar->GetObject());
    Kart* k = Cards()[0];
    Tap(k->GetObject());
    EXPECT_TRUE(k->IsKapali()) << "the board stays covered while the dialog closes";
    // Long enough for the dialog to close. Had the late tap been taken, a scene load would be
    // pending or effect 5 would have sounded by now.
    Run(1.0);
    EXPECT_FALSE(Gm().oyunDuraklatildi);
    EXPECT_FALSE(world->SceneLoadPending());
    EXPECT_EQ(EffectCount(5), 0);
    Tap(k->GetObject());
    EXPECT_FALSE(k->IsKapali()) << "and is reachable again";
}

TEST_F(PlaySceneTest, LosingTheFocusDuringPlayPausesAsThePauseButtonDoes) {
    StartLevel(Zorluk::NORMAL, Kategori::HAYVAN, 9, Board(9, 12, 3));
    world->SetFocus(false);
    Frame();
    EXPECT_FALSE(Gm().oyunDuraklatildi) << "not during the preview";
    // The focus has to come back first, so that taking it away after the preview is a change
    // again.
    world->SetFocus(true);
    SkipPreview();
    world->SetFocus(false);
    // Checked without stepping a frame: the pause acts inside the loss of focus, so it does not
    // depend on a further frame being run.
    EXPECT_TRUE(Gm().oyunDuraklatildi);
    EXPECT_FALSE(Ui().zamanCalisiyor);
    EXPECT_EQ(EffectCount(4), 1);
    Frame();
    ASSERT_NE(Pause(), nullptr);
    world->SetFocus(true);
    // Losing the focus again while already paused must not stack a second dialog on the first.
    world->SetFocus(false);
    EXPECT_EQ(world->FindObjectsOfType<CanvasPause>().size(), 1u) << "one pause dialog";
    // Resumed while still away: the game pauses again.
    Pause()->btnDevam->Click();
    // Covers the closing of the dialog and the new pause that follows, because the focus is still
    // away when play would go on.
    Run(1.0);
    EXPECT_TRUE(Gm().oyunDuraklatildi);
    EXPECT_EQ(world->FindObjectsOfType<CanvasPause>().size(), 1u);
}

TEST_F(PlaySceneTest, RetryFromThePauseDialogDealsANewBoard) {
    StartLevel(Zorluk::KOLAY, Kategori::PORTRE, 11, Board(11, 12, 3));
    // The names are copied now, since the retry destroys these cards.
    const std::vector<std::string> first = Names(Cards());
    SkipPreview();
    Gm().Duraklat();
    Frame();
    Pause()->btnTekrar->Click();
    // Enough for the choice to be carried out and the new board to be dealt, yet far shorter than
    // the 4.5 s preview, so oyunBasladi is still false.
    Run(1.0);
    EXPECT_EQ(EffectCount(5), 1);
    EXPECT_EQ(world->ActiveSceneIndex(), 11);
    EXPECT_FALSE(Gm().oyunBasladi) << "a fresh preview";
    EXPECT_NE(Names(Cards()), first);
}

TEST_F(PlaySceneTest, MenuFromThePauseDialogClosesTheCurtainAndLoadsTheLevelSelectOfTheDifficulty) {
    StartLevel(Zorluk::NORMAL, Kategori::PORTRE, 11, Board(11, 12, 3));
    SkipPreview();
    Gm().Duraklat();
    Frame();
    Pause()->btnMenu->Click();
    CanvasGecis* curtain = world->FindObjectOfType<CanvasGecis>();
    ASSERT_NE(curtain, nullptr);
    // The curtain is driven by this flag: false sends it closed, and the next scene is loaded once
    // it has had its time.
    EXPECT_FALSE(curtain->GetObject().GetComponent<engine::Animator>()->GetBool(CanvasGecis::GIRIS));
    // Brackets the load: after 0.9 s the level is still running, after 1.1 s the menu has taken
    // its place. Loading earlier would show the change behind a curtain that is still moving.
    Run(0.9);
    EXPECT_EQ(world->ActiveSceneName(), "Oyun11");
    Run(0.2);
    EXPECT_EQ(world->ActiveSceneName(), "MenuNormal");
}

// ---------------------------------------------------------------- result dialog

TEST_F(PlaySceneTest, TheNextButtonLoadsTheNextLevelOrTheLevelSelectAfterTheCategorysLast) {
    // Below the category's last level, the button moves on by one build index.
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 5, Board(5, 2));
    WinAfter(1.0);
    Result()->btnSonraki->Click();
    EXPECT_EQ(EffectCount(5), 1);
    Run(0.6);
    EXPECT_EQ(world->ActiveSceneIndex(), 6);

    // Level 16 is the last for animals and level 20 the last for landscapes. There the button
    // leads to the level select of the difficulty being played, although the table itself goes on
    // to 59.
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 16, Board(16, 2));
    WinAfter(1.0);
    Result()->btnSonraki->Click();
    Run(0.6);
    EXPECT_EQ(world->ActiveSceneName(), "MenuKolay");

    StartLevel(Zorluk::ZOR, Kategori::MANZARA, 20, Board(20, 2));
    WinAfter(1.0);
    Result()->btnSonraki->Click();
    Run(0.6);
    EXPECT_EQ(world->ActiveSceneName(), "MenuZor");
}

TEST_F(PlaySceneTest, ResultRetryAndMenu) {
    StartLevel(Zorluk::ZOR, Kategori::HAYVAN, 2, Board(2, 2));
    WinAfter(1.0);
    Result()->btnTekrar->Click();
    Run(0.6);
    EXPECT_EQ(world->ActiveSceneIndex(), 2);
    EXPECT_FALSE(Gm().oyunBasladi);
    // The retry brought a fresh preview, which WinAfter skips before it plays.
    WinAfter(1.0);
    Result()->btnMenu->Click();
    // The menu goes through the closing curtain, with the same time as from the pause dialog. The
    // retry above needs no curtain and is done within 0.6 s.
    Run(0.9);
    EXPECT_EQ(world->ActiveSceneIndex(), 2);
    Run(0.2);
    EXPECT_EQ(world->ActiveSceneName(), "MenuZor");
}

// Opens the result dialog directly with chosen values, on a level that is not played, so that
// times, stars and records can be tested without earning them.
class ResultDialogTest : public PlaySceneTest {
protected:
    void SetUp() override {
        StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 5, Board(5, 12, 3));
        // Drops the sounds of the start, so that Effects() lists those of the dialog alone.
        device.ClearHistory();
    }
    CanvasSonucEkrani* OpenResult(bool won, float seconds, int stars, bool record) {
        engine::Object* obj = world->Instantiate(*GetGameObj::Hangi(PrefabsUyariKutulari::CanvasSonucEkrani),
                                                 engine::Vec3{0.0f, 0.0f, 0.0f});
        auto* dialog = obj->GetComponent<CanvasSonucEkrani>();
        dialog->SetSonucEkrani(won, seconds, stars, record);
        // Taken from the audio device's clock, the same one that stamps the history, so that
        // StarSounds can subtract it.
        opened = device.Now();
        return dialog;
    }
    // Device times (from the filling) of every effect 7.
    std::vector<double> StarSounds() const {
        std::vector<double> at;
        for (const auto& p : device.History()) {
            if (p.clip == SesKutusu::GetLinkEfekt(7)) at.push_back(p.at - opened);
        }
        return at;
    }
    double opened = 0.0;
};

TEST_F(ResultDialogTest, AWinShowsItsStarsOneByOneWithTheirSounds) {
    CanvasSonucEkrani* dialog = OpenResult(true, 75.5f, 2, true);
    // Compared before any frame is stepped: the opening sound comes with the filling of the
    // dialog.
    EXPECT_EQ(Effects(), std::vector<int>{3});
    EXPECT_TRUE(dialog->btnSonraki->IsInteractable());
    EXPECT_EQ(dialog->myAnim->GetInteger(CanvasSonucEkrani::YILDIZ), 2);
    EXPECT_EQ(dialog->txtHeader->text, YAZI::BOLUMTAMAMLANDI());
    EXPECT_TRUE(dialog->txtRekor->GetObject().ActiveSelf());
    EXPECT_EQ(dialog->txtSure->text, YAZI::SUREii());
    // 75.5 s lies halfway and goes to the even neighbour 76, which is 1 minute and 16 seconds.
    EXPECT_EQ(dialog->txtRekorSure->text, "01:16");
    EXPECT_EQ(dialog->txtBolum->text, "5");
    // Ends just before the first star at 0.9 s. The fine step of 0.01 keeps the times below within
    // their slack of 0.025 s.
    Run(0.8, 0.01);
    EXPECT_TRUE(StarSounds().empty());
    engine::Object* third = Find("Yildiz3");
    ASSERT_NE(third, nullptr);
    Run(2.0, 0.01);
    const std::vector<double> at = StarSounds();
    ASSERT_EQ(at.size(), 2u);
    // The stars come half a second apart, at 0.9 and 1.4 s. The run goes on past 1.9 s, when a
    // third would sound, so two entries mean that it really stays out.
    EXPECT_NEAR(at[0], 0.9, 0.025);
    EXPECT_NEAR(at[1], 1.4, 0.025);
    EXPECT_FLOAT_EQ(Find("Yildiz1")->FindChild("Dolu")->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(Find("Yildiz2")->FindChild("Dolu")->localScale.x, 1.0f);
    // The filling of a star that was not earned keeps scale 0, so its empty outline is what
    // remains visible.
    EXPECT_FLOAT_EQ(third->FindChild("Dolu")->localScale.x, 0.0f);
}

TEST_F(ResultDialogTest, ALossShowsNoStarsAndNoNextLevel) {
    CanvasSonucEkrani* dialog = OpenResult(false, 29.5f, 0, false);
    EXPECT_EQ(Effects(), std::vector<int>{2});
    EXPECT_FALSE(dialog->btnSonraki->IsInteractable());
    EXPECT_EQ(dialog->myAnim->GetInteger(CanvasSonucEkrani::YILDIZ), 0);
    EXPECT_EQ(dialog->txtHeader->text, YAZI::TEKRARDENE());
    EXPECT_FALSE(dialog->txtRekor->GetObject().ActiveSelf());
    // 29.5 s, the usual time of a loss on normal, goes to the even 30.
    EXPECT_EQ(dialog->txtRekorSure->text, "00:30");
    Run(3.0);
    EXPECT_TRUE(StarSounds().empty());
}

// The word "Time:" comes first in reading order: at the left, and at the right in Arabic, where
// the screen runs mirrored and the time is written in Arabic-Indic digits.
TEST_F(ResultDialogTest, TheTimeLineFollowsTheReadingDirection) {
    KayitOyun::SetHangiDil(Diller::arp);
    // Choosing the language does not turn the layout by itself. The world's direction is set here,
    // before the dialog is created.
    DoThis::YonuAyarla(*world);
    CanvasSonucEkrani* arabic = OpenResult(true, 74.5f, 1, false);
    engine::Label time, label;
    // These are the digits of 01:14, since 74.5 goes to the even 74.
    time.text = "\u0660\u0661:\u0661\u0664";
    label.text = YAZI::SUREii();
    // Sends the expected texts through the same preparation as the dialog's, because Arabic text
    // is changed for display and the raw strings would not compare equal.
    DoThis::TextleriDuzenle(nullptr, 25, {&time, &label});
    EXPECT_EQ(arabic->txtSure->text, label.text);
    EXPECT_EQ(arabic->txtRekorSure->text, time.text);
    EXPECT_GT(world->CanvasRect(arabic->txtSure->GetObject()).x, world->CanvasRect(arabic->txtRekorSure->GetObject()).x);
    // Taken away before the second dialog opens, and the language and direction are set back, so
    // the English one starts from the usual state.
    arabic->GetObject().Remove();
    KayitOyun::SetHangiDil(Diller::en);
    DoThis::YonuAyarla(*world);
    CanvasSonucEkrani* english = OpenResult(true, 0.0f, 1, false);
    EXPECT_EQ(english->txtSure->text, YAZI::SUREii());
    // A time of 0 counts as no time and is shown as dashes, not as 00:00.
    EXPECT_EQ(english->txtRekorSure->text, "--:--");
    EXPECT_LT(world->CanvasRect(english->txtSure->GetObject()).x, world->CanvasRect(english->txtRekorSure->GetObject()).x);
}

// ---------------------------------------------------------------- looks that follow the difficulty

TEST_F(PlaySceneTest, BackdropsFollowTheStoredDifficulty) {
    const std::pair<Zorluk, std::string> cases[] = {{Zorluk::KOLAY, "E"}, {Zorluk::NORMAL, "N"}, {Zorluk::ZOR, "H"}};
    for (const auto& [zorluk, letter] : cases) {
        StartLevel(zorluk, Kategori::HAYVAN, 12, Board(12, 24, 4, 0.7f));
        engine::Object* backdrop = Find("TabloArkasi");
        ASSERT_NE(backdrop, nullptr);
        // The name is made of the difficulty's letter and the size code of the authored backdrop,
        // which Board sets to '8': easy gives "E8".
        EXPECT_EQ(backdrop->GetComponent<engine::Image>()->PictureName(), letter + "8");
        EXPECT_EQ(backdrop->size, (engine::Vec2{800.0f, 1500.0f})) << "the size of the authored backdrop (code 8)";
        int backgrounds = 0;
        for (const char* name : {"ArkaPlanE", "ArkaPlanN", "ArkaPlanH"}) backgrounds += Find(name) ? 1 : 0;
        // Of the three authored backgrounds, the one for the difficulty is left and the other two
        // are gone.
        EXPECT_EQ(backgrounds, 1);
        EXPECT_NE(Find("ArkaPlan" + letter), nullptr);
    }
}

TEST_F(PlaySceneTest, CardsShowTheClosedFaceOfTheDifficultyAndTheFrameOfTheRememberedPage) {
    struct Case {
        Zorluk zorluk;
        int page;
        const char* face;
        const char* frame;
    };
    // The face follows the difficulty and the frame follows the page. Pages out of range are
    // pulled to the nearest end: 5 and 999999 read as 4, and -3 and 0 as 1.
    const Case cases[] = {{Zorluk::KOLAY, 0, "kapali1", "cerceve1"},
                          {Zorluk::NORMAL, 2, "kapali2", "cerceve2"},
                          {Zorluk::ZOR, 4, "kapali3", "cerceve4"},
                          // Flowers have four pages: a stored page beyond them reads as the last.
                          {Zorluk::ZOR, 5, "kapali3", "cerceve4"},
                          {Zorluk::ZOR, 999999, "kapali3", "cerceve4"},
                          {Zorluk::KOLAY, -3, "kapali1", "cerceve1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Identifier(c.zorluk)) + " page " + std::to_string(c.page));
        // Stored before the level starts, because the cards take their looks while the scene is
        // set up. The page is kept per difficulty and category, so both must match the level
        // started below.
        KayitOyun::SetMenuKacinciSayfadaKalidi(c.page, c.zorluk, Kategori::CICEK);
        StartLevel(c.zorluk, Kategori::CICEK, 3, Board(3, 4));
        for (const Kart* k : Cards()) {
            EXPECT_EQ(k->imgCerceveKapali->PictureName(), c.face);
            EXPECT_EQ(k->imgCerceve->PictureName(), c.frame);
        }
    }
}

}  // namespace

namespace {

TEST_F(PlaySceneTest, ALevelWithoutARowPlaysASmallBoardAndSaysSo) {
    // Has to exist before the scene is loaded, since the message is written during the load and
    // the first frame.
    engine::LogCapture log;
    // 70 lies beyond the table's last level 59. The scene is registered by hand because it must go
    // through BuildLevelScene without a board being supplied.
    world->RegisterScene(70, "Oyun70", [](engine::World& w) { BuildLevelScene(w, 70); });
    ASSERT_TRUE(world->LoadSceneNow(70));
    Frame();
    EXPECT_TRUE(log.Contains("Level 70 has no row in the level table")) << log.Lines().size() << " lines";
    // Falls back to two pairs, so that the scene still runs and can be finished.
    EXPECT_EQ(Cards().size(), 4u);
}

TEST_F(PlaySceneTest, ABackdropWithoutASizeCodeStaysAsAuthoredAndSaysSo) {
    engine::LogCapture log;
    // A scene of just the backdrop and its component, which is enough to run the choice of the
    // picture without a game around it.
    world->RegisterScene(71, "Backdrop", [](engine::World& w) {
        engine::Object* arka = w.CreateObject("TabloArkasi");
        arka->AddComponent<engine::Image>()->picture = w.GetResources().LoadPicture("img/UI/panel");
        w.CreateObject("OyunEkrani")->AddComponent<CanvasOyunEkrani>()->_transform = arka;
    });
    ASSERT_TRUE(world->LoadSceneNow(71));
    Frame();
    // "panel" has the character "a" second: no backdrop picture "Ea" exists, so the picture stays.
    EXPECT_EQ(Find("TabloArkasi")->GetComponent<engine::Image>()->PictureName(), "panel");
    // "E" stands for easy, the difficulty in force when none has been stored. The log names the
    // path that was tried.
    EXPECT_TRUE(log.Contains("img/_OYUN/TabloArkasi/Ea")) << log.Lines().size() << " lines";
    // An image without a picture has no name to read a code from. This must end in its own message
    // and not in the search for a file.
    world->RegisterScene(72, "NoPicture", [](engine::World& w) {
        engine::Object* arka = w.CreateObject("TabloArkasi");
        arka->AddComponent<engine::Image>();
        w.CreateObject("OyunEkrani")->AddComponent<CanvasOyunEkrani>()->_transform = arka;
    });
    ASSERT_TRUE(world->LoadSceneNow(72));
    Frame();
    EXPECT_TRUE(log.Contains("carries no size code")) << log.Lines().size() << " lines";
}

}  // namespace
