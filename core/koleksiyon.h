// KoleksiyonVarMi: which levels award an exhibition painting, and which paintings are found.
// Finds live in the key-value store as "Koleksiyon-" + category + difficulty + level (category first).
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/enums.h"

class KoleksiyonVarMi {
public:
    // Prefix of every found-painting key.
    static constexpr const char* KOLEKSIYON = "Koleksiyon-";
    // The text stored under a found-painting key; only the key's presence is ever read.
    static constexpr const char* BULUNTU = "buluntu";

    // Room slot (index + 1) to awarding level of that category. A room's slots split evenly into
    // easy, normal and hard thirds: 1-4/5-8/9-12 in the 12-slot rooms, 1-3/4-6/7-9 in the 9-slot ones.
    // Landscape slot 2 (level 20) and still-life slot 7 (level 14) are awarded by the last level of
    // their category, which is why those categories count 20 and 14 levels.
    static constexpr std::array<int, 12> koleksiyonPortre{1, 32, 4, 2, 47, 38, 37, 43, 36, 39, 5, 59};
    static constexpr std::array<int, 12> koleksiyonCicek{22, 20, 7, 30, 2, 6, 5, 25, 26, 33, 27, 35};
    static constexpr std::array<int, 9> koleksiyonManzara{1, 20, 12, 4, 11, 9, 19, 14, 5};
    static constexpr std::array<int, 9> koleksiyonNatur{2, 3, 4, 6, 8, 10, 14, 5, 13};
    static constexpr std::array<int, 9> koleksiyonHayvan{4, 16, 8, 10, 1, 2, 13, 12, 14};

    // True when winning this level awards a painting (found already or not); never for KARISIK.
    static bool GetKoleksiyonVarMi(Zorluk zorluk, Kategori kategori, int hangiBolum);
    // True when the painting of this level has been found (note: category first).
    static bool GetKoleksiyonBulunduMu(Kategori kategori, Zorluk zorluk, int hangiBolum);
    // Records the painting of this level as found, without checking that the level awards one.
    static void SetKoleksiyonSimdiBulundu(Kategori kategori, Zorluk zorluk, int hangiBolum);
    // True when slot hangiBolum (a slot number, from 1) of the category's room has been found.
    static bool GetKoleksiyonAcikMiSergide(Kategori kategori, int hangiBolum);

    // The found-painting key of a level: prefix + category + difficulty + level number.
    static std::string GetKoleksiyonKey(Kategori kategori, Zorluk zorluk, int hangiBolum);
    // Number of slots of a category's room: 12, 9, or 0 for KARISIK and unknown categories.
    static int GetSergiSlotSayisi(Kategori kategori);
    // Level that awards a slot of a room; 0 for a slot outside the room or a category without one.
    static int GetSlotBolumu(Kategori kategori, int slot);
    // Difficulty a slot belongs to, by its number and the room's size.
    static Zorluk GetSlotZorlugu(int slotSayisi, int slot);

private:
    // The slot table of a room; KARISIK and unknown categories fall back to the flower room.
    static std::span<const int> OdaTablosu(Kategori kategori);
};
