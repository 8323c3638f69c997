// KayitUyarisi: the save's watch and its banner (a dark strip with a gold rule at the top of the
// screen that slides in once and away again).
#include "shell/kayit_uyarisi.h"

#include <filesystem>

#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/yazi.h"

namespace {

namespace g = gorunum;

constexpr float SERIT_YUKSEKLIK = 250.0f;
constexpr float ACIK_Y = engine::DEFAULT_CANVAS_SIZE.y * 0.5f - SERIT_YUKSEKLIK * 0.5f;
constexpr float GIZLI_Y = engine::DEFAULT_CANVAS_SIZE.y * 0.5f + SERIT_YUKSEKLIK * 0.5f + 10.0f;
constexpr float KAYMA_SURESI = 0.35f;
constexpr engine::Color SERIT_RENGI = engine::Color::Hex(0x1E110B, 0.96f);
constexpr int YAZI_BOYUTU = 25;

engine::Object* UyariKur(engine::World& world) {
    engine::Object* kok = g::KanvasKok(world, "CanvasKayitUyarisi", KayitUyarisi::SIRA);
    engine::Object* serit = kok->CreateChild("Serit");
    serit->localPosition = {0.0f, GIZLI_Y, 0.0f};
    serit->size = {engine::DEFAULT_CANVAS_SIZE.x, SERIT_YUKSEKLIK};
    serit->opacity = 0.0f;
    g::DolguKur(serit, "Zemin", SERIT_RENGI, {}, {engine::DEFAULT_CANVAS_SIZE.x, SERIT_YUKSEKLIK});
    g::DolguKur(serit, "Cizgi", g::MAT_ALTIN, {0.0f, -SERIT_YUKSEKLIK * 0.5f + 3.0f, 0.0f}, {engine::DEFAULT_CANVAS_SIZE.x, 6.0f});

    auto* anim = kok->AddComponent<engine::Animator>();
    anim->DeclareBool(KayitUyarisi::GOSTER, false);
    using engine::TweenProperty;
    anim->AddState(
        "Acik", [](const engine::Animator& a) { return a.GetBool(KayitUyarisi::GOSTER); },
        {{serit, TweenProperty::PositionY, ACIK_Y}, {serit, TweenProperty::Opacity, 1.0f}}, KAYMA_SURESI,
        engine::Ease::OutCubic);
    anim->AddState(
        "Gizli", [](const engine::Animator& a) { return !a.GetBool(KayitUyarisi::GOSTER); },
        {{serit, TweenProperty::PositionY, GIZLI_Y}, {serit, TweenProperty::Opacity, 0.0f}}, KAYMA_SURESI,
        engine::Ease::InOutCubic);

    auto* uyari = kok->AddComponent<KayitUyarisi>();
    uyari->txtBaslik = g::YaziKur(serit, "txtBaslik", {0.0f, 62.0f, 0.0f}, {1000.0f, 70.0f}, 1.7f, g::ALTIN);
    uyari->txtMetin = g::YaziKur(serit, "txtMetin", {0.0f, -35.0f, 0.0f}, {1000.0f, 120.0f}, 1.25f, g::KREM);
    return kok;
}

}  // namespace

void KayitUyarisi::Created() {
    // The count includes this object, so more than one means another watch exists. The newcomer
    // removes itself and returns before it is marked to outlive the scene.
    if (GetWorld().FindObjectsOfType<KayitUyarisi>().size() > 1) {
        GetObject().Remove();
        return;
    }
    GetObject().KeepAcrossScenes();
    anim = GetObject().GetComponent<engine::Animator>();
}

void KayitUyarisi::Update() {
    engine::Store& store = engine::GameStore();
    const engine::Store::Problem sorun = store.CurrentProblem();
    // Tries on a timer of its own, so the window wakes for them even when nothing moves.
    // (A newer version's file too: it may be given back to this version while the game runs.)
    if (store.HasPending() && !deniyor) {
        deniyor = true;
        StartRoutine(TekrarDene());
    }
    // One banner at a time: a damaged save put aside first, then why progress cannot be saved.
    if (!acik) {
        const std::filesystem::path yedek = store.TakeDamageNotice();
        if (!yedek.empty()) {
            HasarGoster(yedek.string());
        } else if (sorun != engine::Store::Problem::None && !gosterildi) {
            Goster(sorun);
        }
    }
    if (!acik) return;
    kalan -= GetWorld().DeltaTime();
    if (kalan <= 0.0 || (!hasarAcik && sorun == engine::Store::Problem::None)) {
        Gizle();
    } else {
        GetWorld().WakeAt(GetWorld().Time() + kalan);  // the window may sleep until it goes
    }
}

void KayitUyarisi::FocusChanged(bool hasFocus) {
    // Going to the background may be the last moment: the one file then holds the whole save.
    if (!hasFocus) engine::GameStore().Checkpoint();
}

engine::Routine KayitUyarisi::TekrarDene() {
    while (engine::GameStore().HasPending()) {
        // The wait comes before the try, so the first retry happens one interval after the routine
        // starts, and the condition is checked again after each try.
        co_await engine::Wait(TEKRAR_SURESI);
        engine::GameStore().RetryNow();
    }
    deniyor = false;
}

std::string KayitUyarisi::Baslik(Diller dil) { return YAZI::Tablodan("KayitBaslik", dil); }

std::string KayitUyarisi::Metin(engine::Store::Problem sorun, Diller dil) {
    using P = engine::Store::Problem;
    // This text stands alone, without the "KayitBekliyor" sentence, just as Update starts no
    // retries for this problem.
    if (sorun == P::NewerVersion) return YAZI::Tablodan("KayitYeniSurum", dil);
    // The general reason, kept when no test below matches. For DiskFull the result is the
    // "KayitDiskDolu" text, a space, then the "KayitBekliyor" text.
    const char* sebep = "KayitHata";
    if (sorun == P::ReadOnly) sebep = "KayitSaltOkunur";
    if (sorun == P::DiskFull) sebep = "KayitDiskDolu";
    if (sorun == P::Busy) sebep = "KayitKilitli";
    return YAZI::Tablodan(sebep, dil) + " " + YAZI::Tablodan("KayitBekliyor", dil);
}

std::string KayitUyarisi::HasarBaslik(Diller dil) { return YAZI::Tablodan("KayitHasarBaslik", dil); }

std::string KayitUyarisi::HasarMetin(const std::string& yedek, Diller dil) {
    // The folder and the file's name on lines of their own: a whole path is often wider than the screen.
    const std::filesystem::path yol(yedek);
    const std::string klasor = yol.parent_path().string();
    const std::string ad = yol.filename().string();
    return YAZI::Tablodan("KayitHasarli", dil) + "\n" + (klasor.empty() ? ad : klasor + "/\n" + ad);
}

void KayitUyarisi::Goster(engine::Store::Problem sorun) {
    gosterildi = true;
    const Diller dil = KayitOyun::GetHangiDil();
    Yaz(Baslik(dil), Metin(sorun, dil), GORUNME_SURESI);
}

void KayitUyarisi::HasarGoster(const std::string& yedek) {
    hasarGosterildi = true;
    hasarAcik = true;
    const Diller dil = KayitOyun::GetHangiDil();
    Yaz(HasarBaslik(dil), HasarMetin(yedek, dil), HASAR_GORUNME_SURESI);
}

void KayitUyarisi::Yaz(const std::string& baslik, const std::string& metin, double sure) {
    acik = true;
    kalan = sure;
    if (txtBaslik != nullptr) txtBaslik->text = baslik;
    if (txtMetin != nullptr) txtMetin->text = metin;
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, {txtBaslik, txtMetin});
    if (anim != nullptr) anim->SetBool(GOSTER, true);
}

void KayitUyarisi::Gizle() {
    acik = false;
    hasarAcik = false;
    if (anim != nullptr) anim->SetBool(GOSTER, false);
}

void KurKayitUyarisi(engine::World& world) {
    if (!world.FindObjectsOfType<KayitUyarisi>().empty()) return;
    // One template, so that the whole tree exists before the watch's Created runs.
    static const engine::Prefab sablon("Prefabs/CanvasKayitUyarisi", [](engine::World& w) { return UyariKur(w); });
    world.Instantiate(sablon);
}
