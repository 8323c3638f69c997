// CanvasGecis: the single curtain (two halves of the curtain picture that slide in from the sides
// and fade, with the loading label), its single-instance rule and its label refresh.
#include "shell/canvas_gecis.h"

#include "shell/gorunum.h"

#include <string>
#include <vector>

#include "engine/resources.h"
#include "core/kayit.h"
#include "engine/world.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

constexpr float YARIM_GENISLIK = engine::DEFAULT_CANVAS_SIZE.x * 0.5f;
// Centre of a half while closed (covering its side) and while open (just off its side).
constexpr float KAPALI_X = YARIM_GENISLIK * 0.5f;
constexpr float ACIK_X = KAPALI_X + YARIM_GENISLIK;
// The loading label sits in the lower part of the curtain, drawn at twice its font size.
constexpr float LOADING_Y = -620.0f;
constexpr float LOADING_OLCEK = 2.0f;
// Shown instead of the picture when it is missing.
constexpr engine::Color PERDE_RENGI = engine::Color::Hex(0x3A1F24);

// One half: a clipping frame of half the screen holding the whole picture, placed so that the two
// halves together show the picture seamlessly when closed.
engine::Object* PerdeYarisi(engine::Object* kok, const char* ad, float yon, const engine::Picture* resim) {
    engine::Object* yari = kok->CreateChild(ad);
    yari->AddComponent<engine::Mask>();
    yari->size = {YARIM_GENISLIK, engine::DEFAULT_CANVAS_SIZE.y};
    yari->localPosition = {yon * ACIK_X, 0.0f, 0.0f};
    yari->opacity = 0.0f;

    engine::Object* resimObj = yari->CreateChild("Resim");
    resimObj->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    resimObj->localPosition = {-yon * KAPALI_X, 0.0f, 0.0f};
    auto* image = resimObj->AddComponent<engine::Image>();
    image->SetPicture(resim);
    image->color = resim ? engine::Color::White() : PERDE_RENGI;
    return yari;
}

engine::Object* PerdeKur(engine::World& world) {
    engine::Object* kok = gorunum::KanvasKok(world, "CanvasGecis", CanvasGecis::SORT_ORDER);

    const engine::Picture* resim = world.GetResources().LoadPicture(CanvasGecis::PERDE_RESMI);
    engine::Object* sol = PerdeYarisi(kok, CanvasGecis::PERDE_SOL, -1.0f, resim);
    engine::Object* sag = PerdeYarisi(kok, CanvasGecis::PERDE_SAG, 1.0f, resim);

    // The text fades with the halves when the curtain closes; its holder hides it at once when
    // the curtain starts to open (CanvasGecis::SetCikis).
    engine::Object* yaziObj = kok->CreateChild("LoadingKutusu")->CreateChild(CanvasGecis::TXT_LOADING);
    yaziObj->localPosition = {0.0f, LOADING_Y, 0.0f};
    yaziObj->localScale = {LOADING_OLCEK, LOADING_OLCEK, 1.0f};
    yaziObj->size = {engine::DEFAULT_CANVAS_SIZE.x * 0.8f / LOADING_OLCEK, 60.0f};
    yaziObj->opacity = 0.0f;
    auto* label = yaziObj->AddComponent<engine::Label>();
    label->color = engine::Color::White();

    // The animator comes before the curtain component, which fetches it when created.
    auto* anim = kok->AddComponent<engine::Animator>();
    anim->DeclareBool(CanvasGecis::GIRIS, true);
    anim->DeclareBool(CanvasGecis::SAKIN, false);
    using engine::TweenProperty;
    // Calm motion: the halves stay where they close and only fade away.
    anim->AddState(
        "AcikSakin",
        [](const engine::Animator& a) { return a.GetBool(CanvasGecis::GIRIS) && a.GetBool(CanvasGecis::SAKIN); },
        {{sol, TweenProperty::PositionX, -KAPALI_X},
         {sag, TweenProperty::PositionX, KAPALI_X},
         {sol, TweenProperty::Opacity, 0.0f},
         {sag, TweenProperty::Opacity, 0.0f},
         {yaziObj, TweenProperty::Opacity, 0.0f}},
        CanvasGecis::ANIMASYON_SURESI, engine::Ease::InOutCubic);
    anim->AddState(
        "Acik", [](const engine::Animator& a) { return a.GetBool(CanvasGecis::GIRIS); },
        {{sol, TweenProperty::PositionX, -ACIK_X},
         {sag, TweenProperty::PositionX, ACIK_X},
         {sol, TweenProperty::Opacity, 0.0f},
         {sag, TweenProperty::Opacity, 0.0f},
         {yaziObj, TweenProperty::Opacity, 0.0f}},
        CanvasGecis::ANIMASYON_SURESI, engine::Ease::InOutCubic);
    anim->AddState(
        "Kapali", [](const engine::Animator& a) { return !a.GetBool(CanvasGecis::GIRIS); },
        {{sol, TweenProperty::PositionX, -KAPALI_X},
         {sag, TweenProperty::PositionX, KAPALI_X},
         {sol, TweenProperty::Opacity, 1.0f},
         {sag, TweenProperty::Opacity, 1.0f},
         {yaziObj, TweenProperty::Opacity, 1.0f}},
        CanvasGecis::ANIMASYON_SURESI, engine::Ease::InOutCubic);

    auto* gecis = kok->AddComponent<CanvasGecis>();
    gecis->txtLoading = label;
    return kok;
}

engine::Rect TamEkran() { return {0.0f, 0.0f, engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y}; }

}  // namespace

void CanvasGecis::Created() {
    SetUpSigleton();
    anim = GetObject().GetComponent<engine::Animator>();
    // Its picture is ready before the first closing, so that no frame of it waits for a decode.
    if (tekil) GetWorld().KeepPictureReady(GetWorld().GetResources().LoadPicture(PERDE_RESMI), TamEkran());
}

void CanvasGecis::Removed() {
    if (tekil) GetWorld().ForgetPictureReady(GetWorld().GetResources().LoadPicture(PERDE_RESMI));
}

void CanvasGecis::Update() {
    if (acilisBekliyor) {
        acilisSuresi += GetWorld().DeltaTime();
        // The draw after the call has said whether the scene's pictures are all there.
        const bool hazir = GetWorld().FrameCount() > acilisKaresi && GetWorld().PicturesReady();
        if (hazir || acilisSuresi >= RESIM_BEKLEME) {
            Ac();
        } else {
            GetWorld().WakeAt(GetWorld().Time() + (RESIM_BEKLEME - acilisSuresi));
        }
    }
    EkraniOrt();
    if (anim == nullptr || anim->GetBool(GIRIS) || acilisBekliyor || SecimKilidi::Ayriliyor(GetWorld())) {
        kapaliBekleme = 0.0f;
        return;
    }
    kapaliBekleme += GetWorld().DeltaTime();
    if (kapaliBekleme >= KENDILIGINDEN_ACILMA) {
        SetCikis(false);
    } else {
        // A still screen lets the window sleep: it must wake for this.
        GetWorld().WakeAt(GetWorld().Time() + (KENDILIGINDEN_ACILMA - kapaliBekleme));
    }
}

void CanvasGecis::EkraniOrt() {
    if (!tekil || anim == nullptr || IsRemoved()) return;
    const bool kapali = !anim->GetBool(GIRIS) && anim->CurrentState() == "Kapali" && !anim->IsMoving();
    if (kapali) GetWorld().SetScreenCovered(true);
}

void CanvasGecis::SetCikis(bool deger) {
    const bool sakin = KayitAyarlar::SakinHareketMi();
    if (anim != nullptr) anim->SetBool(SAKIN, sakin);
    if (deger) {
        acilisBekliyor = false;
        if (sakin) SakinKapanis();
        if (anim != nullptr) anim->SetBool(GIRIS, false);
    } else if (anim != nullptr && !anim->GetBool(GIRIS) && GetWorld().PicturesReported() &&
               !GetWorld().PicturesReady()) {
        // Closed over pictures still on their way: it opens in Update once they are there.
        if (!acilisBekliyor) {
            acilisBekliyor = true;
            acilisSuresi = 0.0f;
            acilisKaresi = GetWorld().FrameCount();
        }
    } else {
        Ac();
    }
    if (txtLoading == nullptr) return;
    // The loading text goes as soon as the curtain starts to open, before the screen it covered
    // shows its own labels where the text stood (the gallery's room plate).
    if (engine::Object* kutu = txtLoading->GetObject().Parent()) kutu->opacity = deger || acilisBekliyor ? 1.0f : 0.0f;
    txtLoading->text = YAZI::Loading();
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, {txtLoading});
}

// Calm motion: the halves wait, unseen, where they close, so that closing only fades them in.
void CanvasGecis::SakinKapanis() {
    for (const char* ad : {PERDE_SOL, PERDE_SAG}) {
        engine::Object* yari = GetObject().FindChild(ad);
        if (yari == nullptr) continue;
        yari->localPosition.x = ad == PERDE_SOL ? -KAPALI_X : KAPALI_X;
    }
}

void CanvasGecis::Ac() {
    acilisBekliyor = false;
    if (anim != nullptr) anim->SetBool(GIRIS, true);
    if (txtLoading != nullptr) {
        if (engine::Object* kutu = txtLoading->GetObject().Parent()) kutu->opacity = 0.0f;
    }
}

void CanvasGecis::SetUpSigleton() {
    // The new curtain is already among the live ones, so fewer than two means it is the first.
    const std::vector<CanvasGecis*> perdeler = GetWorld().FindObjectsOfType<CanvasGecis>();
    if (perdeler.size() < 2) {
        tekil = true;
        GetObject().KeepAcrossScenes();
    } else {
        GetObject().Remove();
    }
}

void BuildCurtain(engine::World& world) {
    // Built as one template so that the whole tree exists before the curtain's Created runs.
    static const engine::Prefab sablon("Prefabs/CanvasGecis", [](engine::World& w) { return PerdeKur(w); });
    world.Instantiate(sablon);
}
