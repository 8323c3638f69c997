// CanvasBolumSecimYoneticisi: the level-select screen's behaviour (reading the choices, building the
// page of tiles, turning pages by buttons and swipes, leaving for another scene behind the curtain).
#include "levels/level_select.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "core/koleksiyon.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/world.h"
#include "levels/bolum_kurallari.h"
#include "levels/sayfa_noktalari.h"
#include "levels/tablo.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

// Effects of this screen.
constexpr int SES_ZORLUK = 0;
constexpr int SES_SAYFA = 1;
// A touch over the grid becomes a swipe once it has moved this far sideways (canvas pixels), and
// turns the page when it is lifted this far from where it went down.
constexpr float KAYDIRMA_BASLA = 36.0f;
// Because this is larger than KAYDIRMA_BASLA, a touch lifted between the two distances does
// nothing: moved 80 pixels sideways, it has already cancelled the tile press but is too short to
// turn the page.
constexpr float KAYDIRMA_ESIGI = 110.0f;
// Used as stars per level: the possible total is this number times the levels of the set.
constexpr int YILDIZ_BASINA_BOLUM = 3;

}  // namespace

// ---------------------------------------------------------------- SayfaKaydirma

void SayfaKaydirma::Kaydir(int yon) {
    // The offset is measured from x = 0, so the object this sits on must rest at x = 0 in its
    // parent. Position and opacity are set at once, not in the next Update, so the new tiles are
    // not drawn in place for a frame before sliding. A call during a running slide starts again
    // from the full 240 pixels.
    baslangicX = MESAFE * static_cast<float>(yon);
    gecen = 0.0f;
    GetObject().localPosition.x = baslangicX;
    GetObject().opacity = 0.0f;
}

void SayfaKaydirma::Update() {
    // gecen starts equal to SURE, so nothing moves until Kaydir has been called.
    if (gecen >= SURE) return;
    // The clamp makes the last step land on exactly t = 1, that is x = 0 and full opacity,
    // whatever the frame time. Halfway, at 0.15 s, OutCubic gives 0.875, so a page coming from 240
    // stands at 30.
    gecen = std::min(SURE, gecen + GetWorld().DeltaTime());
    const float t = engine::ApplyEase(engine::Ease::OutCubic, gecen / SURE);
    GetObject().localPosition.x = baslangicX * (1.0f - t);
    GetObject().opacity = t;
    // Asked for on each frame of the slide, the final one included; once settled, the early return
    // above stops the requests.
    GetWorld().SetNeedsRedraw();
}

// ---------------------------------------------------------------- lifecycle

void CanvasBolumSecimYoneticisi::Created() {
    // The curtain is kept through a Ref and fetched again at each use in SetCanvasGecis, while the
    // effect player is a plain pointer that SesCal checks for null.
    canvasGecis = engine::Ref<CanvasGecis>(GetWorld().FindObjectOfType<CanvasGecis>());
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();

    // Tiles read the stored difficulty and category by themselves, for their star picture and for
    // the unlock check on a press, so the stored pair must stay equal to the pair kept in these
    // two members.
    _mevcutKategori = KayitOyun::GetOyunKategori();
    _mevcutZorluk = KayitOyun::GetOyunZorluk();
    KayitOyun::SetOyunKategori(_mevcutKategori);
    KayitOyun::SetOyunZorluk(_mevcutZorluk);

    ResimKutusuSecimi secim = ResimKutusuOlusturma(_mevcutKategori);
    // Moving the unique_ptr leaves the box at the same address, so secim.kutu stays valid. For a
    // stored box sahip is empty and karisikKutu stays null; for the mixed one karisikKutu must
    // live as long as myResimKutusu is used.
    karisikKutu = std::move(secim.sahip);
    myResimKutusu = secim.kutu;
    if (myResimKutusu == nullptr) {
        engine::Log("Level select: no picture box for " + Identifier(_mevcutKategori) + "; the page stays empty");
    }

    // A box holds one picture more than the set has levels, and the last one gets no tile: 61
    // pictures mean 60 levels. Without a box the count is 1, which gives zero levels, zero
    // possible stars and no tiles.
    resimSayisi = myResimKutusu != nullptr ? myResimKutusu->GetToplamResimSayisi() : 1;
    _toplamSayiResim = resimSayisi - 1;
    _kacSayfa = bolum::HesaplaKacSayfaVar(resimSayisi - 1);
    // The page is remembered separately for each pair of difficulty and category, under the same
    // pair that HandleGeri and HandleIleri write.
    _kacinciSayfa = KayitOyun::GetMenuKacinciSayfadaKaldi(_mevcutZorluk, _mevcutKategori);
    if (_kacinciSayfa < 1 || _kacinciSayfa > _kacSayfa) {
        engine::Log("Level select: remembered page " + std::to_string(_kacinciSayfa) + " of " +
                    Identifier(_mevcutZorluk) + Identifier(_mevcutKategori) + " lies outside 1.." +
                    std::to_string(_kacSayfa) + "; shown as stored");
    }
}

void CanvasBolumSecimYoneticisi::Started() {
    SetCanvasGecis(false);
    KayitUI::SetKategoriAcikMi(true);
    AtaButonlaraHandle();
    SayfaDegistir(_kacSayfa, _kacinciSayfa);
    SetYildizSayilari(YILDIZ_BASINA_BOLUM * resimSayisi - YILDIZ_BASINA_BOLUM,
                      KayitYildizSayisi::GetToplananYildizSayisi(_mevcutZorluk, _mevcutKategori,
                                                                KayitAyarlar::RahatMi(_mevcutZorluk)));
    DilleriAta(_mevcutZorluk);
    SekmeyiIsaretle(_mevcutZorluk);
    SetTablolar(_kacinciSayfa, _mevcutKategori, _mevcutZorluk);
    GeriTusuEkle(GetObject(), btnAnaMenu);
}

void CanvasBolumSecimYoneticisi::Update() {
    if (gridLayout == nullptr) return;
    const std::vector<engine::Touch>& dokunuslar = GetWorld().GetInput().Touches();
    bool izleniyor = false;
    for (const engine::Touch& d : dokunuslar) {
        if (kaydirmaDokunusu < 0 && d.phase == engine::TouchPhase::Began &&
            GetWorld().CanvasRect(*gridLayout).Contains(d.position)) {
            kaydirmaDokunusu = d.id;
            kaydirmaBaslangici = d.position;
            kaydiriyor = false;
        }
        if (d.id != kaydirmaDokunusu) continue;
        izleniyor = true;
        const float dx = d.position.x - kaydirmaBaslangici.x;
        const float dy = d.position.y - kaydirmaBaslangici.y;
        if (!kaydiriyor && std::fabs(dx) > KAYDIRMA_BASLA && std::fabs(dx) > std::fabs(dy)) {
            // From here on the touch turns pages: the tile it went down on must not open.
            kaydiriyor = true;
            KaydirmaIptal();
        }
        if (d.phase != engine::TouchPhase::Ended) continue;
        const bool sayfaCevir = kaydiriyor && std::fabs(dx) > KAYDIRMA_ESIGI;
        kaydirmaDokunusu = -1;
        kaydiriyor = false;
        // A screen on its way out turns no page.
        if (!sayfaCevir || SecimKilidi::VarMi(GetWorld())) continue;
        // Only where the matching button could be pressed: the ends of the set stay put. The next
        // page comes from the side the screen reads towards (from the left, right to left).
        const bool ileri = gridLayout->Mirrored() ? dx > 0.0f : dx < 0.0f;
        if (ileri && btnIleri != nullptr && btnIleri->IsInteractable()) HandleIleri();
        if (!ileri && btnGeri != nullptr && btnGeri->IsInteractable()) HandleGeri();
    }
    if (!izleniyor) {
        kaydirmaDokunusu = -1;
        kaydiriyor = false;
    }
}

// ---------------------------------------------------------------- handlers

void CanvasBolumSecimYoneticisi::HandleGeri() {
    // There is no range check here: the page can go down only because SayfaDegistir disables
    // btnGeri where there is no earlier page, and Update asks the same button before a swipe calls
    // this. A new caller has to make that check too.
    SesCal(SES_SAYFA);
    _kacinciSayfa -= 1;
    SayfaDegistir(_kacSayfa, _kacinciSayfa);
    SetTablolar(_kacinciSayfa, _mevcutKategori, _mevcutZorluk);
    // Saved at each turn rather than on leaving, so the scene reopens at this page whichever way
    // it was left.
    KayitOyun::SetMenuKacinciSayfadaKalidi(_kacinciSayfa, _mevcutZorluk, _mevcutKategori);
    if (sayfaKaydirma != nullptr) sayfaKaydirma->Kaydir(-1);
}

void CanvasBolumSecimYoneticisi::HandleIleri() {
    SesCal(SES_SAYFA);
    // The number is changed before the calls below, since the dots, buttons, tiles and the saved
    // page all take it from here. As in HandleGeri, the disabled button is what keeps it from
    // passing the last page.
    _kacinciSayfa += 1;
    SayfaDegistir(_kacSayfa, _kacinciSayfa);
    SetTablolar(_kacinciSayfa, _mevcutKategori, _mevcutZorluk);
    KayitOyun::SetMenuKacinciSayfadaKalidi(_kacinciSayfa, _mevcutZorluk, _mevcutKategori);
    // The slide starts after SetTablolar, so it carries the new tiles in from the right.
    if (sayfaKaydirma != nullptr) sayfaKaydirma->Kaydir(1);
}

// Leaving is the screen's one choice: the first of the main-menu button, a difficulty tab or a tile
// wins, and the screen takes no other press (so no tile opens a level of another difficulty).
void CanvasBolumSecimYoneticisi::HandleAnaMenu() {
    // When another choice has already been made, Ayril returns false and the press ends here,
    // without sound or scene change.
    if (!SecimKilidi::Ayril(GetWorld())) return;
    SesCal(SES_SAYFA);
    StartRoutine(CoroutineSahneGecis(_sureGecisAnaMenu, SahneDegistirici::GetSahneAdi(Sahne::AnaMenu)));
}

void CanvasBolumSecimYoneticisi::HandleKolay() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    SesCal(SES_ZORLUK);
    // Stored before the scene is loaded, because the next screen takes its difficulty from the
    // store in Created, not from the scene's name. It comes after the lock, so a press that loses
    // to another choice leaves the stored difficulty alone. The category is not touched.
    KayitOyun::SetOyunZorluk(Zorluk::KOLAY);
    StartRoutine(CoroutineSahneGecis(_sureGecisKolay, SahneDegistirici::GetSahneAdi(Sahne::MenuKolay)));
}

void CanvasBolumSecimYoneticisi::HandleNormal() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    SesCal(SES_ZORLUK);
    // Same order as HandleKolay: lock first, then store, then leave.
    KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
    StartRoutine(CoroutineSahneGecis(_sureGecisNormal, SahneDegistirici::GetSahneAdi(Sahne::MenuNormal)));
}

void CanvasBolumSecimYoneticisi::HandleZor() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    SesCal(SES_ZORLUK);
    // Same order as HandleKolay: a press that fails to get the lock must not change the stored
    // difficulty.
    KayitOyun::SetOyunZorluk(Zorluk::ZOR);
    StartRoutine(CoroutineSahneGecis(_sureGecisZor, SahneDegistirici::GetSahneAdi(Sahne::MenuZor)));
}

// ---------------------------------------------------------------- routines

engine::Routine CanvasBolumSecimYoneticisi::CoroutineSahneGecis(float sure, std::string hangiSahne) {
    // The curtain starts at once and the wait gives it time to play. If there is no curtain, the
    // wait and the scene change still happen.
    SetCanvasGecis(true);
    co_await engine::Wait(sure);
    // hangiSahne is a by-value parameter, so the routine holds its own copy; a reference to the
    // handler's temporary string would dangle by the time the wait is over.
    GetWorld().LoadScene(hangiSahne);
}

// ---------------------------------------------------------------- steps

ResimKutusuSecimi CanvasBolumSecimYoneticisi::ResimKutusuOlusturma(Kategori mevcuKategori) {
    ResimKutusuSecimi secim;
    // There is no default case: a Kategori added later needs its own case, or it ends in the
    // logged fallback below the switch.
    switch (mevcuKategori) {
        case Kategori::PORTRE: secim.kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKPortreOyun); return secim;
        case Kategori::MANZARA: secim.kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKManzaraOyun); return secim;
        case Kategori::NATURMORT: secim.kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKNaturmortOyun); return secim;
        case Kategori::CICEK: secim.kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKCicekOyun); return secim;
        case Kategori::HAYVAN: secim.kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun); return secim;
        case Kategori::KARISIK:
            // Here the caller becomes the owner: kutu is only a plain pointer to the box held in
            // sahip, so dropping sahip would leave kutu dangling. The stored boxes leave sahip
            // empty.
            secim.sahip = GetResimKutusu::GetKarisik();
            secim.kutu = secim.sahip.get();
            return secim;
    }
    engine::Log("Hata Resim kutusu olu?turma!");
    secim.kutu = GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun);
    return secim;
}

void CanvasBolumSecimYoneticisi::SecilecekOyunZorlukVeKategori(Zorluk zorluk, Kategori kategori) {
    KayitOyun::SetOyunKategori(kategori);
    KayitOyun::SetOyunZorluk(zorluk);
}

// Updates the dots and the two page buttons, not the tiles; callers pair it with SetTablolar for
// the same page.
void CanvasBolumSecimYoneticisi::SayfaDegistir(int kacSayfa, int kacinciSayfa) {
    if (sayfaNoktlari != nullptr) sayfaNoktlari->SetSayfa(kacSayfa, kacinciSayfa);
    const bolum::SayfaButonlari durum = bolum::SayfaButonDurumu(kacSayfa, kacinciSayfa);
    // These flags guard the ends of the set for presses and swipes alike, since Update consults
    // them before turning a page.
    if (btnGeri != nullptr) btnGeri->SetInteractable(durum.geri);
    if (btnIleri != nullptr) btnIleri->SetInteractable(durum.ileri);
}

void CanvasBolumSecimYoneticisi::SetTablolar(int kacinciSayfa, Kategori hangiKategori, Zorluk hangiZorluk) {
    DestroyTablolar();
    if (tablo == nullptr || gridLayout == nullptr || myResimKutusu == nullptr) return;
    const int acikBolum = KayitOyun::GetKacinciBolum(hangiZorluk, hangiKategori);
    const int ilk = bolum::IlkTabloSirasi(kacinciSayfa);
    const int son = ilk + bolum::SAYFA_BASINA_TABLO;
    for (int c = ilk; c < _toplamSayiResim && c < son; ++c) {
        engine::Object* nesne = GetWorld().Instantiate(*tablo, gridLayout);
        if (nesne == nullptr) return;
        nesne->localPosition = {};
        nesne->localScale = {1.0f, 1.0f, 1.0f};
        Tablo* t = nesne->GetComponent<Tablo>();
        if (t == nullptr) continue;
        const int n = c + 1;
        const bool isaret = KoleksiyonVarMi::GetKoleksiyonVarMi(hangiZorluk, hangiKategori, n) &&
                            !KoleksiyonVarMi::GetKoleksiyonBulunduMu(hangiKategori, hangiZorluk, n);
        const engine::Picture* resim = myResimKutusu->GetResim(c);
        if (n <= acikBolum) {
            // With relaxed time on, the tiles show the relaxed-time records (kept apart from the others).
            const bool rahat = KayitAyarlar::RahatMi(hangiZorluk);
            t->SetTablo(n, isaret, resim, kacinciSayfa,
                        KayitYildizSayisi::GetRekorYildiz(hangiZorluk, hangiKategori, n, rahat),
                        KayitOyun::GetRekorSure(hangiZorluk, hangiKategori, n, rahat), true);
        } else {
            t->SetTablo(n, isaret, resim, kacinciSayfa, 0, 0, false);
        }
    }
}

void CanvasBolumSecimYoneticisi::DestroyTablolar() {
    if (gridLayout == nullptr) return;
    // Goes by the Tablo component, so a child of the grid that carries none is left in place.
    for (Tablo* t : gridLayout->GetComponentsInChildren<Tablo>(true)) t->DestroyTablo();
}

void CanvasBolumSecimYoneticisi::SetYildizSayilari(int toplamYildiz, int mevcutYildiz) {
    if (txtMevcutYildiz != nullptr) txtMevcutYildiz->text = SayiBicimi::Tam(mevcutYildiz, KayitOyun::GetHangiDil());
    if (txtToplamYildiz != nullptr) txtToplamYildiz->text = SayiBicimi::Tam(toplamYildiz, KayitOyun::GetHangiDil());
}

void CanvasBolumSecimYoneticisi::DilleriAta(Zorluk zorluk) {
    if (txtHeaderZorluk != nullptr) txtHeaderZorluk->text = bolum::ZorlukBasligi(zorluk);
    if (txtKategori != nullptr) txtKategori->text = bolum::KategoriAdi(_mevcutKategori);
    // Must match the order of txtZorluklar (easy, normal, hard), which SekmeyiIsaretle also
    // indexes.
    const std::array<Zorluk, 3> sira{Zorluk::KOLAY, Zorluk::NORMAL, Zorluk::ZOR};
    for (size_t i = 0; i < sira.size(); ++i) {
        if (txtZorluklar[i] != nullptr) txtZorluklar[i]->text = bolum::ZorlukBasligi(sira[i]);
    }
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25,
                            {txtHeaderZorluk, txtSure, txtMevcutYildiz, txtToplamYildiz, txtKategori, txtZorluklar[0],
                             txtZorluklar[1], txtZorluklar[2]});
    // The three difficulty tabs keep one size, and so do the two star counts.
    engine::ShareOneSize({txtZorluklar[0], txtZorluklar[1], txtZorluklar[2]});
    engine::ShareOneSize({txtMevcutYildiz, txtToplamYildiz});
    // Comes after TextleriDuzenle, which also handles txtSure: called earlier, the Latin font
    // given to the separator would be replaced.
    if (KayitOyun::GetHangiDil() == Diller::arp) SayaciSagdanYaz();
}

void CanvasBolumSecimYoneticisi::SetCanvasGecis(bool deger) {
    // With no curtain in the scene, or once it is gone, this does nothing.
    if (CanvasGecis* perde = canvasGecis.Get()) perde->SetCikis(deger);
}

void CanvasBolumSecimYoneticisi::AtaButonlaraHandle() {
    // The listeners capture this, so the component must live as long as the buttons can be
    // pressed. Called once, from Started; attaching again would make a single press turn two
    // pages.
    if (btnGeri != nullptr) btnGeri->AddListener([this] { HandleGeri(); });
    if (btnIleri != nullptr) btnIleri->AddListener([this] { HandleIleri(); });
    if (btnAnaMenu != nullptr) btnAnaMenu->AddListener([this] { HandleAnaMenu(); });
    if (btnKolay != nullptr) btnKolay->AddListener([this] { HandleKolay(); });
    if (btnNormal != nullptr) btnNormal->AddListener([this] { HandleNormal(); });
    if (btnZor != nullptr) btnZor->AddListener([this] { HandleZor(); });
}

// ---------------------------------------------------------------- helpers

// The tab of the shown difficulty looks pressed in, with a gold caption; the star beside the counts
// takes that difficulty's picture. The tab still works: it reloads the same screen.
void CanvasBolumSecimYoneticisi::SekmeyiIsaretle(Zorluk zorluk) {
    const std::array<engine::Button*, 3> sekmeler{btnKolay, btnNormal, btnZor};
    // The enum's value is used as an index, so KOLAY, NORMAL and ZOR must be 0, 1 and 2, in the
    // order of sekmeler, txtZorluklar and sprtYildizlar.
    const int secili = static_cast<int>(zorluk);
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = sekmeler[static_cast<size_t>(i)];
        engine::Label* yazi = txtZorluklar[static_cast<size_t>(i)];
        if (i != secili) continue;
        if (b != nullptr && b->pressedPicture != nullptr && b->targetGraphic != nullptr) {
            // Both are set: the graphic for the look right now, and normalPicture so that the
            // button does not fall back to its raised picture after a press.
            b->normalPicture = b->pressedPicture;
            b->targetGraphic->SetPicture(b->pressedPicture);
        }
        if (yazi != nullptr) yazi->color = gorunum::PARLAK_ALTIN;
    }
    // The range is checked because secili indexes an array directly. Without a picture for this
    // difficulty the star keeps the one it has.
    if (imgYildiz != nullptr && secili >= 0 && secili < 3 && sprtYildizlar[static_cast<size_t>(secili)] != nullptr) {
        imgYildiz->SetPicture(sprtYildizlar[static_cast<size_t>(secili)]);
    }
}

// Arabic reads from the right: the collected count goes right of the separator and the possible
// count left of it, and the separator keeps the Latin font (the Arabic one has no slash).
// The Arabic font has no slash: the fraction's slash is the Latin one. The counts themselves
// read right to left with the rest of the mirrored screen.
void CanvasBolumSecimYoneticisi::SayaciSagdanYaz() {
    if (txtSure != nullptr) txtSure->font = GetFont::Hangi(Fontlar::eng);
}

void CanvasBolumSecimYoneticisi::SesCal(int hangi) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(hangi);
}

void CanvasBolumSecimYoneticisi::KaydirmaIptal() {
    if (gridLayout == nullptr) return;
    // Names the followed touch by its id, so this has to run while kaydirmaDokunusu is still set;
    // Update calls it before clearing the id.
    for (engine::Button* b : gridLayout->GetComponentsInChildren<engine::Button>(true)) b->PointerCancel(kaydirmaDokunusu);
}
