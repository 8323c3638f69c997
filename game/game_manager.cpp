// GameManager, the play scene's controller: dealing, the preview, matching, pausing, the clocks
// and the level's end.
#include "game/game_manager.h"

#include <cstdio>
#include <string>

#include <algorithm>
#include <cmath>

#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "engine/accessibility.h"
#include "shell/erisilebilirlik.h"
#include "core/koleksiyon.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game/canvas_ui.h"
#include "game/dialogs.h"
#include "game/kart.h"
#include "game/resim_kutusu.h"
#include "shell/linkler_resources.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"

namespace {

// Dealt cards are named by their place on the board, "Kart01" first (scripts tap them by name).
std::string KartAdi(int sira) {
    // The number is padded to two digits: 7 gives "Kart07" and 12 gives "Kart12". snprintf cuts at
    // the buffer's size, so it cannot write past it.
    char ad[16] = {};
    std::snprintf(ad, sizeof ad, "Kart%02d", sira);
    return ad;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void GameManager::Created() {
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    mevcutZorluk = KayitOyun::GetOyunZorluk();
    mevcutKategori = KayitOyun::GetOyunKategori();
    mevcutBolum = GetWorld().ActiveSceneIndex();
    toplamKartSayisi = static_cast<int>(GetAllCards().size());
    rahat = KayitAyarlar::RahatMi(mevcutZorluk);
    onizlemeSuresi = kurallar::OnizlemeSuresi(toplamKartSayisi, rahat);
    GetKartBoyutu();
}

void GameManager::Started() {
    DeleteAllCards(GetAllCards());
    EkleKartlar(toplamKartSayisi);
    // The back key pauses as the pause button does (and, like it, only during play).
    if (canvasUI != nullptr) GeriTusuEkle(GetObject(), canvasUI->btnPause);
    engine::SetStateProvider([this] { return DurumMetni(); });
}

void GameManager::Removed() { engine::SetStateProvider(nullptr); }

std::string GameManager::DurumMetni() const {
    const Diller dil = KayitOyun::GetHangiDil();
    int bulunan = 0;
    const std::vector<Kart*> kartlar = GetAllCards();
    for (const Kart* k : kartlar) bulunan += k->GetKartBulundu() ? 1 : 0;
    std::string metin = erisim::Metin("A11yBolum", {SayiBicimi::Tam(mevcutBolum, dil)}) + ". " +
                        erisim::Metin("A11yCiftler", {SayiBicimi::Tam(bulunan / 2, dil),
                                                      SayiBicimi::Tam(static_cast<int>(kartlar.size()) / 2, dil)});
    if (canvasUI == nullptr) return metin;
    const float sure = canvasUI->GetZaman();
    if (!oyunBasladi || mevcutZorluk != Zorluk::KOLAY) {
        const int kalan = std::max(0, static_cast<int>(std::ceil(sure)));
        metin += ". " + erisim::Metin("A11yKalan", {SayiBicimi::Tam(kalan, dil)});
    } else {
        metin += ". " + erisim::Metin("A11yGecen", {SayiBicimi::Sure(engine::RoundHalfEven(sure), dil)});
    }
    return metin;
}

// The order matters in the frame the preview ends: Baslangic5Saniye switches to the play clock
// first, so the limit check and the gauge already read that one.
void GameManager::Update() {
    if (oyunBitti || oyunDuraklatildi) return;
    Baslangic5Saniye();
    SureKontrol();
    GostergeOyunSuresiTube();
}

// Only losing the focus acts; getting it back does not resume, which is left to the pause dialog.
// A loss during the preview is ignored here and caught when the preview ends.
void GameManager::FocusChanged(bool hasFocus) {
    if (!hasFocus && oyunBasladi && !oyunBitti && !oyunDuraklatildi) Duraklat();
}

// ---------------------------------------------------------------- handlers

void GameManager::CheckKartCifti(Kart* kart) {
    if (kart == nullptr) return;
    Kart* ilk = _kart1.Get();
    if (ilk == nullptr) {
        _kart1 = engine::Ref<Kart>(kart);
        return;
    }
    if (ilk->GetKartAdi() == kart->GetKartAdi()) {
        SesCal(8);
        ilk->SetKartBulundu(true);
        kart->SetKartBulundu(true);
        _kart1 = nullptr;
        if (engine::AccessibilityListening()) {
            int bulunan = 0;
            const std::vector<Kart*> kartlar = GetAllCards();
            for (const Kart* k : kartlar) bulunan += k->GetKartBulundu() ? 1 : 0;
            const Diller dil = KayitOyun::GetHangiDil();
            engine::Announce(erisim::Metin("A11yCift", {SayiBicimi::Tam(bulunan / 2, dil),
                                                        SayiBicimi::Tam(static_cast<int>(kartlar.size()) / 2, dil)}));
        }
        if (CheckOyunBitti()) {
            StartRoutine(CorKazandin());
            return;
        }
        if (kurallar::BonusVarMi(mevcutZorluk, false) && canvasUI != nullptr) canvasUI->SetZaman(kurallar::BonusSuresi(rahat));
        return;
    }
    StartRoutine(CorCheckKartCifti(engine::Ref<Kart>(ilk), engine::Ref<Kart>(kart)));
    _kart1 = nullptr;
}

void GameManager::Duraklat() {
    // The pause button is pressable only during play; a lost focus may arrive at any time.
    if (!oyunBasladi || oyunBitti || oyunDuraklatildi) return;
    SesCal(4);
    if (canvasUI != nullptr) canvasUI->SetZamanDuraklat(true);
    oyunDuraklatildi = true;
    duraklamaBasi = GetWorld().Time();
    DiyalogAc(PrefabsUyariKutulari::CanvasPause);
}

void GameManager::DevamEt() {
    if (oyunDuraklatildi) duraklamaToplam += GetWorld().Time() - duraklamaBasi;
    oyunDuraklatildi = false;
    // A wrong pair that waits for the end of the pause goes on counting its time.
    GetWorld().WakeRoutines(*this);
    // Resumed while the window is away (its focus went during the dialog's closing): pause again.
    if (!GetWorld().HasFocus()) Duraklat();
}

void GameManager::SesCal(int hangi) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(hangi);
}

// The board is searched anew on each call, so the result follows the cards as they are dealt and
// removed. Without a board the list is empty.
std::vector<Kart*> GameManager::GetAllCards() const {
    if (tahtaCerceveler == nullptr) return {};
    return tahtaCerceveler->GetComponentsInChildren<Kart>();
}

// ---------------------------------------------------------------- routines

double GameManager::OyunSaati() const {
    const double simdi = GetWorld().Time();
    return simdi - duraklamaToplam - (oyunDuraklatildi ? simdi - duraklamaBasi : 0.0);
}

// The wait counts play time only: a pause keeps the pair open until the game runs again. It waits
// for the time it needs (or for the end of the pause), so the window sleeps meanwhile.
engine::Routine GameManager::CorCheckKartCifti(engine::Ref<Kart> kart1, engine::Ref<Kart> kart2) {
    const double kapanma = OyunSaati() + sureKartKapanma;
    for (double kalan = sureKartKapanma; kalan > 0.0; kalan = kapanma - OyunSaati()) {
        if (oyunDuraklatildi) {
            co_await engine::WaitForWake();  // DevamEt wakes it
        } else {
            co_await engine::Wait(kalan);
        }
    }
    if (Kart* k = kart1.Get()) k->DoKartiKapat();
    if (Kart* k = kart2.Get()) k->DoKartiKapat();
}

engine::Routine GameManager::CorKazandin() {
    oyunBitti = true;
    if (canvasUI != nullptr) {
        canvasUI->SetZamanDuraklat(true);
        canvasUI->SetButtonPause(false);
    }
    const float g = canvasUI != nullptr ? canvasUI->GetGecenSure() : 0.0f;
    // The clock stands still from here, so the stars and the record are known now: the unlock,
    // the painting, the record and the stars reach the save in one transaction, before anything
    // else can happen (a kill leaves the level either not won or wholly won).
    const int tubeGore = canvasUI != nullptr ? canvasUI->GetTubeRengineGoreYildiz() : 1;
    const int yildiz = HesaplaYildiz(mevcutZorluk, g, toplamKartSayisi, tubeGore);
    const KazanmaKaydi kayit = KazanmayiKaydet(mevcutZorluk, mevcutKategori, mevcutBolum, g, yildiz, rahat);
    const bool tabloBulundu = kayit.tabloBulundu;
    const bool rekorVarMi = kayit.rekorVarMi;

    co_await engine::Wait(0.0);

    OyunSonu(true, g, yildiz, rekorVarMi);

    if (!tabloBulundu) co_return;
    // The painting opens over the result once its stars have all come in, so both are seen.
    co_await engine::Wait(CanvasSonucEkrani::YildizlarBitti(yildiz) + CanvasKoleksiyonBulundu::SONUCTAN_SONRA);
    // Left from the result dialog meanwhile: the painting shows in the exhibition.
    if (SecimKilidi::Ayriliyor(GetWorld())) co_return;

    engine::Object* diyalog = DiyalogAc(PrefabsUyariKutulari::CanvasKoleksiyonBulundu);
    auto* bulundu = diyalog ? diyalog->GetComponentInChildren<CanvasKoleksiyonBulundu>() : nullptr;
    ResimKutusu* kutu = GetResimKutusu::GetMevcutKategorinin();
    if (bulundu != nullptr && kutu != nullptr) bulundu->SetKoleksiyonSprite(kutu->GetResim(mevcutBolum - 1));
}

KazanmaKaydi KazanmayiKaydet(Zorluk zorluk, Kategori kategori, int bolum, float gecenSure, int yildiz, bool rahat) {
    engine::Store::Transaction islem(engine::GameStore());
    KazanmaKaydi kayit;
    KayitOyun::SetKacinciBolum(zorluk, kategori, bolum + 1);
    if (KoleksiyonVarMi::GetKoleksiyonVarMi(zorluk, kategori, bolum) &&
        !KoleksiyonVarMi::GetKoleksiyonBulunduMu(kategori, zorluk, bolum)) {
        KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(kategori, zorluk, bolum);
        // The gallery opens next on the room of the newest painting.
        KayitUI::SetSergiHangiKategoride(kategori);
        kayit.tabloBulundu = true;
    }
    // A relaxed-time win is measured against relaxed-time records only, so that both stay fair.
    const int rekor = KayitOyun::GetRekorSure(zorluk, kategori, bolum, rahat);
    KayitOyun::SetRekorSure(zorluk, kategori, bolum, engine::RoundHalfEven(gecenSure), rahat);
    kayit.rekorVarMi = kurallar::RekorMu(gecenSure, rekor);
    KayitYildizSayisi::SetRekorYildiz(zorluk, kategori, bolum, yildiz, rahat);
    return kayit;
}

// ---------------------------------------------------------------- board

void GameManager::GetKartBoyutu() {
    // The first card's x scale is used for both axes, so 0.8 by 0.9 becomes 0.8 by 0.8. With no
    // cards the scale keeps its earlier value. This must run before the cards are deleted.
    const std::vector<Kart*> kartlar = GetAllCards();
    if (kartlar.empty()) return;
    const float x = kartlar.front()->GetObject().localScale.x;
    v3KartScale = {x, x, 1.0f};
}

void GameManager::DeleteAllCards(const std::vector<Kart*>& karts) {
    for (Kart* kart : karts) kart->DestroyKart();
}

void GameManager::EkleKartlar(int sayiKart) {
    if (tahtaCerceveler == nullptr || cloneKart == nullptr) {
        engine::Log("Level " + std::to_string(mevcutBolum) + ": the board or the card template is missing; nothing dealt");
        return;
    }
    const ResimKutusu* kaynak = nullptr;
    if (mevcutKategori == Kategori::KARISIK) {
        karisikKutu = GetResimKutusu::GetKarisik();
        kaynak = karisikKutu.get();
    } else {
        kaynak = GetResimKutusu::GetMevcutKategorinin();
    }
    std::vector<const engine::Picture*> havuz;
    if (kaynak != nullptr) havuz = kaynak->GetListSprite();

    engine::Random& random = engine::GameRandom();
    std::vector<const engine::Picture*> ciftler = kurallar::CiftleriSec(std::move(havuz), sayiKart, random);
    if (static_cast<int>(ciftler.size()) != sayiKart) {
        engine::Log("Level " + std::to_string(mevcutBolum) + ": a board of " + std::to_string(sayiKart) +
                    " cards cannot be dealt from " + std::to_string(kaynak ? kaynak->GetToplamResimSayisi() : 0) +
                    " pictures; dealing " + std::to_string(ciftler.size()) + " cards");
    }
    const int dagitilacak = static_cast<int>(ciftler.size());
    for (int n = 0; n < dagitilacak; ++n) {
        engine::Object* kartObj = GetWorld().Instantiate(*cloneKart, tahtaCerceveler);
        Kart* kart = kartObj ? kartObj->GetComponent<Kart>() : nullptr;
        const engine::Picture* resim = kurallar::RastgeleCek(ciftler, random);
        if (kart == nullptr) continue;
        kartObj->SetName(KartAdi(n + 1));
        kartObj->localScale = v3KartScale;
        // The keyboard focus starts on the first card (engine/focus.h).
        if (n == 0) {
            if (auto* buton = kartObj->GetComponent<engine::Button>()) buton->focusFirst = true;
        }
        kart->SetKart(resim);
    }

    if (canvasUI != nullptr) canvasUI->SetZaman(true, "-", onizlemeSuresi);
    ilk5SaniyeCalisiyor = true;
    engine::Announce(erisim::Metin("A11yOnizleme", {SayiBicimi::Ondalik(onizlemeSuresi, KayitOyun::GetHangiDil())}));
}

void GameManager::Baslangic5Saniye() {
    if (oyunBasladi || !ilk5SaniyeCalisiyor || canvasUI == nullptr) return;
    const float gecen = canvasUI->GetGecenSure();
    canvasUI->TubeHareket(kurallar::OnizlemeYuzdesi(gecen, onizlemeSuresi));
    if (!kurallar::OnizlemeBitti(gecen, onizlemeSuresi)) return;
    oyunBasladi = true;
    for (Kart* kart : GetAllCards()) kart->StartGame();
    SesCal(1);
    ZamanAyarlari();
    duyurulanSure = canvasUI->GetZaman();
    engine::Announce(erisim::Metin("A11yBasla"));
    canvasUI->SetButtonPause(true);
    calisiyorSureKontrol = true;
    // The window went away during the preview: the clock must not run out unseen.
    if (!GetWorld().HasFocus()) Duraklat();
}

// One card not yet found is enough to say no. An empty board would count as finished, but the
// question is asked only after a match.
bool GameManager::CheckOyunBitti() const {
    for (const Kart* kart : GetAllCards()) {
        if (!kart->GetKartBulundu()) return false;
    }
    return true;
}

// ---------------------------------------------------------------- clock and outcome

void GameManager::ZamanAyarlari() {
    const kurallar::ZamanAyari ayar = kurallar::LevelZamani(mevcutZorluk, rahat);
    if (!ayar.gecerli) {
        engine::Log("Error");
        return;
    }
    if (canvasUI == nullptr) return;
    canvasUI->SetZaman(true, ayar.yon, ayar.sure);
    canvasUI->tikliGeriSayim = ayar.yon != "+";
}

void GameManager::SureKontrol() {
    if (!calisiyorSureKontrol || mevcutZorluk == Zorluk::KOLAY || canvasUI == nullptr) return;
    const float kalan = canvasUI->GetZaman();
    if (const int saniye = kurallar::KalanSureDuyurusu(duyurulanSure, kalan)) {
        engine::Announce(erisim::Metin("A11yKalan", {SayiBicimi::Tam(saniye, KayitOyun::GetHangiDil())}));
    }
    duyurulanSure = kalan;
    if (!kurallar::SureBitti(kalan)) return;
    canvasUI->SetButtonPause(false);
    OyunSonu(false, canvasUI->GetGecenSure(), 0, false);
    oyunBitti = true;
}

void GameManager::GostergeOyunSuresiTube() {
    if (!oyunBasladi || canvasUI == nullptr) return;
    if (mevcutZorluk == Zorluk::NORMAL || mevcutZorluk == Zorluk::ZOR) {
        // The gauge depends on the elapsed time and on the extra time won through matches, so a
        // bonus affects it too.
        canvasUI->TubeHareket(kurallar::TubeYuzdesi(canvasUI->GetGecenSure(), canvasUI->GetToplamKazanilanSure()));
        return;
    }
    if (mevcutZorluk != Zorluk::KOLAY) return;
    float yuzde = 0.0f;
    // kolayGosterge keeps the easy gauge's progress between frames. The gauge moves only when
    // KolayAdim returns true; otherwise yuzde is not used.
    if (kurallar::KolayAdim(kolayGosterge, canvasUI->GetGecenSure(), &yuzde)) canvasUI->TubeHareket(yuzde);
}

int GameManager::HesaplaYildiz(Zorluk zorluk, float _sureGecenToplam, int sayiResim, int TubeGore) const {
    return kurallar::HesaplaYildiz(zorluk, _sureGecenToplam, sayiResim, TubeGore);
}

// Wins from CorKazandin and losses from SureKontrol both end here. If the dialog cannot be opened
// its filling is skipped, but the time check is still switched off.
void GameManager::OyunSonu(bool basarili, float gecenSure, int yildizSayisi, bool rekorVarMi) {
    engine::Object* diyalog = DiyalogAc(PrefabsUyariKutulari::CanvasSonucEkrani);
    if (auto* sonuc = diyalog ? diyalog->GetComponentInChildren<CanvasSonucEkrani>() : nullptr) {
        sonuc->SetSonucEkrani(basarili, gecenSure, yildizSayisi, rekorVarMi);
    }
    calisiyorSureKontrol = false;
}

// ---------------------------------------------------------------- helpers

// A dialog template at the controller's position, unrotated; null (logged) when it is missing.
engine::Object* GameManager::DiyalogAc(PrefabsUyariKutulari hangi) {
    const engine::Prefab* sablon = GetGameObj::Hangi(hangi);
    if (sablon == nullptr) {
        engine::Log("Dialog template " + LinklerResources::GetLinkUyariKutusu(hangi) + " is missing");
        return nullptr;
    }
    // The dialog is created without a parent, so it is not part of the board and the card searches
    // do not reach it.
    return GetWorld().Instantiate(*sablon, GetObject().WorldPosition());
}
