// CanvasAnaMenuYoneticisi: the main menu's handlers and routines, its scene (wall, logo, buttons,
// entry animation) and the registration of its two dialog templates.
#include "shell/ana_menu.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/kayit.h"
#include "engine/anchor.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/world.h"
#include "shell/canvas_gecis.h"
#include "shell/cikis_uyari.h"
#include "shell/gorunum.h"
#include "shell/linkler_resources.h"
#include "shell/nasil_oynanir.h"
#include "shell/sahne_degistirici.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

using engine::Object;

// The menu's looks come in once the curtain starts to open: each part fades and settles in turn,
// then a soft halo breathes out of the play button a few times and rests as a still glow, until
// the next input (a touch, a key, a button, the window's focus back) lets it breathe again.
class AnaMenuCanlandirma : public engine::Component {
public:
    struct Parca {
        Object* hedef = nullptr;
        float gecikme = 0.0f;  // seconds after the scene starts
        float sure = 0.5f;
        float kayma = 0.0f;    // starts this many pixels below (negative: above) its place
        float ilkOlcek = 1.0f;
        engine::Ease ease = engine::Ease::OutCubic;
        float sonY = 0.0f;     // its place, kept when the scene is built
        float sonOlcek = 1.0f;
    };

    // The halo behind the play button; null when there is none.
    Object* hale = nullptr;
    // Seconds of one breath of the halo, and the part of it the halo grows.
    static constexpr float HALE_PERIYODU = 2.6f;
    static constexpr float HALE_BUYUME = 1.5f;
    // Looks a second the halo shows while it breathes.
    static constexpr float HALE_HIZI = 15.0f;
    // Breaths after the menu appears or after the last input, before the halo rests.
    static constexpr int HALE_NEFES = 3;
    // The resting glow, a ring just beyond the button, and the seconds it takes to light up at
    // the end of the last breath.
    static constexpr float HALE_DINLENME = 0.3f;
    static constexpr float HALE_DINLENME_OLCEK = 1.12f;
    static constexpr float HALE_YANMA = 0.6f;

private:
    std::vector<Parca> parcalar;
    float gecen = 0.0f;   // seconds since the scene started
    float bitis = 0.0f;   // when the last part has settled
    float nefesBasi = -1.0f;  // when the breaths began (negative: not yet)
    int sonNefes = HALE_NEFES;  // breaths from nefesBasi on; the halo rests from the end of the last
    bool sakin = false;   // calm motion: the parts only fade in, the halo rests at once

public:
    // Calm motion: no part slides or grows into its place, and the halo never breathes.
    void Started() override {
        sakin = KayitAyarlar::SakinHareketMi();
        if (!sakin) return;
        for (Parca& p : parcalar) {
            p.kayma = 0.0f;
            p.ilkOlcek = p.sonOlcek;
            p.hedef->localPosition.y = p.sonY;
            p.hedef->localScale = {p.sonOlcek, p.sonOlcek, 1.0f};
        }
    }

    // Moves every part towards its place, then lets the halo breathe.
    void LateUpdate() override {
        gecen += GetWorld().DeltaTime();
        for (const Parca& p : parcalar) {
            if (p.sure <= 0.0f) continue;
            const float t = std::fmin(1.0f, std::fmax(0.0f, (gecen - p.gecikme) / p.sure));
            const float e = engine::ApplyEase(p.ease, t);
            p.hedef->opacity = engine::ApplyEase(engine::Ease::OutCubic, t);
            p.hedef->localPosition.y = p.sonY - p.kayma * (1.0f - e);
            const float olcek = engine::Lerp(p.ilkOlcek, p.sonOlcek, e);
            p.hedef->localScale = {olcek, olcek, 1.0f};
        }
        if (hale != nullptr) Nefes();
    }

    void FocusChanged(bool hasFocus) override {
        if (hasFocus) YenidenNefes();
    }

    // Input arrived: a few more breaths from now (the one under way counts as the first).
    void YenidenNefes() {
        if (nefesBasi < 0.0f) return;  // the first breaths are still to come
        const int su = static_cast<int>(std::floor((gecen - nefesBasi) / HALE_PERIYODU));
        if (su >= sonNefes) {
            nefesBasi = gecen;  // resting: a breath starts at once
            sonNefes = HALE_NEFES;
        } else {
            sonNefes = su + HALE_NEFES;
        }
    }

    // The halo's breath, at a low rate: a new look HALE_HIZI times a second while it grows and
    // fades, nothing between breaths, a still glow once it rests, and the still glow while the
    // window has no focus (the window sleeps between the wake-ups asked for here, and for good
    // once the halo rests).
    void Nefes() {
        engine::World& world = GetWorld();
        if (gecen < bitis) {
            hale->opacity = 0.0f;
            return;
        }
        if (sakin) {
            Dinlen();
            return;
        }
        if (nefesBasi < 0.0f) nefesBasi = bitis;
        const engine::Input& giris = world.GetInput();
        if (giris.TouchCount() > 0 || giris.BackPressed() || giris.WheelDelta() != 0.0f || !giris.NavActions().empty()) {
            YenidenNefes();
        }
        const float adim = 1.0f / HALE_HIZI;
        const float gecenNefes = gecen - nefesBasi;
        const int kacinci = static_cast<int>(std::floor(gecenNefes / HALE_PERIYODU));
        if (kacinci >= sonNefes || !world.HasFocus()) {
            Dinlen();
            return;
        }
        const float nefes = gecenNefes - static_cast<float>(kacinci) * HALE_PERIYODU;
        const float an = std::floor(nefes / adim) * adim;  // the tick this frame belongs to
        if (an < HALE_BUYUME) {
            const float b = std::fmin(1.0f, an / HALE_BUYUME);
            const float olcek = 1.0f + 0.3f * engine::ApplyEase(engine::Ease::OutCubic, b);
            hale->localScale = {olcek, olcek, 1.0f};
            hale->opacity = 0.55f * (1.0f - b);
            world.WakeAt(world.Time() + (an + adim - nefes));
            return;
        }
        const float yanmaBasi = HALE_PERIYODU - HALE_YANMA;
        hale->localScale = {HALE_DINLENME_OLCEK, HALE_DINLENME_OLCEK, 1.0f};
        if (kacinci + 1 < sonNefes || an < yanmaBasi) {
            // Between breaths: nothing; before the last one ends, the still glow lights up.
            hale->opacity = 0.0f;
            const float sonraki = kacinci + 1 < sonNefes ? HALE_PERIYODU : yanmaBasi;
            world.WakeAt(world.Time() + (sonraki - nefes));
            return;
        }
        const float y = std::fmin(1.0f, (an - yanmaBasi) / HALE_YANMA);
        hale->opacity = HALE_DINLENME * engine::ApplyEase(engine::Ease::OutCubic, y);
        world.WakeAt(world.Time() + std::fmin(an + adim, HALE_PERIYODU) - nefes);
    }

    // The still glow: no wake-ups of its own.
    void Dinlen() {
        hale->localScale = {HALE_DINLENME_OLCEK, HALE_DINLENME_OLCEK, 1.0f};
        hale->opacity = HALE_DINLENME;
    }

    // Puts a part at its starting look.
    void Ekle(Parca parca) {
        parca.sonY = parca.hedef->localPosition.y;
        parca.sonOlcek = parca.hedef->localScale.x;
        parca.hedef->opacity = 0.0f;
        parca.hedef->localPosition.y = parca.sonY - parca.kayma;
        parca.hedef->localScale = {parca.ilkOlcek, parca.ilkOlcek, 1.0f};
        if (parca.gecikme + parca.sure > bitis) bitis = parca.gecikme + parca.sure;
        parcalar.push_back(parca);
    }
};

constexpr float PLAY_BOYU = 440.0f;
constexpr float SIRA_Y = -440.0f;  // the row of the four smaller buttons, above the wainscot
constexpr const char* LOGO_YEDEK = "Marvessa Memory";

// A soft gold disc of the play button's size, drawn behind it.
Object* HaleKur(Object* canvas, engine::Vec3 konum) {
    Object* hale = canvas->CreateChild("Hale");
    hale->localPosition = konum;
    hale->size = {PLAY_BOYU, PLAY_BOYU};
    hale->opacity = 0.0f;
    auto* resim = hale->AddComponent<engine::Image>();
    resim->picture = canvas->GetWorld().GetResources().LoadPicture("img/UI/yuvarlak");
    resim->color = gorunum::ALTIN;
    resim->raycastTarget = false;
    // A square would not read as a halo: without the round picture there is none.
    if (resim->picture == nullptr) hale->SetActive(false);
    return hale;
}

// The title: the logo picture, or the game's name in gold letters when the picture is missing.
Object* LogoKur(Object* canvas) {
    engine::Image* resim = gorunum::ResimKur(canvas, "imgLogo", gorunum::Yukle(canvas, "img/UI/logo"),
                                             {0.0f, 560.0f, 0.0f}, {900.0f, 300.0f});
    resim->preserveAspect = true;
    Object* logo = &resim->GetObject();
    if (resim->picture == nullptr) {
        engine::Label* yazi =
            gorunum::YaziKur(logo, "txtLogo", {0.0f, 0.0f, 0.0f}, {900.0f, 200.0f}, 3.2f, gorunum::ALTIN);
        yazi->text = LOGO_YEDEK;
        yazi->font = GetFont::Hangi(Fontlar::eng);
        yazi->fontSize = 40;
    }
    return logo;
}

}  // namespace

void CanvasAnaMenuYoneticisi::Created() {
    engine::World& world = GetWorld();
    sesKutusu = world.FindObjectOfType<SesKutusu>();
    canvasGecis.clear();
    for (CanvasGecis* perde : world.FindObjectsOfType<CanvasGecis>()) canvasGecis.emplace_back(perde);
}

void CanvasAnaMenuYoneticisi::Started() {
    OyunIlkAcilis();
    StartRoutine(CorGiris(SURE_GIRIS));
    KategoriAcikMi();
    AtaButtonlaraHandle();
    GeriTusuEkle(GetObject(), [this] { EscyeBasilinceYapilacaklar(); });
}

// One choice at a time: a press while another button's routine waits (or the menu is being left)
// is ignored, so the first choice happens whole.
void CanvasAnaMenuYoneticisi::HandlePlay() {
    if (!SecimKilidi::Al(GetWorld())) return;
    Mesgul();
    StartRoutine(enumeratorPlay(gecikmeSuresiPlay));
}

void CanvasAnaMenuYoneticisi::HandleSergi() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Mesgul();
    StartRoutine(enumeratorSergi(gecikmeSuresiSergi));
}

void CanvasAnaMenuYoneticisi::HandleAyarlar() {
    if (!SecimKilidi::Ayril(GetWorld())) return;
    Mesgul();
    StartRoutine(enumeratorAyarlar(gecikmeSuresiAyarlar));
}

void CanvasAnaMenuYoneticisi::HandleCikis() {
    if (!SecimKilidi::Al(GetWorld())) return;
    Mesgul();
    StartRoutine(enumeratorCikis(gecikmeSuresiCikis));
}

void CanvasAnaMenuYoneticisi::HandleNasilOynanir() {
    if (SecimKilidi::VarMi(GetWorld())) return;
    Mesgul();
    UretNasilOynanir();
}

engine::Routine CanvasAnaMenuYoneticisi::CorGiris(double sure) {
    co_await engine::Wait(sure);
    // Left before the curtain opened: it stays closed for the next scene.
    if (SecimKilidi::Ayriliyor(GetWorld())) co_return;
    SetCanvasCikis(false);
    // The menu at rest, nothing chosen and nothing open over it: a restart now takes nothing from
    // the player (a waiting update may start). Any choice, dialog or leaving takes it back.
    if (!mesgul && !SecimKilidi::VarMi(GetWorld())) engine::SetSafeToRestart(true);
}

engine::Routine CanvasAnaMenuYoneticisi::CorIlkAcilisNasilOynanir() {
    co_await engine::Wait(SURE_ILK_NASIL);
    // A menu that is being left shows nothing more; the mark stays unset for the next visit.
    if (SecimKilidi::Ayriliyor(GetWorld())) co_return;
    UretNasilOynanir();
}

engine::Routine CanvasAnaMenuYoneticisi::enumeratorPlay(float sure) {
    SesCal(SES_PLAY);
    co_await engine::Wait(sure);
    UretKategoriSecimi();
    SecimKilidi::Birak(GetWorld());
}

engine::Routine CanvasAnaMenuYoneticisi::enumeratorSergi(float sure) {
    SesCal(SES_SERGI);
    SetCanvasCikis(true);
    co_await engine::Wait(sure);
    SahneDegistirici::HangiSahneye(Sahne::Sergi);
}

engine::Routine CanvasAnaMenuYoneticisi::enumeratorAyarlar(float sure) {
    SesCal(SES_AYARLAR);
    co_await engine::Wait(sure);
    SahneDegistirici::HangiSahneye(Sahne::Ayarlar);
}

engine::Routine CanvasAnaMenuYoneticisi::enumeratorCikis(float sure) {
    co_await engine::Wait(sure);
    if (UretCikisUyarisi()) SesCal(SES_CIKIS);
    SecimKilidi::Birak(GetWorld());
}

// The first showing is marked only when the how-to-play dialog is actually shown (UretNasilOynanir),
// so a player who leaves the menu within the delay sees it on the next visit.
void CanvasAnaMenuYoneticisi::OyunIlkAcilis() {
    if (!engine::GameStore().HasKey(KayitOyun::ILK_ACILIS2)) StartRoutine(CorIlkAcilisNasilOynanir());
}

void CanvasAnaMenuYoneticisi::KategoriAcikMi() {
    if (KayitUI::GetKategoriAcikMi()) UretKategoriSecimi();
}

void CanvasAnaMenuYoneticisi::AtaButtonlaraHandle() {
    if (btnPlay != nullptr) btnPlay->AddListener([this] { HandlePlay(); });
    if (btnSergi != nullptr) btnSergi->AddListener([this] { HandleSergi(); });
    if (btnAyarlar != nullptr) btnAyarlar->AddListener([this] { HandleAyarlar(); });
    if (btnCikis != nullptr) btnCikis->AddListener([this] { HandleCikis(); });
    if (btnNasilOynanir != nullptr) btnNasilOynanir->AddListener([this] { HandleNasilOynanir(); });
}

// The back key, when the menu itself is the topmost screen (an open dialog takes the key first):
// the quit dialog at once, without a sound; while one is open it adds none.
void CanvasAnaMenuYoneticisi::EscyeBasilinceYapilacaklar() {
    if (!escAktif) return;
    if (GetObject().ChildCount() != 0) return;
    Mesgul();
    UretCikisUyarisi();
}

// At the menu object's position, unrotated, as a root of its own (not under the menu's object).
// One at a time; showing it marks the first showing done.
void CanvasAnaMenuYoneticisi::UretNasilOynanir() {
    Mesgul();
    if (GetWorld().FindObjectOfType<CanvasNasilOynanir>() != nullptr) return;
    const engine::Prefab* sablon = GetGameObj::Hangi(PrefabsUyariKutulari::CanvasNasilOynanir);
    if (sablon == nullptr) {
        engine::Log("Main menu: no how-to-play template is registered; nothing opened");
        return;
    }
    if (GetWorld().Instantiate(*sablon, GetObject().WorldPosition()) != nullptr) KayitOyun::IsIlkAcilis2();
}

// At the template's own position.
void CanvasAnaMenuYoneticisi::UretKategoriSecimi() {
    Mesgul();
    const engine::Prefab* sablon = GetGameObj::Hangi(PrefabsUyariKutulari::CanvasKategoriSecimi);
    if (sablon == nullptr) {
        engine::Log("Main menu: no category chooser template is registered; nothing opened");
        return;
    }
    GetWorld().Instantiate(*sablon);
}

// At the template's own position. One quit dialog at a time: the back key and the quit button's
// routine may both ask within the button's delay.
bool CanvasAnaMenuYoneticisi::UretCikisUyarisi() {
    Mesgul();
    if (GetWorld().FindObjectOfType<CanvasUyariKutusuCikis>() != nullptr) return false;
    const engine::Prefab* sablon = GetGameObj::Hangi(PrefabsUyariKutulari::CanvasUyariKutusuCikis);
    if (sablon == nullptr) {
        engine::Log("Main menu: no quit dialog template is registered; nothing opened");
        return false;
    }
    return GetWorld().Instantiate(*sablon) != nullptr;
}

void CanvasAnaMenuYoneticisi::Mesgul() {
    mesgul = true;
    engine::SetSafeToRestart(false);
}

void CanvasAnaMenuYoneticisi::Removed() { engine::SetSafeToRestart(false); }

// A curtain copy that removed itself under the single-instance rule is skipped.
void CanvasAnaMenuYoneticisi::SetCanvasCikis(bool deger) {
    for (const engine::Ref<CanvasGecis>& ref : canvasGecis) {
        CanvasGecis* perde = ref.Get();
        if (perde != nullptr && !perde->IsRemoved()) perde->SetCikis(deger);
    }
}

void CanvasAnaMenuYoneticisi::SesCal(int hangi) {
    if (SesKutusu* ses = sesKutusu.Get()) ses->PlaySesOver(hangi);
}

void BuildMainMenuScene(engine::World& world) {
    world.background = engine::Color::Hex(0x2A1A14);
    Object* canvas = gorunum::KanvasKok(world, "CanvasAnaMenu", 0);

    engine::CoverParent(&gorunum::ResimKur(canvas, "imgDuvar", gorunum::Yukle(canvas, gorunum::DUVAR), {},
                                           {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y},
                                           gorunum::DUVAR_RENGI)
                                ->GetObject());
    Object* logo = LogoKur(canvas);

    const engine::Vec3 playYeri{0.0f, 20.0f, 0.0f};
    Object* hale = HaleKur(canvas, playYeri);
    engine::Button* play = gorunum::YuvarlakButon(canvas, "btnPlay", "play", playYeri, PLAY_BOYU);
    // Where the application cannot end itself (a browser tab) the quit button stays hidden and the
    // other three close ranks in the middle.
    const bool cikisVar = engine::CanQuit();
    const float kayma = cikisVar ? 0.0f : 130.0f;
    engine::Button* nasil = gorunum::YuvarlakButon(canvas, "btnNasilOynanir", "nasil", {-400.0f + kayma, SIRA_Y, 0.0f}, 170.0f);
    engine::Button* sergi = gorunum::YuvarlakButon(canvas, "btnSergi", "sergi", {-140.0f + kayma, SIRA_Y, 0.0f}, 230.0f);
    engine::Button* ayarlar = gorunum::YuvarlakButon(canvas, "btnAyarlar", "ayarlar", {140.0f + kayma, SIRA_Y, 0.0f}, 230.0f);
    engine::Button* cikis = gorunum::YuvarlakButon(canvas, "btnCikis", "cikis", {400.0f, SIRA_Y, 0.0f}, 170.0f);
    if (!cikisVar) cikis->GetObject().SetActive(false);

    auto* canlandirma = canvas->AddComponent<AnaMenuCanlandirma>();
    canlandirma->hale = hale->ActiveSelf() ? hale : nullptr;
    const float giris = static_cast<float>(CanvasAnaMenuYoneticisi::SURE_GIRIS);
    canlandirma->Ekle({logo, giris, 0.7f, -60.0f, 0.96f, engine::Ease::OutCubic});
    canlandirma->Ekle({&play->GetObject(), giris + 0.15f, 0.6f, 0.0f, 0.6f, engine::Ease::OutBack});
    Object* sira[] = {&nasil->GetObject(), &sergi->GetObject(), &ayarlar->GetObject(), &cikis->GetObject()};
    for (int i = 0; i < (cikisVar ? 4 : 3); ++i) {
        canlandirma->Ekle({sira[i], giris + 0.35f + 0.08f * i, 0.5f, 90.0f, 0.9f, engine::Ease::OutBack});
    }

    BuildSesKutusu(world);
    BuildCurtain(world);

    // The menu's own object carries no children: the back key looks at that.
    Object* yonetici = world.CreateObject("AnaMenuYoneticisi");
    auto* menu = yonetici->AddComponent<CanvasAnaMenuYoneticisi>();
    menu->btnPlay = play;
    menu->btnSergi = sergi;
    menu->btnAyarlar = ayarlar;
    menu->btnCikis = cikis;
    menu->btnNasilOynanir = nasil;
}

void RegisterMenuTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasNasilOynanir),
                               BuildNasilOynanir);
    resources.RegisterTemplate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasUyariKutusuCikis),
                               BuildUyariKutusuCikis);
}
