// The back key on every screen takes the same path as the screen's own back, close or cancel
// button (same scene, dialogs, sounds and curtain afterwards), a second back during the change does
// nothing more; and a level whose play starts while the window is away pauses as the pause button
// does.
#include <functional>
#include <string>
#include <vector>

#include "core/koleksiyon.h"
#include "exhibition/canvas_tam_boyut.h"
#include "flow_fixture.h"
#include "game/canvas_ui.h"

namespace {

struct Durum {
    std::string sahne;
    std::vector<std::string> diyaloglar;
    std::vector<int> sesler;
    bool perdeAcik = true;
    bool duraklatildi = false;
    bool operator==(const Durum&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Durum& d) {
    out << d.sahne << " [";
    for (const auto& ad : d.diyaloglar) out << ad << " ";
    out << "] sounds [";
    for (int s : d.sesler) out << s << " ";
    return out << "] curtain " << (d.perdeAcik ? "open" : "closed") << (d.duraklatildi ? " paused" : "");
}

struct Vaka {
    const char* ad;
    std::function<void()> kur;
    const char* buton;  // the on-screen button the back key stands for
    // The first back starts a scene change or a closing, during which a second back does nothing.
    // (In a level the second back resumes from the pause dialog the first one opened, and over the
    // painting-found dialog it goes on to the result dialog below.)
    bool ikinciBosa = true;
};

enum class Nasil { Buton, Geri, IkiGeri };

}  // namespace

class GeriTusuTest : public OyunTest {
protected:
    Durum Simdi() const {
        Durum d;
        d.sahne = world->ActiveSceneName();
        d.diyaloglar = Diyaloglar();
        d.sesler = Effects();
        d.perdeAcik = PerdeAcik();
        if (GameManager* gm = Gm()) d.duraklatildi = gm->oyunDuraklatildi;
        return d;
    }

    Durum Calistir(const Vaka& vaka, Nasil nasil) {
        YeniDunya();
        vaka.kur();
        device.ClearHistory();
        if (nasil == Nasil::Buton) {
            engine::Object* o = world->FindObject(vaka.buton);
            EXPECT_NE(o, nullptr) << vaka.buton;
            if (o != nullptr) TapOn(*o);
        } else {
            world->GetInput().PushBack();
            world->Step(KARE);
            world->Step(KARE);  // as long as a tap takes
            if (nasil == Nasil::IkiGeri) {
                StepUntil(0.1);
                world->GetInput().PushBack();
                world->Step(KARE);
            }
        }
        Kareler(nasil == Nasil::IkiGeri ? 3.9 : 4.0, 0.05);
        return Simdi();
    }

    void AnaMenu() { Ac(SahneDegistirici::Ana); }
    void Ayarlar() { Ac(SahneDegistirici::Ayarlar); }
    void Uzerine(const std::function<void()>& ekran, const char* buton, double saniye = 1.0) {
        ekran();
        Tikla(buton);
        Kareler(saniye);
    }
    void Oyun() {
        KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
        Seviye(1);
    }
    // A won level whose painting is found: the painting dialog over the result dialog.
    void TabloBulundu() {
        int bolum = 1;
        while (!KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::MANZARA, bolum)) ++bolum;
        KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::MANZARA, bolum);
        Seviye(bolum);
        HepsiniBul();
        Kareler(3.0);  // the painting opens once the result's stars are in
        ASSERT_NE(Buton("btnKapat"), nullptr);
    }
    // A won level without a painting: the result dialog alone.
    void Sonuc() {
        int bolum = 1;
        while (KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::MANZARA, bolum)) ++bolum;
        KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::MANZARA, bolum);
        Seviye(bolum);
        HepsiniBul();
        Kareler(3.0);
        ASSERT_NE(Buton("btnMenu"), nullptr);
    }
    void Izleyici() {
        Ac(SahneDegistirici::Sergi, 2.0);
        CanvasTamBoyut* izleyici = world->FindObjectOfType<CanvasTamBoyut>(true);
        ASSERT_NE(izleyici, nullptr);
        izleyici->SetActive(true);
        Kareler(1.0);
    }
};

TEST_F(GeriTusuTest, BackTakesTheSamePathAsTheScreensOwnButtonAndASecondBackAddsNothing) {
    const std::vector<Vaka> vakalar = {
        {"settings", [this] { Ayarlar(); }, "btnAnaMenu"},
        {"about", [this] { Uzerine([this] { Ayarlar(); }, "btnHakkimizda"); }, "btnCikis"},
        {"erase dialog", [this] { Uzerine([this] { Ayarlar(); }, "btnSil"); }, "btnIptal"},
        {"quit dialog", [this] { Uzerine([this] { AnaMenu(); }, "btnCikis"); }, "btnIptal"},
        {"how to play", [this] { Uzerine([this] { AnaMenu(); }, "btnNasilOynanir"); }, "btnAnladim"},
        {"category chooser", [this] { Uzerine([this] { AnaMenu(); }, "btnPlay"); }, "btnGeri"},
        {"level select", [this] { Ac(SahneDegistirici::MenuNormal); }, "btnAnaMenu"},
        {"level", [this] { Oyun(); }, "btnPause", false},
        {"pause dialog", [this] { Uzerine([this] { Oyun(); }, "btnPause"); }, "btnDevam"},
        {"result dialog", [this] { Sonuc(); }, "btnMenu"},
        {"painting found", [this] { TabloBulundu(); }, "btnKapat", false},
        {"gallery", [this] { Ac(SahneDegistirici::Sergi, 2.0); }, "btnCikis"},
        {"viewer", [this] { Izleyici(); }, "btnKapat"},
    };
    for (const Vaka& vaka : vakalar) {
        SCOPED_TRACE(vaka.ad);
        const Durum buton = Calistir(vaka, Nasil::Buton);
        ASSERT_FALSE(HasFatalFailure());
        const Durum geri = Calistir(vaka, Nasil::Geri);
        const Durum ikiGeri = Calistir(vaka, Nasil::IkiGeri);
        EXPECT_FALSE(buton.sesler.empty()) << "the button did something";
        EXPECT_EQ(geri, buton);
        if (vaka.ikinciBosa) {
            EXPECT_EQ(ikiGeri, buton);
        }
        EXPECT_TRUE(geri.perdeAcik);
    }
}

// The back key on the main menu goes to the dialog on top of it, else opens the quit dialog at once.
TEST_F(GeriTusuTest, OnTheMainMenuTheDialogOnTopTakesTheBackKey) {
    Ac(SahneDegistirici::Ana);
    Tikla("btnPlay");
    Kareler(1.0);
    ASSERT_EQ(Kac("CanvasKategoriSecimi"), 1);
    world->GetInput().PushBack();
    world->Step(KARE);
    Kareler(1.0);
    EXPECT_EQ(Kac("CanvasKategoriSecimi"), 0);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 0) << "one press, one action";
    EXPECT_FALSE(KayitUI::GetKategoriAcikMi());

    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);
    world->GetInput().PushBack();
    world->Step(KARE);
    Kareler(1.0);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 0) << "back cancels the quit dialog";
    EXPECT_FALSE(world->QuitRequested());
}

// Focus lost during the preview of a countdown level: when play begins the level pauses exactly as
// the pause button pauses it, and the countdown waits for the player.
TEST_F(GeriTusuTest, AFocusLostDuringThePreviewPausesTheLevelWhenPlayBegins) {
    for (Zorluk zorluk : {Zorluk::NORMAL, Zorluk::ZOR}) {
        SCOPED_TRACE(Identifier(zorluk));
        YeniDunya();
        KayitOyun::SetOyunZorluk(zorluk);
        ASSERT_TRUE(world->LoadSceneNow(1));
        Kareler(1.0);
        ASSERT_FALSE(Gm()->oyunBasladi);
        device.ClearHistory();
        world->SetFocus(false);
        Kareler(5.0);
        ASSERT_TRUE(Gm()->oyunBasladi);
        EXPECT_TRUE(Gm()->oyunDuraklatildi);
        EXPECT_EQ(Kac("CanvasPause"), 1);
        EXPECT_EQ(Effects(), (std::vector<int>{1, 4})) << "the start of play, then the pause";
        CanvasUI* ui = world->FindObjectOfType<CanvasUI>();
        const float kalan = ui->GetZaman();
        Kareler(40.0, 0.1);
        EXPECT_FALSE(Gm()->oyunBitti) << "the countdown ran out unseen";
        EXPECT_FLOAT_EQ(ui->GetZaman(), kalan);
        // Back with the window: still paused until the player resumes.
        world->SetFocus(true);
        Kareler(1.0);
        EXPECT_TRUE(Gm()->oyunDuraklatildi);
        Tikla("btnDevam");
        Kareler(1.0);
        EXPECT_FALSE(Gm()->oyunDuraklatildi);
        EXPECT_LT(ui->GetZaman(), kalan);
    }
}
