// SayiBicimi: the number formats of the seven interface languages.
#include "core/sayi_bicimi.h"

#include "core/donustur.h"
#include "engine/format.h"

namespace {

constexpr const char* ARAP_RAKAMLARI[10] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                            "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};

// A number written with ASCII digits and '.' in the language's digits and decimal separator.
std::string Yerel(const std::string& ascii, Diller dil) {
    const std::string ayrac = SayiBicimi::OndalikAyraci(dil);
    std::string out;
    out.reserve(ascii.size() * 2);
    for (const char c : ascii) {
        if (c == '.') out += ayrac;
        else if (c >= '0' && c <= '9' && SayiBicimi::ArapRakamlari(dil)) out += ARAP_RAKAMLARI[c - '0'];
        else out += c;
    }
    return out;
}

}  // namespace

std::string SayiBicimi::OndalikAyraci(Diller dil) {
    switch (dil) {
        case Diller::tr:
        case Diller::ua:
        case Diller::ru:
        case Diller::ind: return ",";
        case Diller::arp: return "\u066B";
        default: return ".";
    }
}

std::string SayiBicimi::Rakamlar(const std::string& metin, Diller dil) {
    if (!ArapRakamlari(dil)) return metin;
    std::string out;
    out.reserve(metin.size() * 2);
    for (const char c : metin) {
        if (c >= '0' && c <= '9') out += ARAP_RAKAMLARI[c - '0'];
        else out += c;
    }
    return out;
}

std::string SayiBicimi::Tam(int sayi, Diller dil) { return Rakamlar(std::to_string(sayi), dil); }

std::string SayiBicimi::Ondalik(float sayi, Diller dil) { return Yerel(engine::FormatGeneral(sayi), dil); }

std::string SayiBicimi::TamYuvarla(double sayi, Diller dil) { return Rakamlar(engine::FormatF0(sayi), dil); }

std::string SayiBicimi::YuzdeIsareti(Diller dil) { return dil == Diller::arp ? "\u066A" : "%"; }

std::string SayiBicimi::Sayac(int bulunan, int toplam, Diller dil) {
    // Arabic reads "two of nine"; the other languages (and the Arabic font, which has no slash) a slash.
    const char* ayrac = dil == Diller::arp ? " \u0645\u0646 " : " / ";
    return Tam(bulunan, dil) + ayrac + Tam(toplam, dil);
}

std::string SayiBicimi::Sure(int saniye, Diller dil) { return Rakamlar(Donustur::GetStringSayidan(saniye), dil); }
