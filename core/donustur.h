// Donustur: the pure conversions of the shared vocabulary (storage keys, time texts,
// the picture box of a category, the font of a language). No state, no store access.
#pragma once

#include <string>

#include "core/enums.h"

class Donustur {
public:
    // Storage key of a per-difficulty value: tip + difficulty identifier.
    static std::string DoKey(const std::string& tip, Zorluk zorluk);
    // Storage key of a per-level-set value: tip + difficulty + category (difficulty first).
    static std::string DoKey(const std::string& tip, Zorluk zorluk, Kategori kategori);
    // Storage key of a per-level value: tip + difficulty + category + level number in decimal.
    static std::string DoKey(const std::string& tip, Zorluk zorluk, Kategori kategori, int bolum);

    // Whole seconds as "mm:ss" (minutes may grow past two digits); "--:--" for 0 and negatives.
    static std::string GetStringSayidan(int sure);
    // Fractional seconds rounded half to even, then as above; "--:--" only for 0, negatives and NaN.
    static std::string GetStringSayidan(float sure);
    // The same for a double (so a literal like 2.5 picks a fractional form, not an ambiguity).
    static std::string GetStringSayidan(double sure);

    // The text with its characters in reverse order (multi-byte letters stay whole).
    static std::string ReverseString(const std::string& s);

    // Play-scene picture box of a category; the mixed and unknown categories give the animal box.
    static NamesOfResimKutusu GetKategoriAdindanResimKutusuAdi(Kategori kategori);
    // Interface font of a language; unknown languages give the English font.
    static Fontlar GetDildenFonta(Diller dil);
};
