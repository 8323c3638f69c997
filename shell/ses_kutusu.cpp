// SesKutusu: numbered one-shot effects over the scene's output, at the stored sound level.
#include "shell/ses_kutusu.h"

#include "core/kayit.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"

namespace {

// The object every BuildSesKutusu fills: an output and the player with the nine effect clips.
engine::Object* DonatSesKutusu(engine::Object* object) {
    object->AddComponent<engine::AudioSource>();
    SesKutusu* sesKutusu = object->AddComponent<SesKutusu>();
    engine::Resources& resources = object->GetWorld().GetResources();
    sesKutusu->sesler.reserve(SesKutusu::EFEKT_SAYISI);
    for (int i = 0; i < SesKutusu::EFEKT_SAYISI; ++i) {
        sesKutusu->sesler.push_back(resources.LoadClip(SesKutusu::GetLinkEfekt(i)));
    }
    sesKutusu->tik = resources.LoadClip(std::string(LinklerResources::sesler) + SesKutusu::EFEKT_KLASORU + SesKutusu::TIK);
    return object;
}

}  // namespace

void SesKutusu::Started() {
    cikisHazir = false;
    CikisiHazirla();
}

void SesKutusu::PlaySesOver(int hangi) {
    // The game asks only for 0 to 8; anything else (or a clip that did not load) stays silent.
    if (hangi < 0 || hangi >= static_cast<int>(sesler.size())) return;
    CikisiHazirla();
    if (audioSource == nullptr) return;
    audioSource->PlayOneShot(sesler[static_cast<size_t>(hangi)]);
}

void SesKutusu::PlayTik() {
    if (tik == nullptr) return;
    CikisiHazirla();
    if (audioSource == nullptr) return;
    audioSource->PlayOneShot(tik);
}

engine::AudioSource* SesKutusu::GetAudioSource() {
    CikisiHazirla();
    return audioSource;
}

std::string SesKutusu::GetLinkEfekt(int hangi) {
    return std::string(LinklerResources::sesler) + EFEKT_KLASORU + std::to_string(hangi);
}

// Normally runs once when the scene starts; a screen that plays an effect from its own Started
// before this player's Started still hears it at the stored level.
void SesKutusu::CikisiHazirla() {
    if (cikisHazir) return;
    audioSource = GetObject().GetComponent<engine::AudioSource>();
    if (audioSource == nullptr) return;
    audioSource->SetVolume(KayitAyarlar::GetSesDerecesi());
    cikisHazir = true;
}

engine::Object* BuildSesKutusu(engine::Object* parent) {
    if (parent == nullptr) return nullptr;
    return DonatSesKutusu(parent->CreateChild("SesKutusu"));
}

engine::Object* BuildSesKutusu(engine::World& world) { return DonatSesKutusu(world.CreateObject("SesKutusu")); }
