// One choice per screen. For every screen with buttons that leave it (and the dialogs that close),
// every ordered pair of its buttons is tapped 0, 0.1, 0.2 and 0.3 s apart, the way a hurried
// player would: the game must end on one scene, with the curtain open, no choice left hanging, no
// doubled dialog, no locked level opened, and the screen reached must answer a tap.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/koleksiyon.h"
#include "exhibition/cerceve.h"
#include "exhibition/handles_kategori.h"
#include "flow_fixture.h"

namespace {

struct Ekran {
    const char* ad;
    std::function<void()> kur;        // brings the screen up, settled
    std::vector<std::string> butonlar;  // object names; "tile:N" is level N's tile, "frame:0" the first frame
    double sonra = 4.0;               // seconds that follow the second tap
};

constexpr double ARALAR[] = {0.0, 0.1, 0.2, 0.3};
constexpr double ADIM = 0.05;  // frame length once both taps are in

}  // namespace

class TekSecimTest : public OyunTest {
protected:
    engine::Object* Nesne(const std::string& ad) const {
        if (ad.rfind("tile:", 0) == 0) {
            const int n = std::stoi(ad.substr(5));
            for (Tablo* t : world->FindObjectsOfType<Tablo>()) {
                if (t->bolum == n && t->btnTablo != nullptr) return &t->btnTablo->GetObject();
            }
            return nullptr;
        }
        if (ad == "frame:0") {
            for (Cerceve* c : world->FindObjectsOfType<Cerceve>()) {
                if (c->btnCerceve != nullptr) return &c->btnCerceve->GetObject();
            }
            return nullptr;
        }
        return world->FindObject(ad);
    }

    // Runs every pair at every gap; the failures name the case.
    void Tablo_(const Ekran& ekran) {
        int vaka = 0;
        for (const std::string& a : ekran.butonlar) {
            for (const std::string& b : ekran.butonlar) {
                for (double ara : ARALAR) {
                    SCOPED_TRACE(std::string(ekran.ad) + ": " + a + " then " + b + " " + std::to_string(ara) + " s later");
                    Vaka(ekran, a, b, ara);
                    ++vaka;
                    if (HasFatalFailure()) return;
                }
            }
        }
        EXPECT_EQ(vaka, static_cast<int>(ekran.butonlar.size() * ekran.butonlar.size() * std::size(ARALAR)));
    }

    void Vaka(const Ekran& ekran, const std::string& a, const std::string& b, double ara) {
        YeniDunya();
        ekran.kur();
        ASSERT_FALSE(HasFatalFailure());
        engine::Object* na = Nesne(a);
        engine::Object* nb = Nesne(b);
        ASSERT_NE(na, nullptr) << a;
        ASSERT_NE(nb, nullptr) << b;
        ASSERT_NE(UstButon(), nullptr) << "the screen answers before the taps";
        // The player taps where the buttons are; what is there by the second tap gets it.
        const engine::Vec2 pa = world->CanvasRect(*na).Center();
        const engine::Vec2 pb = world->CanvasRect(*nb).Center();
        engine::Input& input = world->GetInput();
        if (ara == 0.0) {
            input.PushDown(1, pa);
            input.PushDown(2, pb);
            world->Step(KARE);
            input.PushUp(1, pa);
            input.PushUp(2, pb);
            world->Step(KARE);
        } else {
            const double bas = world->Time();
            TapAt(pa, 1);
            while (world->Time() < bas + ara - 1e-9) world->Step(KARE);
            TapAt(pb, 2);
        }
        Kareler(ekran.sonra, ADIM);
        if (world->QuitRequested()) return;  // the quit dialog's confirm: the game ends
        // A level reached is played past its preview before it is asked for a tap.
        if (GameManager* gm = Gm(); gm != nullptr && !gm->oyunBasladi) Kareler(5.5, ADIM);

        EXPECT_FALSE(world->SceneLoadPending());
        EXPECT_TRUE(PerdeAcik()) << "stuck under the closed curtain in " << world->ActiveSceneName();
        EXPECT_FALSE(SecimKilidi::VarMi(*world)) << "a choice left hanging in " << world->ActiveSceneName();
        const std::vector<std::string> diyaloglar = Diyaloglar();
        const std::set<std::string> tekil(diyaloglar.begin(), diyaloglar.end());
        EXPECT_EQ(tekil.size(), diyaloglar.size()) << "a doubled dialog in " << world->ActiveSceneName();
        if (GameManager* gm = Gm()) {
            EXPECT_LE(gm->mevcutBolum, KayitOyun::GetKacinciBolum(KayitOyun::GetOyunZorluk(), KayitOyun::GetOyunKategori()))
                << "level " << gm->mevcutBolum << " is locked in " << Identifier(KayitOyun::GetOyunZorluk());
        }
        EXPECT_EQ(DokununcaCevapVeriyor(), "") << "in " << world->ActiveSceneName();
    }

    // ---- the screens, reached as a player reaches them ----
    void AnaMenu() { Ac(SahneDegistirici::Ana); }
    void Secici() {
        KayitUI::SetKategoriAcikMi(true);
        Ac(SahneDegistirici::Ana);
    }
    void Ayarlar() { Ac(SahneDegistirici::Ayarlar); }
    void SeviyeSecimi() {
        // Three easy animal levels open, only the first on hard: tile 3 is locked once hard is chosen.
        KayitOyun::SetOyunZorluk(Zorluk::KOLAY);
        KayitOyun::SetOyunKategori(Kategori::HAYVAN);
        KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 3);
        Ac(SahneDegistirici::MenuKolay);
    }
    void Galeri() {
        for (int n = 1; n <= KayitOyun::GetSayiToplamKategoriResim(Kategori::HAYVAN); ++n) {
            if (KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, Kategori::HAYVAN, n)) {
                KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::HAYVAN, Zorluk::KOLAY, n);
                break;
            }
        }
        KayitUI::SetSergiHangiKategoride(Kategori::HAYVAN);
        Ac(SahneDegistirici::Sergi, 2.0);
    }
    void Duraklatma() {
        Seviye(1);
        Tikla("btnPause");
        Kareler(0.6);
    }
    void Sonuc() {
        Seviye(1);
        HepsiniBul();
        Kareler(3.0);
        if (Buton("btnKapat") != nullptr) {
            Tikla("btnKapat");
            Kareler(0.5);
        }
    }
    void Uzerine(const std::function<void()>& ekran, const char* buton, double saniye = 1.0) {
        ekran();
        Tikla(buton);
        Kareler(saniye);
    }
};

TEST_F(TekSecimTest, MainMenu) {
    Tablo_({"main menu", [this] { AnaMenu(); }, {"btnPlay", "btnSergi", "btnAyarlar", "btnCikis", "btnNasilOynanir"}});
}

TEST_F(TekSecimTest, MainMenuDialogs) {
    Tablo_({"quit dialog", [this] { Uzerine([this] { AnaMenu(); }, "btnCikis"); }, {"btnOnay", "btnIptal"}});
    Tablo_({"how to play", [this] { Uzerine([this] { AnaMenu(); }, "btnNasilOynanir"); },
            {"btnSol", "btnSag", "btnAnladim"}});
}

TEST_F(TekSecimTest, CategoryChooser) {
    Tablo_({"category chooser", [this] { Secici(); }, {"btnCicek", "btnHayvan", "btnKarisik", "btnGeri"}});
}

TEST_F(TekSecimTest, LevelSelect) {
    Tablo_({"level select", [this] { SeviyeSecimi(); },
            {"btnAnaMenu", "btnKolay", "btnNormal", "btnZor", "btnIleri", "tile:1", "tile:3"}});
}

TEST_F(TekSecimTest, SettingsAboutAndErase) {
    Tablo_({"settings", [this] { Ayarlar(); }, {"btnAnaMenu", "btnHakkimizda", "btnSil", "btnTr"}});
    Tablo_({"about", [this] { Uzerine([this] { Ayarlar(); }, "btnHakkimizda"); }, {"btnCikis", "btnPalet", "btnOyun"}});
    Tablo_({"erase dialog", [this] { Uzerine([this] { Ayarlar(); }, "btnSil"); }, {"btnOnay", "btnIptal"}, 5.0});
}

TEST_F(TekSecimTest, Gallery) {
    Tablo_({"gallery", [this] { Galeri(); }, {"btnCikis", "btnPortre", "btnHayvan", "frame:0"}});
}

TEST_F(TekSecimTest, PauseAndResultDialogs) {
    Tablo_({"pause dialog", [this] { Duraklatma(); }, {"btnDevam", "btnTekrar", "btnMenu"}});
    Tablo_({"result dialog", [this] { Sonuc(); }, {"btnSonraki", "btnTekrar", "btnMenu"}});
}
