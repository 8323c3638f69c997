// ResimKutusuSergi: the framed paintings of one room, loaded by slot from the exhibition folders.
#include "exhibition/resim_kutusu_sergi.h"

#include <string>

#include "core/koleksiyon.h"
#include "engine/log.h"
#include "engine/world.h"
#include "exhibition/sergi_kurallari.h"

const engine::Picture* ResimKutusuSergi::GetResimCerceve(int kacinci) const {
    if (kacinci < 1 || kacinci > GetSayiToplamCerceve()) {
        engine::Log("ResimKutusuSergi: no frame picture " + std::to_string(kacinci) + " in a room of " +
                    std::to_string(GetSayiToplamCerceve()));
        return nullptr;
    }
    return spritesCerceve[static_cast<size_t>(kacinci - 1)];
}

int ResimKutusuSergi::GetSayiToplamCerceve() const { return static_cast<int>(spritesCerceve.size()); }

engine::Object* BuildResimKutusuSergi(engine::Object* parent, const char* ad, Kategori kategori) {
    if (parent == nullptr) return nullptr;
    engine::Object* oda = parent->CreateChild(ad);
    auto* kutu = oda->AddComponent<ResimKutusuSergi>();
    engine::Resources& resources = parent->GetWorld().GetResources();
    // One picture per slot of the room, so that the frames match the collection's slots even when
    // a picture is missing (its frame then shows a plain panel).
    const int slotlar = KoleksiyonVarMi::GetSergiSlotSayisi(kategori);
    kutu->spritesCerceve.reserve(static_cast<size_t>(slotlar));
    for (int s = 1; s <= slotlar; ++s) kutu->spritesCerceve.push_back(resources.LoadPicture(GetLinkSergiCerceve(kategori, s)));
    return oda;
}
