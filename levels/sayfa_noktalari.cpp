// The page dots of the level-select screen: rebuilt on every page change, laid out in a row.
#include "levels/sayfa_noktalari.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "shell/gorunum.h"

namespace {

constexpr const char* NOKTA_KLASORU = "img/_MENU/Nokta/";
// Dot pictures exist for this many pages (a set has at most five).
constexpr int NOKTA_RESMI_SAYISI = 5;
// Size before scaling: with NOKTA_OLCEGI at 1.2 a dot is shown 48 pixels wide.
constexpr float NOKTA_BOYU = 40.0f;
constexpr float NOKTA_ARASI = 8.0f;

engine::Object* NoktaKur(engine::World& world) {
    engine::Object* kok = world.CreateObject("Nokta");
    kok->size = {NOKTA_BOYU, NOKTA_BOYU};
    auto* image = kok->AddComponent<engine::Image>();
    // The dots are display only and must not catch touches.
    image->raycastTarget = false;
    image->color = gorunum::PARLAK_ALTIN;  // until a picture is set
    kok->AddComponent<Nokta>()->myImg = image;
    return kok;
}

const engine::Picture* Sec(const std::vector<const engine::Picture*>& liste, int i) {
    // A null result is allowed and gives a plain gold dot in SetSprite. i must not be negative, as
    // only the upper end is checked.
    return i < static_cast<int>(liste.size()) ? liste[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void Nokta::SetSprite(const engine::Picture* resim) {
    if (myImg == nullptr) return;
    myImg->SetPicture(resim);
    // White leaves the picture's own colours unchanged; gold tints the bare image when there is no
    // picture.
    myImg->color = resim != nullptr ? engine::Color::White() : gorunum::PARLAK_ALTIN;
}

void Nokta::DestroyNokta() { GetObject().Remove(); }

void SayfaNoktlari::SetSayfa(int kacSayfaVar, int kacinciSayfa) {
    // Cleared before the new dots are made, so that only the old ones are collected for removal.
    // Without a template the row stays empty.
    ClearButunNoktar();
    if (nokta == nullptr) return;
    // The shorter list counts: 7 pages with five pictures of each kind give 2, and dots 6 and 7
    // stay plain gold. With fewer pages than pictures the result is negative and nothing is
    // logged.
    const int eksik = kacSayfaVar - std::min(static_cast<int>(spteNoktalarAcik.size()),
                                             static_cast<int>(spteNoktalarKapali.size()));
    if (eksik > 0) {
        engine::Log("Page dots: pictures for " + std::to_string(kacSayfaVar) + " pages asked, " + std::to_string(eksik) +
                    " dots have none");
    }
    for (int i = 0; i < kacSayfaVar; ++i) {
        engine::Object* dot = GetWorld().Instantiate(*nokta, &GetObject());
        if (dot == nullptr) return;
        dot->localPosition = {};
        dot->localScale = {NOKTA_OLCEGI, NOKTA_OLCEGI, NOKTA_OLCEGI};
        Nokta* n = dot->GetComponent<Nokta>();
        if (n == nullptr) continue;
        // Pages count from 1 and dots from 0, so page 3 lights dot 2. A page outside the range
        // lights none.
        n->SetSprite(i == kacinciSayfa - 1 ? Sec(spteNoktalarAcik, i) : Sec(spteNoktalarKapali, i));
    }
}

void SayfaNoktlari::ClearButunNoktar() {
    for (Nokta* n : GetObject().GetComponentsInChildren<Nokta>(true)) n->DestroyNokta();
}

const engine::Prefab& NoktaSablonu() {
    // Made at the first call and kept for the whole run, so the address stored in
    // SayfaNoktlari::nokta stays valid.
    static const engine::Prefab sablon("Prefabs/BolumSecim/Nokta", [](engine::World& w) { return NoktaKur(w); });
    return sablon;
}

SayfaNoktlari* BuildSayfaNoktalari(engine::Object* parent, engine::Vec3 konum) {
    engine::Object* nesne = parent->CreateChild("SayfaNoktlari");
    nesne->localPosition = konum;
    // Wide enough for five scaled dots and their gaps: 5 * (40 * 1.2 + 8) = 280.
    nesne->size = {NOKTA_RESMI_SAYISI * (NOKTA_BOYU * SayfaNoktlari::NOKTA_OLCEGI + NOKTA_ARASI), NOKTA_BOYU};
    nesne->AddComponent<engine::RowLayout>()->spacing = NOKTA_ARASI;
    auto* noktalar = nesne->AddComponent<SayfaNoktlari>();
    engine::Resources& res = parent->GetWorld().GetResources();
    for (int i = 1; i <= NOKTA_RESMI_SAYISI; ++i) {
        // File numbers start at 1 and the list at 0: acik1 lands in entry 0, for page 1.
        noktalar->spteNoktalarAcik.push_back(res.LoadPicture(NOKTA_KLASORU + std::string("acik") + std::to_string(i)));
        noktalar->spteNoktalarKapali.push_back(res.LoadPicture(NOKTA_KLASORU + std::string("kapali") + std::to_string(i)));
    }
    noktalar->nokta = &NoktaSablonu();
    return noktalar;
}
