// The intro scene: splash, first-launch language choice, then the main menu.
#include "shell/intro_gecis.h"

#include <cctype>

#include "core/kayit.h"
#include "engine/anchor.h"
#include "engine/animator.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/sahne_degistirici.h"
#include "shell/yazi.h"

// Shows a splash, prepares the save while it is up, then moves to the main menu. BuildIntroScene
// sets up the fading picture and attaches the component; Started then resets the category flag,
// starts the timed scene change and, on a first launch, stores a language and its texts. The
// transaction spans only Started's own body, so the scene change after the wait happens outside
// it.
void IntroGecis::Started() {
    // The first launch (flag, language and texts) reaches the save whole or not at all.
    engine::Store::Transaction islem(engine::GameStore());
    KayitUI::SetKategoriAcikMi(false);
    StartRoutine(Intro(SURE_INTRO));
    IlkAcilisKontrol();
}

engine::Routine IntroGecis::Intro(double sure) {
    co_await engine::Wait(sure);
    SahneDegistirici::HangiSahneye(Sahne::AnaMenu);
}

void IntroGecis::IlkAcilisKontrol() {
    if (KayitOyun::IsIlkAcilis()) DiliAyarlar();
}

// The language is stored first because the texts are then written for the value read back from the
// save.
void IntroGecis::DiliAyarlar() {
    KayitOyun::SetHangiDil(DilFromDevice(engine::DeviceLanguage()));
    YAZI::SetYazilar(KayitOyun::GetHangiDil());
}

Diller IntroGecis::DilFromDevice(const std::string& code) {
    std::string lang;
    for (char c : code) {
        // Only the part before the first separator counts: "pt_BR" gives "pt", which matches
        // nothing below and ends as English.
        if (c == '_' || c == '-' || c == '.') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Tested in this order; anything else is English.
    if (lang == "tr") return Diller::tr;
    // Indonesian has two codes; "in" is the older one.
    if (lang == "id" || lang == "in") return Diller::ind;
    if (lang == "ja") return Diller::jp;
    if (lang == "uk") return Diller::ua;
    if (lang == "ru") return Diller::ru;
    if (lang == "ar") return Diller::arp;
    return Diller::en;
}

void BuildIntroScene(engine::World& world) {
    engine::Resources& res = world.GetResources();
    world.background = engine::Color::Hex(0x2a1a14);
    engine::Object* canvas = gorunum::KanvasKok(world, "Canvas", 0);

    engine::Object* splash = canvas->CreateChild("imgIntro");
    splash->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    engine::CoverParent(splash);
    auto* image = splash->AddComponent<engine::Image>();
    image->picture = res.LoadPicture("img/UI/intro");
    image->raycastTarget = false;
    // A gentle fade in and a slow settle of the splash.
    splash->opacity = 0.0f;
    splash->localScale = {1.04f, 1.04f, 1.0f};
    auto* animator = splash->AddComponent<engine::Animator>();
    // Without this the first state would apply at once, with no fade from 0 or shrink from 1.04.
    animator->snapFirstState = false;
    animator->AddState("giris", nullptr,
                       {{splash, engine::TweenProperty::Opacity, 1.0f}, {splash, engine::TweenProperty::Scale, 1.0f}},
                       0.8f, engine::Ease::OutCubic);

    canvas->AddComponent<IntroGecis>();
}
