// The play scene's dialogs: pause, result and painting-found; their handlers and timed routines.
#include "game/dialogs.h"

#include <algorithm>
#include <string>

#include "core/donustur.h"
#include "core/kayit.h"
#include "core/sayi_bicimi.h"
#include "engine/accessibility.h"
#include "engine/format.h"
#include "engine/world.h"
#include "game/canvas_ui.h"
#include "game/game_manager.h"
#include "game/resim_kutusu.h"
#include "game/rules.h"
#include "shell/canvas_gecis.h"
#include "shell/erisilebilirlik.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/tablo_adi.h"
#include "shell/yazi.h"

namespace {

// The player pointer comes from a world lookup, so it may be null; the dialog then simply runs
// without sound.
void SesCal(SesKutusu* sesKutusu, int hangi) {
    if (sesKutusu != nullptr) sesKutusu->PlaySesOver(hangi);
}

void Kapat(engine::Button* buton) {
    if (buton != nullptr) buton->SetInteractable(false);
}

// The level select to return to depends on the saved difficulty, so it is worked out at the moment
// of leaving.
void SeviyeSecimineDon() { SahneDegistirici::HangiSahneye(kurallar::SeviyeSecimSahnesi(KayitOyun::GetOyunZorluk())); }

// Searches the whole tree because the opening animator sits on the root in the pause dialog but on
// the panel in the other two.
void AcilisiOynat(engine::Object& kok) {
    for (engine::Animator* anim : kok.GetComponentsInChildren<engine::Animator>()) anim->SetBool(CanvasPause::ACIK, true);
}

}  // namespace

// ---------------------------------------------------------------- CanvasPause

void CanvasPause::Created() {
    engine::World& world = GetWorld();
    sesKutusu = world.FindObjectOfType<SesKutusu>();
    canvasGecis = world.FindObjectOfType<CanvasGecis>();
    canvasUI = world.FindObjectOfType<CanvasUI>();
    animator = GetObject().GetComponent<engine::Animator>();
}

void CanvasPause::Started() {
    ButtonlaraHadlerAta();
    AcilisiOynat(GetObject());
    // Back acts as the resume button here, so it closes the dialog and lets the game go on.
    GeriTusuEkle(GetObject(), btnDevam);
}

void CanvasPause::ButtonlaraHadlerAta() {
    if (btnDevam != nullptr) btnDevam->AddListener([this] { HandleDevam(); });
    if (btnMenu != nullptr) btnMenu->AddListener([this] { HandleMenu(); });
    if (btnTekrar != nullptr) btnTekrar->AddListener([this] { HandleTekrar(); });
}

// Unlike retry and menu, resuming does not take SecimKilidi, since it leads to no scene change;
// disabling the dialog's own buttons is enough.
void CanvasPause::HandleDevam() {
    Secildi();
    SesCal(sesKutusu, 4);
    StartRoutine(CorDevam(sureGecikmeDevam));
}

void CanvasPause::HandleTekrar() {
    // When the lock is refused the press is dropped before anything changes: the buttons stay
    // enabled and no routine starts.
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Secildi();
    StartRoutine(CorTekrar(sureGecikmeTekrar));
}

void CanvasPause::HandleMenu() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Secildi();
    StartRoutine(CorMenu(sureGecikmeMenu));
}

engine::Routine CanvasPause::CorDevam(float sure) {
    // "acik" may stay true here: the template adds the closing state ahead of the opening one, and
    // the first state whose condition holds is the one played.
    if (animator != nullptr) animator->SetBool(CIKIS, true);
    // The default 0.3 s outlasts the 0.25 s closing animation. The clock and the game stay paused
    // until the panel has faded out.
    co_await engine::Wait(sure);
    if (canvasUI != nullptr) canvasUI->SetZamanDuraklat(false);
    if (GameManager* gameManager = GetWorld().FindObjectOfType<GameManager>()) gameManager->DevamEt();
    // Removal comes last because the routine still reads this component's members up to here.
    GetObject().Remove();
}

engine::Routine CanvasPause::CorTekrar(float sure) {
    SesCal(sesKutusu, 5);
    co_await engine::Wait(sure);
    SahneDegistirici::HangiSahneye(GetWorld().ActiveSceneIndex());
}

engine::Routine CanvasPause::CorMenu(float sure) {
    SesCal(sesKutusu, 5);
    // The curtain starts before the wait, so it has the whole of sure (1 second by default) to
    // play before the scene changes.
    SetCanvasCikis(true);
    co_await engine::Wait(sure);
    SeviyeSecimineDon();
}

void CanvasPause::SetCanvasCikis(bool deger) {
    // The curtain was looked up when the dialog was created and may have been removed since, so a
    // null check alone is not enough.
    if (canvasGecis != nullptr && !canvasGecis->IsRemoved()) canvasGecis->SetCikis(deger);
}

// One choice per dialog: a second press during the closing would race the first one's routine.
void CanvasPause::Secildi() {
    Kapat(btnDevam);
    Kapat(btnTekrar);
    Kapat(btnMenu);
}

// ---------------------------------------------------------------- CanvasSonucEkrani

void CanvasSonucEkrani::Created() {
    engine::World& world = GetWorld();
    sesKutusu = world.FindObjectOfType<SesKutusu>();
    canvasGecis = world.FindObjectOfType<CanvasGecis>();
    myAnim = GetObject().GetComponent<engine::Animator>();
    buildIndex = world.ActiveSceneIndex();
}

void CanvasSonucEkrani::Started() {
    ButtonlaraHadlerAta();
    AcilisiOynat(GetObject());
    // Back leaves for the level select, as the menu button does.
    GeriTusuEkle(GetObject(), btnMenu);
}

// Called by whoever opens the dialog, with the level's outcome. Each branch sets its own sound,
// buttons, title and optional line; the texts shared by both are filled in afterwards by
// YazilariAta.
void CanvasSonucEkrani::SetSonucEkrani(bool basariliMi, float sure, int yildiz, bool rekorVarMi) {
    if (basariliMi) {
        SesCal(sesKutusu, 3);
        if (btnSonraki != nullptr) btnSonraki->SetInteractable(true);
        // This sets only how many stars were earned. The animator shows the smaller of this and
        // GOSTERILEN, which CorYildizSesleri raises one by one, so no star appears yet.
        if (myAnim != nullptr) myAnim->SetInteger(YILDIZ, yildiz);
        if (txtHeader != nullptr) txtHeader->text = YAZI::BOLUMTAMAMLANDI();
        if (txtRekor != nullptr) txtRekor->GetObject().SetActive(rekorVarMi);
        StartRoutine(CorYildizSesleri(yildiz));
        const Diller dil = KayitOyun::GetHangiDil();
        // The spoken time is rounded as YazilariAta rounds the shown one, half to even (62.5 gives
        // 62, 63.5 gives 64), so the two agree.
        engine::Announce(erisim::Metin("A11yKazandi", {YAZI::BOLUMTAMAMLANDI(), SayiBicimi::Tam(yildiz, dil),
                                                       SayiBicimi::Sure(engine::RoundHalfEven(sure), dil)}));
    } else {
        SesCal(sesKutusu, 2);
        engine::Announce(erisim::Metin("A11yKaybetti", {YAZI::TEKRARDENE()}));
        // A lost level offers no way on to the next one; only retry and the level select remain.
        if (btnSonraki != nullptr) btnSonraki->SetInteractable(false);
        if (myAnim != nullptr) myAnim->SetInteger(YILDIZ, 0);
        if (txtHeader != nullptr) txtHeader->text = YAZI::TEKRARDENE();
        if (txtRekor != nullptr) txtRekor->GetObject().SetActive(false);
        // This line occupies the same place as the record mark, which is why the mark is switched
        // off just above.
        if (txtSureBitti != nullptr) {
            txtSureBitti->text = YAZI::SureBitti();
            txtSureBitti->GetObject().SetActive(true);
        }
    }
    // Must follow both branches: it also formats the title and the time-ran-out line, whose texts
    // are set there.
    YazilariAta(sure);
}

void CanvasSonucEkrani::YazilariAta(float sure) {
    const Diller dil = KayitOyun::GetHangiDil();
    const std::string t = SayiBicimi::Sure(engine::RoundHalfEven(sure), dil);
    // The word first, the time after it, in reading order: right to left the screen is mirrored.
    if (txtSure != nullptr) txtSure->text = YAZI::SUREii();
    if (txtRekorSure != nullptr) txtRekorSure->text = t;
    if (txtRekor != nullptr) txtRekor->text = YAZI::Rekor();
    // The scene's build index doubles as the level number shown in the badge.
    if (txtBolum != nullptr) txtBolum->text = SayiBicimi::Tam(buildIndex, dil);
    std::vector<engine::Label*> yazilar;
    // Missing labels are left out, so the formatter is handed only real ones.
    for (engine::Label* label : {txtHeader, txtRekorSure, txtSure, txtBolum, txtRekor, txtSureBitti}) {
        if (label != nullptr) yazilar.push_back(label);
    }
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, yazilar);
}

void CanvasSonucEkrani::ButtonlaraHadlerAta() {
    if (btnSonraki != nullptr) btnSonraki->AddListener([this] { HandleSonraki(); });
    if (btnMenu != nullptr) btnMenu->AddListener([this] { HandleMenu(); });
    if (btnTekrar != nullptr) btnTekrar->AddListener([this] { HandleTekrar(); });
}

void CanvasSonucEkrani::HandleTekrar() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Secildi();
    SesCal(sesKutusu, 5);
    StartRoutine(CorTekrar());
}

void CanvasSonucEkrani::HandleMenu() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Secildi();
    StartRoutine(CorAnaMenu(1.0f));
}

void CanvasSonucEkrani::HandleSonraki() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Secildi();
    SesCal(sesKutusu, 5);
    StartRoutine(CorSonraki());
}

double CanvasSonucEkrani::YildizlarBitti(int yildiz) {
    if (yildiz <= 0) return 1.0;
    const double sonYildiz = ILK_YILDIZ + (std::min(yildiz, 3) - 1) * static_cast<double>(YILDIZ_ARASI);
    return std::max(1.0, sonYildiz + YILDIZ_BELIRME);
}

// With two stars, the first sounds and shows at 0.9 s and the second at 1.4 s. With none, the loop
// is skipped and nothing sounds.
engine::Routine CanvasSonucEkrani::CorYildizSesleri(int yildiz) {
    co_await engine::Wait(ILK_YILDIZ);
    for (int n = 1; n <= yildiz; ++n) {
        SesCal(sesKutusu, 7);
        // Raising the count moves the animator to its next star state, so the sound and the pop-in
        // start together.
        if (myAnim != nullptr) myAnim->SetInteger(GOSTERILEN, n);
        co_await engine::Wait(YILDIZ_ARASI);
    }
}

engine::Routine CanvasSonucEkrani::CorTekrar() {
    co_await engine::Wait(0.5);
    SahneDegistirici::HangiSahneye(GetWorld().ActiveSceneIndex());
}

engine::Routine CanvasSonucEkrani::CorSonraki() {
    co_await engine::Wait(0.5);
    // The next level depends on how many pictures the current category has; a result of zero or
    // less means there is none, and the player goes to the level select instead.
    const int sonraki =
        kurallar::SonrakiBolum(buildIndex, KayitOyun::GetSayiToplamKategoriResim(KayitOyun::GetOyunKategori()));
    if (sonraki > 0) {
        SahneDegistirici::HangiSahneye(sonraki);
    } else {
        SeviyeSecimineDon();
    }
}

engine::Routine CanvasSonucEkrani::CorAnaMenu(float sure) {
    SesCal(sesKutusu, 5);
    SetCanvasCikis(true);
    co_await engine::Wait(sure);
    SeviyeSecimineDon();
}

void CanvasSonucEkrani::SetCanvasCikis(bool deger) {
    if (canvasGecis != nullptr && !canvasGecis->IsRemoved()) canvasGecis->SetCikis(deger);
}

// Covers all three buttons, so once one choice is accepted no other can start a competing routine
// during its delay.
void CanvasSonucEkrani::Secildi() {
    Kapat(btnSonraki);
    Kapat(btnTekrar);
    Kapat(btnMenu);
}

// ---------------------------------------------------------------- CanvasKoleksiyonBulundu

void CanvasKoleksiyonBulundu::Started() {
    // This dialog keeps no pointer to the effect player; it looks it up at each use.
    SesCal(GetWorld().FindObjectOfType<SesKutusu>(), 6);
    if (txtHeader != nullptr) {
        txtHeader->text = YAZI::SERGIICINTABLOBULUNDU();
        DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, {txtHeader});
    }
    if (btnKapat != nullptr) btnKapat->AddListener([this] { HandleKapat(); });
    AcilisiOynat(GetObject());
    GeriTusuEkle(GetObject(), btnKapat);
}

void CanvasKoleksiyonBulundu::SetKoleksiyonSprite(const engine::Picture* koleksiyonResmi) {
    if (imgResim == nullptr) return;
    // The given picture is swapped for its large version first, and the title below is looked up
    // from the picture actually shown.
    imgResim->picture = GetResimKutusu::GetBuyukResim(koleksiyonResmi);
    // The template leaves the image fully clear, so without this the painting would stay
    // invisible.
    imgResim->color = engine::Color::White();
    if (txtTabloAdi != nullptr) {
        // The title in the player's language, formatted as every label is (Arabic comes out shaped).
        txtTabloAdi->text = TabloAdi(imgResim->picture);
        DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), TABLO_ADI_BOYUTU, {txtTabloAdi});
    }
}

void CanvasKoleksiyonBulundu::HandleKapat() {
    // The template gives this dialog no closing animation, so it is removed at once instead of
    // through a routine as the pause dialog is.
    Kapat(btnKapat);
    SesCal(GetWorld().FindObjectOfType<SesKutusu>(), 3);
    GetObject().Remove();
}
