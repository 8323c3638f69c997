// Donustur: storage keys, time texts and the category and language lookups.
#include "core/donustur.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/format.h"

namespace {

// Two digits with a leading zero below 10; larger numbers keep all their digits.
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    return value < 10 ? "0" + digits : digits;
}

// Minutes and seconds of a non-negative number of seconds.
std::string MinutesAndSeconds(int seconds) { return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60); }

// Length of the UTF-8 sequence starting at text[i], or 1 when the bytes there are not one.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xF5 || i + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

std::string Donustur::DoKey(const std::string& tip, Zorluk zorluk) { return tip + Identifier(zorluk); }

std::string Donustur::DoKey(const std::string& tip, Zorluk zorluk, Kategori kategori) {
    return tip + Identifier(zorluk) + Identifier(kategori);
}

std::string Donustur::DoKey(const std::string& tip, Zorluk zorluk, Kategori kategori, int bolum) {
    return tip + Identifier(zorluk) + Identifier(kategori) + std::to_string(bolum);
}

std::string Donustur::GetStringSayidan(int sure) {
    if (sure <= 0) return "--:--";
    return MinutesAndSeconds(sure);
}

std::string Donustur::GetStringSayidan(float sure) { return GetStringSayidan(static_cast<double>(sure)); }

std::string Donustur::GetStringSayidan(double sure) {
    if (!(sure > 0.0)) return "--:--";
    // Game times are far below the int range; anything larger is held at its top.
    const double held = std::fmin(sure, static_cast<double>(std::numeric_limits<int32_t>::max()));
    // A positive time that rounds to 0 still shows as "00:00": only a missing time shows dashes.
    return MinutesAndSeconds(engine::RoundHalfEven(held));
}

std::string Donustur::ReverseString(const std::string& s) {
    std::vector<std::string_view> pieces;
    const std::string_view text(s);
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        pieces.push_back(text.substr(i, length));
        i += length;
    }
    std::string reversed;
    reversed.reserve(s.size());
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) reversed.append(*it);
    return reversed;
}

NamesOfResimKutusu Donustur::GetKategoriAdindanResimKutusuAdi(Kategori kategori) {
    switch (kategori) {
        case Kategori::HAYVAN: return NamesOfResimKutusu::RKHayvanOyun;
        case Kategori::PORTRE: return NamesOfResimKutusu::RKPortreOyun;
        case Kategori::MANZARA: return NamesOfResimKutusu::RKManzaraOyun;
        case Kategori::KARISIK: return NamesOfResimKutusu::RKHayvanOyun;
        case Kategori::NATURMORT: return NamesOfResimKutusu::RKNaturmortOyun;
        case Kategori::CICEK: return NamesOfResimKutusu::RKCicekOyun;
    }
    return NamesOfResimKutusu::RKHayvanOyun;
}

Fontlar Donustur::GetDildenFonta(Diller dil) {
    switch (dil) {
        case Diller::tr: return Fontlar::tr;
        case Diller::en: return Fontlar::eng;
        case Diller::jp: return Fontlar::jp1;
        case Diller::arp: return Fontlar::arab1;
        case Diller::ua: return Fontlar::ru;
        case Diller::ru: return Fontlar::ru;
        case Diller::ind: return Fontlar::eng;
    }
    return Fontlar::eng;
}
