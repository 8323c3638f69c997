// Kart: a play-scene card's states, its press handler, its frames and its flip; and the card template.
#include "game/kart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/kayit.h"
#include "shell/erisilebilirlik.h"
#include "shell/tablo_adi.h"
#include "engine/world.h"
#include "game/game_manager.h"
#include "game/level_table.h"

namespace {

// The corner radius of a card's pictures (img/_OYUN/Kart), in card pixels.
constexpr float KART_KOSESI = 14.0f;


// The picture sits inside the frame, in the card's 3:4 shape.
constexpr float RESIM_GENISLIK = 204.0f;
constexpr float RESIM_YUKSEKLIK = 272.0f;
// How much a found card swells at the height of its glow.
constexpr float NABIZ_BUYUME = 0.08f;
constexpr engine::Color VURGU_RENGI = engine::Color::Hex(0xFFE7A0);
// Page frames of the template: cerceve1 .. cerceve5.
constexpr int SAYFA_CERCEVESI = 5;
// The closed face's colour when its picture is missing.
constexpr engine::Color KAPALI_YEDEK_RENK = engine::Color::Hex(0x6D4C41);

// A frame without its picture draws nothing (not a plain rectangle over the painting).
void CerceveGoster(engine::Image* image, const engine::Picture* resim) {
    if (image == nullptr) return;
    image->picture = resim;
    image->color = resim ? engine::Color::White() : engine::Color::Clear();
}

engine::Object* KartKur(engine::World& world) {
    engine::Resources& res = world.GetResources();
    engine::Object* kok = world.CreateObject("Kart");
    kok->size = {KART_GENISLIK, KART_YUKSEKLIK};

    engine::Object* nabiz = kok->CreateChild("Nabiz");
    nabiz->size = kok->size;
    engine::Object* gorsel = nabiz->CreateChild("Gorsel");
    gorsel->size = kok->size;

    engine::Object* resim = gorsel->CreateChild("imgResim");
    resim->size = {RESIM_GENISLIK, RESIM_YUKSEKLIK};
    auto* imgResim = resim->AddComponent<engine::Image>();
    imgResim->color = engine::Color::Hex(0xE8E0D0);  // a blank face until a picture is given

    engine::Object* kapali = gorsel->CreateChild("imgCerceveKapali");
    kapali->size = kok->size;
    auto* imgKapali = kapali->AddComponent<engine::Image>();
    kapali->SetActive(false);  // the preview shows the pictures

    // The frame does not turn: it stays over both faces and keeps the card's touch area whole.
    engine::Object* cerceve = nabiz->CreateChild("imgCerceve");
    cerceve->size = kok->size;
    auto* imgCerceve = cerceve->AddComponent<engine::Image>();

    engine::Object* vurgu = nabiz->CreateChild("Vurgu");
    vurgu->size = {KART_GENISLIK * 1.06f, KART_YUKSEKLIK * 1.06f};
    vurgu->opacity = 0.0f;
    auto* imgVurgu = vurgu->AddComponent<engine::Image>();
    imgVurgu->color = VURGU_RENGI;
    imgVurgu->raycastTarget = false;

    // The button first: it takes the closed face as the graphic that shows a press.
    auto* buton = kok->AddComponent<engine::Button>();
    buton->cornerRadius = KART_KOSESI;
    buton->targetGraphic = imgKapali;
    buton->disabledTint = engine::Color::White();
    buton->pressedTint = engine::Color::Hex(0xD9CFC0);
    buton->disabledContentOpacity = 1.0f;

    auto* kart = kok->AddComponent<Kart>();
    kart->imgResim = imgResim;
    kart->imgCerceve = imgCerceve;
    kart->imgCerceveKapali = imgKapali;
    kart->gorsel = gorsel;
    kart->nabiz = nabiz;
    kart->vurgu = vurgu;
    kart->spriteCerceveler.push_back(res.LoadPicture("img/_OYUN/Kart/cerceve0"));
    for (int p = 1; p <= SAYFA_CERCEVESI; ++p) {
        kart->spriteCerceveler.push_back(res.LoadPicture("img/_OYUN/Kart/cerceve" + std::to_string(p)));
    }
    kart->spriteCercevelerKapali = {nullptr, res.LoadPicture("img/_OYUN/Kart/kapali1"),
                                    res.LoadPicture("img/_OYUN/Kart/kapali2"), res.LoadPicture("img/_OYUN/Kart/kapali3")};
    CerceveGoster(imgCerceve, kart->spriteCerceveler[1]);
    imgKapali->picture = kart->spriteCercevelerKapali[1];
    imgVurgu->picture = kart->spriteCerceveler[0];
    return kok;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void Kart::Created() {
    gameManager = GetWorld().FindObjectOfType<GameManager>();
    myButton = GetObject().GetComponent<engine::Button>();
    if (myButton != nullptr) {
        myButton->AddListener([this] { HandleMyButton(); });
        myButton->SetInteractable(false);
    }
    AtaCerceve(KayitOyun::GetOyunZorluk(), KayitOyun::GetOyunKategori());
    _kartAdi = imgResim != nullptr ? imgResim->PictureName() : std::string();
    kapali = imgCerceveKapali != nullptr && imgCerceveKapali->GetObject().ActiveSelf();
    gorunenKapali = kapali;
    sakin = KayitAyarlar::SakinHareketMi();
    auto* erisilebilir = GetObject().AddComponent<engine::Accessible>();
    erisilebilir->describe = [this] { return Erisim(); };
    kapaliOpaklik = kapali ? 1.0f : 0.0f;
}

void Kart::LateUpdate() {
    const float dt = GetWorld().DeltaTime();
    if (sakin) {
        SakinGecis(dt);
    } else if (gorsel != nullptr) {
        if (gorunenKapali != kapali) {
            olcekX -= dt / YARIM_DONUS;
            if (olcekX <= 0.0f) {
                olcekX = 0.0f;
                gorunenKapali = kapali;
                if (imgCerceveKapali != nullptr) imgCerceveKapali->GetObject().SetActive(gorunenKapali);
            }
        } else if (olcekX < 1.0f) {
            olcekX = std::min(1.0f, olcekX + dt / YARIM_DONUS);
        }
        gorsel->localScale.x = olcekX;
    }
    if (vurguZamani >= 0.0f) {
        vurguZamani += dt;
        const float t = std::min(vurguZamani / VURGU_SURESI, 1.0f);
        const float tepe = std::sin(std::numbers::pi_v<float> * t);
        if (vurgu != nullptr) vurgu->opacity = tepe;
        const float buyume = sakin ? 0.0f : NABIZ_BUYUME * tepe;
        if (nabiz != nullptr) nabiz->localScale = {1.0f + buyume, 1.0f + buyume, 1.0f};
        if (t >= 1.0f) vurguZamani = -1.0f;
    }
}

// ---------------------------------------------------------------- operations

void Kart::SetKart(const engine::Picture* resim) {
    if (imgResim != nullptr) {
        imgResim->picture = resim;
        imgResim->color = engine::Color::White();
    }
    _kartAdi = resim != nullptr ? resim->Name() : std::string();
}

void Kart::StartGame() {
    KapaliYuzuGoster(true);
    if (myButton != nullptr) myButton->SetInteractable(true);
}

void Kart::DoKartiKapat() {
    KapaliYuzuGoster(true);
    if (myButton != nullptr) myButton->SetInteractable(true);
}

void Kart::SetKartBulundu(bool deger) {
    _kartBulundu = deger;
    if (!spriteCerceveler.empty()) CerceveGoster(imgCerceve, spriteCerceveler[0]);
    if (deger) vurguZamani = 0.0f;
}

void Kart::DestroyKart() { GetObject().Remove(); }

bool Kart::IsDonuyor() const {
    if (sakin) return kapaliOpaklik != (kapali ? 1.0f : 0.0f);
    return gorunenKapali != kapali || olcekX < 1.0f;
}

// ---------------------------------------------------------------- handlers

void Kart::HandleMyButton() {
    if (_kartBulundu) return;
    // The painting that turns up is heard as it is seen (before a pair found is said).
    if (kapali && engine::AccessibilityListening()) engine::Announce(TabloAdi(imgResim ? imgResim->picture : nullptr));
    if (gameManager != nullptr) {
        gameManager->SesCal(0);
        gameManager->CheckKartCifti(this);
    }
    KapaliYuzuGoster(!kapali);
    if (myButton != nullptr) myButton->SetInteractable(kapali);
}

// ---------------------------------------------------------------- helpers

engine::AccessibleDescription Kart::Erisim() const {
    engine::AccessibleDescription d;
    d.role = engine::AccessibleRole::Card;
    d.disabled = myButton != nullptr && !myButton->IsInteractable() && !_kartBulundu;
    // The place on the board: the card's turn among the cards, in the board's rows.
    int sira = 0;
    int sutunlar = 1;
    if (const engine::Object* tahta = GetObject().Parent()) {
        if (const auto* grid = tahta->GetComponent<engine::GridLayout>()) sutunlar = std::max(1, grid->columns);
        for (int i = 0; i < tahta->ChildCount(); ++i) {
            const engine::Object* c = tahta->Child(i);
            if (c == &GetObject()) break;
            if (c->ActiveSelf() && c->GetComponent<Kart>() != nullptr && !c->GetComponent<Kart>()->IsRemoved()) ++sira;
        }
    }
    const std::string satir = std::to_string(sira / sutunlar + 1);
    const std::string sutun = std::to_string(sira % sutunlar + 1);
    if (kapali) {
        d.label = erisim::Metin("A11yKartKapali", {satir, sutun});
        return d;
    }
    const std::string ad = TabloAdi(imgResim ? imgResim->picture : nullptr);
    d.label = erisim::Metin(_kartBulundu ? "A11yKartBulundu" : "A11yKartAcik", {satir, sutun, ad});
    return d;
}

void Kart::AtaCerceve(Zorluk zorluk, Kategori kategori) {
    int kapaliSira = 0;
    if (zorluk == Zorluk::ZOR) kapaliSira = 3;
    else if (zorluk == Zorluk::NORMAL) kapaliSira = 2;
    else if (zorluk == Zorluk::KOLAY) kapaliSira = 1;
    if (kapaliSira > 0 && imgCerceveKapali != nullptr && static_cast<size_t>(kapaliSira) < spriteCercevelerKapali.size()) {
        imgCerceveKapali->picture = spriteCercevelerKapali[static_cast<size_t>(kapaliSira)];
    }
    if (myButton != nullptr && imgCerceveKapali != nullptr) {
        // The button repaints the closed face on every state change: give it the face chosen here.
        const engine::Color renk = imgCerceveKapali->picture ? engine::Color::White() : KAPALI_YEDEK_RENK;
        myButton->normalPicture = imgCerceveKapali->picture;
        myButton->normalTint = renk;
        myButton->disabledTint = renk;
        imgCerceveKapali->color = renk;
    }

    // A stored page out of range (below 1, or without a frame of its own) shows frame 1.
    int p = KayitOyun::GetMenuKacinciSayfadaKaldi(zorluk, kategori);
    if (p < 1 || p >= static_cast<int>(spriteCerceveler.size())) p = 1;
    if (static_cast<size_t>(p) < spriteCerceveler.size()) CerceveGoster(imgCerceve, spriteCerceveler[static_cast<size_t>(p)]);
}

// Calm motion: the closed face fades in over the picture, or out of it, without turning; it is
// there (and takes the button's looks) while any of it shows.
void Kart::SakinGecis(float dt) {
    const float hedef = kapali ? 1.0f : 0.0f;
    if (kapaliOpaklik < hedef) kapaliOpaklik = std::min(hedef, kapaliOpaklik + dt / CAPRAZ_GECIS);
    if (kapaliOpaklik > hedef) kapaliOpaklik = std::max(hedef, kapaliOpaklik - dt / CAPRAZ_GECIS);
    gorunenKapali = kapaliOpaklik > 0.0f;
    if (imgCerceveKapali != nullptr) {
        engine::Object& yuz = imgCerceveKapali->GetObject();
        yuz.opacity = kapaliOpaklik;
        if (yuz.ActiveSelf() != gorunenKapali) yuz.SetActive(gorunenKapali);
    }
    if (gorsel != nullptr) gorsel->localScale.x = 1.0f;
}

// The rules' face changes now; LateUpdate turns the looks after it.
void Kart::KapaliYuzuGoster(bool goster) { kapali = goster; }

const engine::Prefab& KartSablonu() {
    static const engine::Prefab sablon("Prefabs/Oyun/Kart", [](engine::World& w) { return KartKur(w); });
    return sablon;
}
