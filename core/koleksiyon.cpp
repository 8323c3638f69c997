// KoleksiyonVarMi: the awarding levels (read from the room slot tables) and the found-painting keys.
#include "core/koleksiyon.h"

#include "engine/store.h"

// Maps exhibition slots to the levels that award their paintings and records which have been
// found. Slot, level and difficulty are linked by position alone: the table entry gives the level,
// the slot number gives the difficulty. Both queries about finds and the recording of one go
// through the same key builder, so they agree on the store entry.
std::span<const int> KoleksiyonVarMi::OdaTablosu(Kategori kategori) {
    switch (kategori) {
        case Kategori::HAYVAN: return koleksiyonHayvan;
        case Kategori::PORTRE: return koleksiyonPortre;
        case Kategori::MANZARA: return koleksiyonManzara;
        case Kategori::NATURMORT: return koleksiyonNatur;
        default: return koleksiyonCicek;
    }
}

int KoleksiyonVarMi::GetSergiSlotSayisi(Kategori kategori) {
    // This check comes first because OdaTablosu would hand a mixed or unknown category the flower
    // table, giving 12 slots instead of 0.
    if (kategori == Kategori::KARISIK || !IsDefined(kategori)) return 0;
    return static_cast<int>(OdaTablosu(kategori).size());
}

int KoleksiyonVarMi::GetSlotBolumu(Kategori kategori, int slot) {
    if (slot < 1 || slot > GetSergiSlotSayisi(kategori)) return 0;
    return OdaTablosu(kategori)[static_cast<size_t>(slot - 1)];
}

// With 12 slots a third is 4, so slot 5 is NORMAL and slot 9 is ZOR.
Zorluk KoleksiyonVarMi::GetSlotZorlugu(int slotSayisi, int slot) {
    const int third = slotSayisi / 3;
    if (slot <= third) return Zorluk::KOLAY;
    if (slot <= 2 * third) return Zorluk::NORMAL;
    return Zorluk::ZOR;
}

// Level and difficulty must match in the same slot: portrait level 47 sits in slot 5, so it counts
// only as NORMAL.
bool KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk zorluk, Kategori kategori, int hangiBolum) {
    const int slotSayisi = GetSergiSlotSayisi(kategori);
    for (int slot = 1; slot <= slotSayisi; ++slot) {
        if (GetSlotBolumu(kategori, slot) == hangiBolum && GetSlotZorlugu(slotSayisi, slot) == zorluk) return true;
    }
    return false;
}

std::string KoleksiyonVarMi::GetKoleksiyonKey(Kategori kategori, Zorluk zorluk, int hangiBolum) {
    return KOLEKSIYON + Identifier(kategori) + Identifier(zorluk) + std::to_string(hangiBolum);
}

bool KoleksiyonVarMi::GetKoleksiyonBulunduMu(Kategori kategori, Zorluk zorluk, int hangiBolum) {
    return engine::GameStore().HasKey(GetKoleksiyonKey(kategori, zorluk, hangiBolum));
}

void KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori kategori, Zorluk zorluk, int hangiBolum) {
    engine::GameStore().SetString(GetKoleksiyonKey(kategori, zorluk, hangiBolum), BULUNTU);
}

bool KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(Kategori kategori, int hangiBolum) {
    const std::span<const int> tablo = OdaTablosu(kategori);
    const int slotSayisi = static_cast<int>(tablo.size());
    // Here hangiBolum is a slot number; portrait slot 5 reads entry 4, level 47, and looks up its
    // NORMAL key.
    if (hangiBolum < 1 || hangiBolum > slotSayisi) return false;
    const int bolum = tablo[static_cast<size_t>(hangiBolum - 1)];
    // The key keeps the category as asked, so a KARISIK query names a key that is never written.
    return GetKoleksiyonBulunduMu(kategori, GetSlotZorlugu(slotSayisi, hangiBolum), bolum);
}
