// MuzikKutusu: track choice by the stored last name, delayed start, end-of-track watch, fade-out.
#include "shell/muzik_kutusu.h"

#include "core/kayit.h"
#include "engine/store.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"

namespace {

// Below this a fading volume counts as silent: float steps of 0.1 need not land exactly on 0.
constexpr float SESSIZ = 1e-4f;

engine::Object* DonatMuzikKutusu(engine::Object* object) {
    auto* cikis = object->AddComponent<engine::AudioSource>();
    cikis->loop = false;
    object->AddComponent<MuzikKutusu>();
    return object;
}

}  // namespace

void MuzikKutusu::Created() {
    audioSource = GetObject().GetComponent<engine::AudioSource>();
    if (audioSource == nullptr) return;
    // The end of a track is seen as the output falling silent, so the output must not loop.
    audioSource->loop = false;
    audioSource->SetVolume(KayitAyarlar::GetMuzikDerecesi());
}

void MuzikKutusu::Started() { MuzikKontrol(); }

void MuzikKutusu::Update() {
    if (ilkBaslangic || audioSource == nullptr || audioSource->IsPlaying()) return;
    // A track that never loaded cannot end; without this the two choices would flip back and
    // forth every delay with nothing to hear.
    if (audioSource->clip == nullptr) return;
    // The track has ended. The next one starts after its own delay only: the watch stays idle
    // (ilkBaslangic true) until that delayed play has run, so the watch and the delayed start
    // never both play the output and no track ever sounds twice at once.
    ilkBaslangic = true;
    MuzikKontrol();
}

void MuzikKutusu::SetCikis() {
    if (cikiyor) return;
    cikiyor = true;
    StartRoutine(CorCikis());
}

void MuzikKutusu::MuzikKontrol() {
    if (!ilkBaslangic) return;
    engine::Store& store = engine::GameStore();
    const std::string sonParca = store.GetString(MUZIK);
    int parca = 1;
    std::string hatirla = bg1;
    if (sonParca == bg1) {
        sureGecikme = 0.0f;
        parca = 2;
        hatirla = bg2;
    } else {
        sureGecikme = GECIKME_PARCA1;
    }
    if (audioSource != nullptr) {
        audioSource->clip = GetWorld().GetResources().LoadClip(LinklerResources::GetLinkSergiMuzik(parca));
        // Loaded during its delay, not in the frame it starts in.
        if (audioSource->clip != nullptr) GetWorld().Audio().Preload(*audioSource->clip);
    }
    store.SetString(MUZIK, hatirla);
    StartRoutine(CorArkaPlanMuzik(sureGecikme));
}

engine::Routine MuzikKutusu::CorArkaPlanMuzik(float sure) {
    co_await engine::Wait(sure);
    if (audioSource != nullptr) audioSource->Play();
    ilkBaslangic = false;
}

engine::Routine MuzikKutusu::CorCikis() {
    // Lowers the volume only; the clip keeps playing silently and the stored level is untouched.
    while (audioSource != nullptr && audioSource->Volume() > 0.0f) {
        co_await engine::Wait(FADE_ADIM_SURESI);
        const float yeni = audioSource->Volume() - FADE_ADIMI;
        audioSource->SetVolume(yeni < SESSIZ ? 0.0f : yeni);
    }
    cikiyor = false;
}

engine::Object* BuildMuzikKutusu(engine::Object* parent) {
    if (parent == nullptr) return nullptr;
    return DonatMuzikKutusu(parent->CreateChild("MuzikKutusu"));
}

engine::Object* BuildMuzikKutusu(engine::World& world) { return DonatMuzikKutusu(world.CreateObject("MuzikKutusu")); }
