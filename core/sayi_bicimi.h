// SayiBicimi: how each interface language writes the numbers the screens show (digits, the
// decimal separator, the percent sign, "2 of 9" counts, clock times). One rule per language;
// the screens never pick digits or separators themselves.
#pragma once

#include <string>

#include "core/enums.h"

class SayiBicimi {
public:
    // A whole number: "42" / "٤٢"; a minus sign stays in front.
    static std::string Tam(int sayi, Diller dil);
    // The shortest plain form of a float with the language's decimal separator:
    // 45.6 -> "45.6" (en, jp), "45,6" (tr, ua, ru, ind), "٤٥٫٦" (arp).
    static std::string Ondalik(float sayi, Diller dil);
    // Rounded to a whole number, halves away from zero ("f0"); a value a hair below zero is "0".
    static std::string TamYuvarla(double sayi, Diller dil);
    // The percent sign written beside a percentage: "%" or "٪".
    static std::string YuzdeIsareti(Diller dil);
    // "found of all", as a room or a page count: "2 / 9", "٢ من ٩".
    static std::string Sayac(int bulunan, int toplam, Diller dil);
    // Whole seconds as the time text ("01:05", "--:--" when there is none) in the language's digits.
    static std::string Sure(int saniye, Diller dil);

    // The ASCII digits 0-9 of a text in the language's digits (the rest of the text unchanged).
    static std::string Rakamlar(const std::string& metin, Diller dil);
    // Whether the language writes Arabic-Indic digits.
    static bool ArapRakamlari(Diller dil) { return dil == Diller::arp; }
    // The language's decimal separator: ".", "," or "٫".
    static std::string OndalikAyraci(Diller dil);
};
