// The gallery screen through stepped frames: the start room, found and closed frames from the
// stored finds, room changes and the remembered room, opening a painting, and the way back.
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "exhibition/resim_kutusu_sergi.h"
#include "sergi_fixture.h"
#include "shell/canvas_gecis.h"
#include "shell/muzik_kutusu.h"

namespace sergitest {
namespace {

// Drives the exhibition scene frame by frame and checks what the gallery shows, stores and plays.
// Finds and the remembered room go into the store first, then Ac loads the scene and steps it for
// half a second. Input arrives as taps at the centre of an object, as the back key or as direct
// calls on the gallery, and delays are checked by how far the world has been stepped. Efekt counts
// sounds from the start of a test, so expected numbers add up over taps and scene loads.
const char* SEKMELER[] = {"btnHayvan", "btnPortre", "btnManzara", "btnNaturmort", "btnCicek"};

class GaleriTest : public SergiTest {
protected:
    // Only the named tab is unpressable.
    void SadeceSecili(const std::string& secili) const {
        // Walks over all five tabs, so a former choice left unpressable fails as surely as a new
        // one left pressable. The comparison with secili is by text, because one side is a
        // std::string.
        for (const char* ad : SEKMELER) {
            SCOPED_TRACE(ad);
            EXPECT_EQ(Buton(ad)->IsInteractable(), secili != ad);
        }
    }
};

TEST_F(GaleriTest, FreshInstallOpensTheAnimalsRoomSilentlyWithEveryFrameClosed) {
    Ac();
    EXPECT_EQ(Galeri()->GetGosterilenKategori(), Kategori::HAYVAN);
    SadeceSecili("btnHayvan");
    EXPECT_EQ(Efekt(1), 0) << "the start page plays no category sound";
    EXPECT_EQ(store->GetInt(KayitUI::SERGI), 0) << "the start room is remembered too";
    // The animals room is stored as 0, which alone might be taken for a value never written. The
    // key's presence shows that opening the room did write it.
    EXPECT_TRUE(store->HasKey(KayitUI::SERGI));

    const std::vector<Cerceve*> cerceveler = Cerceveler();
    // An assertion rather than an expectation, because the loop pairs index i with slot i + 1 and
    // relies on the count.
    ASSERT_EQ(cerceveler.size(), 9u);
    for (size_t i = 0; i < cerceveler.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cerceveler[i]->GetNumResim(), static_cast<int>(i) + 1);
        EXPECT_TRUE(cerceveler[i]->imgKapali->GetObject().ActiveSelf());
        // The closed picture of the animals room is number 3; the frame picture lies under it.
        EXPECT_EQ(cerceveler[i]->imgKapali->picture->Path(), "img/_SERGI/Kapali/3");
        EXPECT_EQ(cerceveler[i]->imgResim->picture->Path(), GetLinkSergiCerceve(Kategori::HAYVAN, static_cast<int>(i) + 1));
    }
    EXPECT_EQ(Nesne("Cerceveler")->GetComponent<engine::GridLayout>()->paddingTop, 0.0f) << "1080 x 1920 has no inset";
}

TEST_F(GaleriTest, StoredFindsOpenExactlyTheirSlots) {
    // Slot 1 of the animals room is level 4 on easy, slot 5 level 1 on normal, slot 9 level 14 on hard.
    Bul(Kategori::HAYVAN, 1);
    // Bul turns a slot into the difficulty and level that award it, so the find goes in by
    // category, difficulty and level and the gallery has to map it back to the slot.
    Bul(Kategori::HAYVAN, 5);
    Bul(Kategori::HAYVAN, 9);
    // The same level numbers found at other difficulties or in another category open nothing here.
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::HAYVAN, Zorluk::NORMAL, 4);
    // These direct calls bypass Bul's mapping, which would pick the matching difficulty itself.
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::HAYVAN, Zorluk::KOLAY, 13);
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::PORTRE, Zorluk::NORMAL, 2);
    Ac();

    const std::vector<Cerceve*> cerceveler = Cerceveler();
    ASSERT_EQ(cerceveler.size(), 9u);
    for (size_t i = 0; i < cerceveler.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        SCOPED_TRACE(slot);
        const bool bulundu = slot == 1 || slot == 5 || slot == 9;
        EXPECT_EQ(cerceveler[i]->imgKapali->GetObject().ActiveSelf(), !bulundu);
        EXPECT_EQ(cerceveler[i]->imgResim->picture->Path(), GetLinkSergiCerceve(Kategori::HAYVAN, slot));
        EXPECT_TRUE(cerceveler[i]->btnCerceve->IsInteractable());
    }
    // Six finds are stored by now, but just three belong to slots of this room, so the label must
    // count open slots and not stored records.
    EXPECT_EQ(Galeri()->txtOda->text, YAZI::Hayvan() + "   3 / 9");
}

TEST_F(GaleriTest, TheRememberedRoomOpensAndOutOfRangeValuesOpenTheFlowers) {
    struct Durum {
        int kayit;
        Kategori oda;
        const char* sekme;
        size_t cerceve;
        const char* kapali;
    };
    // The stored value is the category's number, while the closed picture follows the room's own
    // numbering. For example, a stored 1 opens the portraits, whose closed picture is 2.
    const Durum durumlar[] = {
        {0, Kategori::HAYVAN, "btnHayvan", 9, "img/_SERGI/Kapali/3"},
        {1, Kategori::PORTRE, "btnPortre", 12, "img/_SERGI/Kapali/2"},
        {2, Kategori::MANZARA, "btnManzara", 9, "img/_SERGI/Kapali/1"},
        {4, Kategori::NATURMORT, "btnNaturmort", 9, "img/_SERGI/Kapali/4"},
        {5, Kategori::CICEK, "btnCicek", 12, "img/_SERGI/Kapali/0"},
        {3, Kategori::CICEK, "btnCicek", 12, "img/_SERGI/Kapali/0"},    // the mixed category has no room
        {99, Kategori::CICEK, "btnCicek", 12, "img/_SERGI/Kapali/0"},
        {-7, Kategori::CICEK, "btnCicek", 12, "img/_SERGI/Kapali/0"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kayit);
        // Written anew before each load, since opening a room stores a value under this same key.
        store->SetInt(KayitUI::SERGI, d.kayit);
        Ac();
        EXPECT_EQ(Galeri()->GetGosterilenKategori(), d.oda);
        SadeceSecili(d.sekme);
        const std::vector<Cerceve*> cerceveler = Cerceveler();
        ASSERT_EQ(cerceveler.size(), d.cerceve);
        EXPECT_EQ(cerceveler.front()->imgKapali->picture->Path(), d.kapali);
        EXPECT_EQ(cerceveler.front()->imgResim->picture->Path(), GetLinkSergiCerceve(d.oda, 1));
        EXPECT_EQ(cerceveler.back()->GetNumResim(), static_cast<int>(d.cerceve));
        // The count runs on through all rounds, so 0 here means that no load so far has played the
        // category sound.
        EXPECT_EQ(Efekt(1), 0);
    }
}

TEST_F(GaleriTest, ATabReplacesTheFramesAndTheRoomIsRememberedForTheNextVisit) {
    Bul(Kategori::PORTRE, 12);  // level 59 on hard
    Ac();
    ASSERT_EQ(Cerceveler().size(), 9u);

    Dokun(Merkez(*Nesne("btnPortre")));
    EXPECT_EQ(Efekt(1), 1);
    SadeceSecili("btnPortre");
    EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), Kategori::PORTRE);
    const std::vector<Cerceve*> cerceveler = Cerceveler();
    ASSERT_EQ(cerceveler.size(), 12u) << "the animals' frames are gone, the portraits' hang";
    // Index 11 is slot 12, the one found above; its neighbour, slot 11, has to stay closed.
    EXPECT_FALSE(cerceveler[11]->imgKapali->GetObject().ActiveSelf());
    EXPECT_TRUE(cerceveler[10]->imgKapali->GetObject().ActiveSelf());

    // Pressing the chosen tab again does nothing: it is unpressable.
    Dokun(Merkez(*Nesne("btnPortre")));
    EXPECT_EQ(Efekt(1), 1);

    Dokun(Merkez(*Nesne("btnNaturmort")));
    EXPECT_EQ(Cerceveler().size(), 9u);
    EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), Kategori::NATURMORT);

    // Back in the gallery later, the still lifes open, without the category sound.
    world->LoadScene(ANA_SAHNESI);
    // Gives the requested scene change some frames to happen before Ac loads the gallery again.
    Kareler(0.1);
    Ac();
    EXPECT_EQ(Galeri()->GetGosterilenKategori(), Kategori::NATURMORT);
    SadeceSecili("btnNaturmort");
    // The two are the taps on portraits and still lifes; the return visit adds none.
    EXPECT_EQ(Efekt(1), 2);
}

TEST_F(GaleriTest, AClosedFrameSoundsAndOpensNothing) {
    Ac();
    Dokun(Merkez(Cerceveler()[3]->GetObject()));
    EXPECT_EQ(Efekt(3), 1);
    // One second is long enough for a found painting to open, as the test of two quick taps shows,
    // so a viewer still closed here was never asked to open.
    Kareler(1.0);
    EXPECT_FALSE(Viewer()->IsAcik());
    EXPECT_EQ(Efekt(2), 0);
}

TEST_F(GaleriTest, AFoundPaintingOpensFullSizeAfterTheDelay) {
    Bul(Kategori::HAYVAN, 5);
    Ac();
    const float sure = Galeri()->sureGecisGosteri;
    // The checks below step to two frames before the end of the delay, which needs a delay longer
    // than that.
    ASSERT_GT(sure, 2.0f * KARE);

    // Press and release are stepped by hand so that the frame in which the tap lands, and the
    // delay begins, is known exactly.
    world->GetInput().PushDown(1, Merkez(Cerceveler()[4]->GetObject()));
    world->Step(KARE);
    world->GetInput().PushUp(1, Merkez(Cerceveler()[4]->GetObject()));
    world->Step(KARE);  // the tap lands here
    EXPECT_EQ(Efekt(2), 1);
    EXPECT_EQ(Efekt(3), 0);
    ASSERT_NE(Viewer()->myImg->picture, nullptr) << "the picture is loaded into the viewer at once";
    EXPECT_EQ(Viewer()->myImg->picture->Path(), "img/_SERGI/Gosteri/Hayvan/5");
    EXPECT_FALSE(Viewer()->IsAcik());

    Kareler(sure - 2.0 * KARE);
    EXPECT_FALSE(Viewer()->IsAcik()) << "not before sureGecisGosteri";
    // Together with the step above this makes the delay plus one frame. A delay of 24 frames would
    // be checked after 22 and again after 25.
    Kareler(3.0 * KARE);
    EXPECT_TRUE(Viewer()->IsAcik());
    EXPECT_FALSE(Nesne("CanvasTamBoyut")->GetComponent<engine::Animator>()->GetBool(CanvasTamBoyut::CIKIS));

    // The viewer's backdrop now takes the taps meant for the wall.
    Dokun(Merkez(Cerceveler()[0]->GetObject()));
    // Slot 1 was not found, so a tap that reached its frame would have played effect 3.
    EXPECT_EQ(Efekt(3), 0);
}

// One choice: a second painting tapped while the first one's viewer is on its way is ignored.
TEST_F(GaleriTest, TheFirstOfTwoQuickTapsIsThePaintingShown) {
    Bul(Kategori::HAYVAN, 2);
    Bul(Kategori::HAYVAN, 6);
    Ac();
    Galeri()->HandleSergiAc(2, Kategori::HAYVAN);
    // One frame lies between the two requests, well inside the opening delay, so the second meets
    // a choice already made.
    world->Step(KARE);
    Galeri()->HandleSergiAc(6, Kategori::HAYVAN);
    Kareler(1.0);
    EXPECT_TRUE(Viewer()->IsAcik());
    EXPECT_EQ(Viewer()->myImg->picture->Path(), "img/_SERGI/Gosteri/Hayvan/2");
    EXPECT_EQ(Efekt(2), 1);
}

TEST_F(GaleriTest, BackClosesTheCurtainFadesTheMusicAndLoadsTheMainMenuOneSecondLater) {
    Ac();
    CanvasGecis* perde = world->FindObjectOfType<CanvasGecis>();
    ASSERT_NE(perde, nullptr);
    engine::Animator* perdeAnim = perde->GetObject().GetComponent<engine::Animator>();
    EXPECT_TRUE(perdeAnim->GetBool(CanvasGecis::GIRIS)) << "the gallery opens the curtain when it starts";
    engine::AudioSource* muzik = world->FindObjectOfType<MuzikKutusu>()->GetObject().GetComponent<engine::AudioSource>();
    const float seviye = muzik->Volume();
    // The fade is proved by a lower volume later, which is possible only from a level above zero.
    ASSERT_GT(seviye, 0.0f);

    Dokun(Merkez(*Nesne("btnCikis")));
    EXPECT_FALSE(perdeAnim->GetBool(CanvasGecis::GIRIS));
    EXPECT_EQ(Efekt(0), 1);
    Kareler(0.5);
    EXPECT_LT(muzik->Volume(), seviye) << "the music fades";
    EXPECT_EQ(world->ActiveSceneName(), "Sergi");

    // A second press on the way out changes nothing.
    Galeri()->AnaMenuyeGit();
    EXPECT_EQ(Efekt(0), 1);
    // About 0.85 s after the tap the gallery must still be there, and at about 1.1 s the menu. Had
    // the second press restarted the one-second wait, the change would come only at about 1.5 s.
    Kareler(0.35);
    EXPECT_EQ(world->ActiveSceneName(), "Sergi");
    Kareler(0.25);
    EXPECT_EQ(world->ActiveSceneName(), "Ana");
    // The curtain is looked up again in the new scene. The fixture's main menu creates a single
    // plain object, so the curtain found here has outlived the gallery.
    EXPECT_FALSE(world->FindObjectOfType<CanvasGecis>()->GetObject().GetComponent<engine::Animator>()->GetBool(
        CanvasGecis::GIRIS))
        << "the curtain stays closed over the next scene";
}

TEST_F(GaleriTest, TheBackKeyClosesAnOpenPaintingFirstThenLeaves) {
    Bul(Kategori::HAYVAN, 1);
    Ac();
    Galeri()->HandleSergiAc(1, Kategori::HAYVAN);
    Kareler(0.6);
    ASSERT_TRUE(Viewer()->IsAcik());

    world->GetInput().PushBack();
    // The wait follows the viewer's own closing time, with a small margin for whole frames.
    Kareler(Viewer()->sureKapanma + 0.1);
    EXPECT_FALSE(Viewer()->IsAcik());
    EXPECT_EQ(Efekt(3), 1);
    // Effect 0 belongs to leaving, so its absence shows that the first press was used up by the
    // viewer.
    EXPECT_EQ(Efekt(0), 0);

    world->GetInput().PushBack();
    // Longer than the one second between leaving and the main menu.
    Kareler(1.2);
    EXPECT_EQ(Efekt(0), 1);
    EXPECT_EQ(world->ActiveSceneName(), "Ana");
}

TEST_F(GaleriTest, EveryRoomHoldsOneFramePicturePerSlotInOrder) {
    Ac();
    const std::pair<const char*, Kategori> odalar[] = {{"rkHayvanSergi", Kategori::HAYVAN},
                                                       {"rkPortreSergi", Kategori::PORTRE},
                                                       {"rkManzaraSergi", Kategori::MANZARA},
                                                       {"rkNaturmortSergi", Kategori::NATURMORT},
                                                       {"rkCicekSergi", Kategori::CICEK}};
    for (const auto& [ad, kategori] : odalar) {
        SCOPED_TRACE(ad);
        const ResimKutusuSergi* kutu = Nesne(ad)->GetComponent<ResimKutusuSergi>();
        ASSERT_NE(kutu, nullptr);
        ASSERT_EQ(kutu->GetSayiToplamCerceve(), KoleksiyonVarMi::GetSergiSlotSayisi(kategori));
        EXPECT_EQ(kutu->GetResimCerceve(1)->Path(), GetLinkSergiCerceve(kategori, 1));
        const int son = kutu->GetSayiToplamCerceve();
        EXPECT_EQ(kutu->GetResimCerceve(son)->Path(), GetLinkSergiCerceve(kategori, son));
        // Slots count from 1, so both neighbours of the valid range give null: 0 and 10 in a room
        // of nine, 0 and 13 in a room of twelve.
        EXPECT_EQ(kutu->GetResimCerceve(0), nullptr);
        EXPECT_EQ(kutu->GetResimCerceve(son + 1), nullptr);
    }
}

}  // namespace
}  // namespace sergitest
