// SecimKilidi (the cover of a screen that has made its choice) and GeriTusu (the back key).
#include "shell/tek_secim.h"

#include <utility>
#include <vector>

#include "engine/world.h"
#include "shell/gorunum.h"

// ---------------------------------------------------------------- SecimKilidi

SecimKilidi* SecimKilidi::Bul(const engine::World& world) {
    for (SecimKilidi* kilit : world.FindObjectsOfType<SecimKilidi>()) {
        // A passing choice whose owner has gone is over, even before its cover notices.
        if (kilit->sahipli_ && !kilit->sahip_) continue;
        return kilit;
    }
    return nullptr;
}

bool SecimKilidi::Kur(engine::World& world, engine::Object* sahip, bool ayrilis) {
    if (Bul(world) != nullptr) return false;
    // The cover is drawn nowhere (a graphic that is neither a picture nor a text), yet it is hit
    // by every touch over the canvas.
    engine::Object* ortu = gorunum::KanvasKok(world, AD, SORT_ORDER);
    auto* kilit = ortu->AddComponent<SecimKilidi>();
    kilit->ayrilis_ = ayrilis;
    kilit->sahipli_ = sahip != nullptr;
    kilit->sahip_ = engine::Ref<engine::Object>(sahip);
    return true;
}

bool SecimKilidi::Ayril(engine::World& world) { return Kur(world, nullptr, true); }

bool SecimKilidi::Al(engine::World& world, engine::Object* sahip) { return Kur(world, sahip, false); }

void SecimKilidi::Birak(engine::World& world) {
    for (SecimKilidi* kilit : world.FindObjectsOfType<SecimKilidi>()) {
        if (!kilit->ayrilis_ && !kilit->sahipli_) kilit->GetObject().Remove();
    }
}

bool SecimKilidi::VarMi(const engine::World& world) { return Bul(world) != nullptr; }

bool SecimKilidi::Ayriliyor(const engine::World& world) {
    const SecimKilidi* kilit = Bul(world);
    return kilit != nullptr && kilit->ayrilis_;
}

void SecimKilidi::Update() {
    if (sahipli_ && !sahip_) GetObject().Remove();
}

// ---------------------------------------------------------------- GeriTusu

void GeriTusu::Update() {
    engine::World& world = GetWorld();
    if (!world.GetInput().BackPressed()) return;
    const uint64_t kare = world.FrameCount();
    if (islenenKare == kare) return;
    // The first one to hear the press decides for all of them: one press, one action, even when
    // the action removes its dialog and uncovers another one.
    const std::vector<GeriTusu*> hepsi = world.FindObjectsOfType<GeriTusu>();
    for (GeriTusu* geri : hepsi) geri->islenenKare = kare;
    islenenKare = kare;
    // A second back during a scene change (or any choice under way) does nothing.
    if (SecimKilidi::VarMi(world) || hepsi.empty()) return;
    // Draw order: the last one is on top.
    GeriTusu* ustteki = hepsi.back();
    if (ustteki->eylem) ustteki->eylem();
}

GeriTusu* GeriTusuEkle(engine::Object& nesne, std::function<void()> eylem) {
    auto* geri = nesne.AddComponent<GeriTusu>();
    geri->eylem = std::move(eylem);
    return geri;
}

GeriTusu* GeriTusuEkle(engine::Object& nesne, engine::Button* buton) {
    engine::Ref<engine::Button> ref(buton);
    return GeriTusuEkle(nesne, [ref] {
        if (engine::Button* b = ref.Get()) b->Click();
    });
}
