// YAZI, GetFont and DoThis: the embedded text table (assets/texts.tsv, parsed once), the store
// writes and reads of the current texts, font loading and the label formatting with Arabic shaping.
#include "shell/yazi.h"

#include <array>
#include <map>
#include <string_view>

#include "core/donustur.h"
#include "core/kayit.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/shaper.h"
#include "engine/store.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"

namespace marvessa_embedded {
// The view is read once, by the first call of Tablo(); accepted cells are copied into std::string,
// so no text handed out later points into it.
std::string_view TextsTsv();  // generated from assets/texts.tsv by cmake/EmbedText.cmake
}

namespace {

// Language columns per row. A Diller value is used directly as the column index, so valid values
// run from 0 to 6 and the enum's order must match the table's columns.
constexpr std::size_t DIL_SAYISI = 7;
using Satir = std::array<std::string, DIL_SAYISI>;

// Undoes the table's escapes: "\n" is a line break, "\t" a tab, "\\" a backslash.
std::string Cozumle(std::string_view hucre) {
    // Works left to right and consumes both characters of an escape, so an escaped backslash
    // followed by n stays a backslash and an n instead of becoming a line break. An unknown
    // escape, or a lone backslash at the end of the cell, is copied unchanged.
    std::string out;
    out.reserve(hucre.size());
    for (std::size_t i = 0; i < hucre.size(); ++i) {
        const char c = hucre[i];
        if (c == '\\' && i + 1 < hucre.size()) {
            const char next = hucre[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : '\\');
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

// Key -> the seven cells of its row, in Diller order. Comment lines start with '#'.
std::map<std::string, Satir> TabloyuOku(std::string_view tsv) {
    std::map<std::string, Satir> tablo;
    std::size_t start = 0;
    int satirNo = 0;
    while (start < tsv.size()) {
        // A last line without a line break still counts: end becomes the table's size, start moves
        // past it and the loop stops.
        std::size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are dropped, so the number in the log is the
        // line's real position in the file.
        ++satirNo;
        // With Windows line endings the last language's cell would otherwise keep a carriage
        // return, and a blank line would not look empty.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        // One slot for the key plus one for each language. The slots are views into the table;
        // nothing is copied until the row has proved complete.
        std::array<std::string_view, DIL_SAYISI + 1> cells{};
        std::size_t count = 0;
        std::size_t from = 0;
        // Two adjacent tabs give an empty cell, and so does a tab at the end of the line, so an
        // untranslated text keeps its column. A full row has exactly seven tabs.
        while (true) {
            const std::size_t tab = line.find('\t', from);
            const std::size_t length = (tab == std::string_view::npos ? line.size() : tab) - from;
            if (count < cells.size()) cells[count] = line.substr(from, length);
            // Goes on counting past the eighth cell while the write above is guarded, so a row
            // with nine tabs is reported as having 10 cells instead of being cut to fit.
            ++count;
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        if (count != cells.size()) {
            engine::Log("texts.tsv line " + std::to_string(satirNo) + ": expected " + std::to_string(cells.size()) +
                        " cells, found " + std::to_string(count) + "; row skipped");
            continue;
        }
        Satir satir{};
        // Column d sits in cell d + 1 because cell 0 is the key. Only texts are unescaped; the key
        // is taken literally. When a key appears twice, the later row replaces the earlier one.
        for (std::size_t d = 0; d < DIL_SAYISI; ++d) satir[d] = Cozumle(cells[d + 1]);
        tablo[std::string(cells[0])] = std::move(satir);
    }
    return tablo;
}

// The function-local static is parsed on first use and then lives until the program ends, so
// references to its rows stay valid and malformed rows are logged only once.
const std::map<std::string, Satir>& Tablo() {
    static const std::map<std::string, Satir> tablo = TabloyuOku(marvessa_embedded::TextsTsv());
    return tablo;
}

// Takes no language: the result is whatever SetYazilar wrote last, so a language change shows here
// only after the texts have been written again.
std::string Oku(const char* key) { return engine::GameStore().GetString(key); }

}  // namespace

// SetYazilar writes this list and EksikseYenidenYaz compares against it, so the two cannot
// disagree about keys or texts.
std::vector<std::pair<std::string, std::string>> YAZI::Yazilar(Diller dil) {
    const int sutun = static_cast<int>(dil);
    if (sutun < 0 || sutun >= static_cast<int>(DIL_SAYISI)) return {};

    // Writing order of the store; "Loading" stays last.
    static constexpr std::array<const char*, YAZI_SAYISI> ANAHTARLAR{
        _KATEGORILER, _Cicek, _Manzara, _Naturmot, _Hayvan, _Portre, _Karisik, _UYARI,
        _Oyundancikmakistedixxx, _Butunayarlarveilerlxxx, _BOLUMTAMAMLANDI, _TEKRARDENE, _SUREii,
        _SERGIICINTABLOBULUNDU, _SERGI, _KOLAY, _NORMAL, _ZOR, _AYARLAR, _Ses, _Muzik, _Dil,
        _ButunAyarlarveRekolarxx, _Sil, _HAKKIMIZDA, _ANAMENU, _NASILOYNANIR, _ANLADIM, _Rekor,
        _GizlilikPolitikasi, _DORVANHALVIK, _DEVELOPER, _MarvessaArtGameZentoxx, _Sanatci, _Marvessa,
        _Tolbrenko, _ARTISTTEXT1, _ARTISTTEXT2, _ARTISTTEXT3, _ARTISTTEXT4, _ARTISTTEXT5, _ARTISTTEXT6,
        _ARTISTTEXT7, _ARTISTTEXT8, _ARTISTTEXT9, _ARTISTTEXT10, _ARTISTTEXT11, _ARTISTTEXT12, _Loading};

    std::vector<std::pair<std::string, std::string>> yazilar;
    yazilar.reserve(ANAHTARLAR.size());
    const auto& tablo = Tablo();
    // The array's length is fixed by YAZI_SAYISI. One key too many does not compile, but one too
    // few leaves a null pointer at the end, which the lookup would turn into a std::string. Change
    // the list and the count together.
    for (const char* key : ANAHTARLAR) {
        const auto row = tablo.find(key);
        if (row == tablo.end()) {
            // A table without the row is a packaging fault; the key still gets written, empty.
            engine::Log(std::string("texts.tsv has no row for the key \"") + key + "\"");
            yazilar.emplace_back(key, std::string());
            continue;
        }
        yazilar.emplace_back(key, row->second[static_cast<std::size_t>(sutun)]);
    }
    return yazilar;
}

void YAZI::SetYazilar(Diller dil) {
    engine::Store& store = engine::GameStore();
    // Must stay alive until the loop has finished, so that all the writes belong to one
    // transaction. The stored language itself is not changed here; if it differs from dil, the
    // next EksikseYenidenYaz replaces these texts.
    engine::Store::Transaction islem(store);
    for (const auto& [key, text] : Yazilar(dil)) store.SetString(key, text);
}

std::string YAZI::Tablodan(const std::string& key, Diller dil) {
    const int sutun = static_cast<int>(dil);
    if (sutun < 0 || sutun >= static_cast<int>(DIL_SAYISI)) return {};
    const auto row = Tablo().find(key);
    // An unknown key gives an empty string without a log entry, unlike Yazilar, which reports the
    // missing row.
    return row == Tablo().end() ? std::string() : row->second[static_cast<std::size_t>(sutun)];
}

std::string YAZI::SureBitti() { return Tablodan("SureBitti", KayitOyun::GetHangiDil()); }
std::string YAZI::Vazgec() { return Tablodan("Vazgec", KayitOyun::GetHangiDil()); }
std::string YAZI::Cik() { return Tablodan("Cik", KayitOyun::GetHangiDil()); }

// With a stored language outside Diller the list is empty, nothing counts as different, and the
// result is false.
bool YAZI::EksikseYenidenYaz() {
    engine::Store& store = engine::GameStore();
    const Diller dil = KayitOyun::GetHangiDil();
    int eksik = 0;
    for (const auto& [key, text] : Yazilar(dil)) {
        // HasKey is needed because an empty table text would otherwise equal the "" read for an
        // absent key. The kind is checked before the text is read, so a key holding another type
        // counts as a mismatch.
        const bool ayni = store.HasKey(key) && store.KindOf(key) == engine::Store::Kind::Text && store.GetString(key) == text;
        eksik += ayni ? 0 : 1;
    }
    if (eksik == 0) return false;
    // Before the first launch this is the usual case (the intro writes the device's language next).
    if (store.HasKey(KayitOyun::ILK_ACILIS)) {
        engine::Log("Texts: " + std::to_string(eksik) + " of the " + std::to_string(YAZI_SAYISI) +
                    " stored interface texts did not match the language \"" + Identifier(dil) + "\"; wrote them again");
    }
    // A single mismatch is enough to write the whole set again, not just the differing keys.
    SetYazilar(dil);
    return true;
}

// This accessor and those below return the text as stored, without Arabic shaping; that happens
// once the text is in a label, in TextleriDuzenle.
std::string YAZI::KATEGORILER() { return Oku(_KATEGORILER); }
std::string YAZI::Cicek() { return Oku(_Cicek); }
std::string YAZI::Manzara() { return Oku(_Manzara); }
std::string YAZI::Naturmort() { return Oku(_Naturmot); }
std::string YAZI::Hayvan() { return Oku(_Hayvan); }
std::string YAZI::Portre() { return Oku(_Portre); }
std::string YAZI::Karisik() { return Oku(_Karisik); }
std::string YAZI::UYARI() { return Oku(_UYARI); }
std::string YAZI::Oyundancikmakistedixxx() { return Oku(_Oyundancikmakistedixxx); }
std::string YAZI::Butunayarlarveilerlxxx() { return Oku(_Butunayarlarveilerlxxx); }
std::string YAZI::BOLUMTAMAMLANDI() { return Oku(_BOLUMTAMAMLANDI); }
std::string YAZI::TEKRARDENE() { return Oku(_TEKRARDENE); }
std::string YAZI::SUREii() { return Oku(_SUREii); }
std::string YAZI::SERGIICINTABLOBULUNDU() { return Oku(_SERGIICINTABLOBULUNDU); }
std::string YAZI::SERGI() { return Oku(_SERGI); }
std::string YAZI::KOLAY() { return Oku(_KOLAY); }
std::string YAZI::NORMAL() { return Oku(_NORMAL); }
std::string YAZI::ZOR() { return Oku(_ZOR); }
std::string YAZI::AYARLAR() { return Oku(_AYARLAR); }
std::string YAZI::Ses() { return Oku(_Ses); }
std::string YAZI::Muzik() { return Oku(_Muzik); }
std::string YAZI::Dil() { return Oku(_Dil); }
std::string YAZI::ButunAyarlarveRekolarxx() { return Oku(_ButunAyarlarveRekolarxx); }
std::string YAZI::Sil() { return Oku(_Sil); }
std::string YAZI::HAKKIMIZDA() { return Oku(_HAKKIMIZDA); }
std::string YAZI::ANAMENU() { return Oku(_ANAMENU); }
std::string YAZI::NASILOYNANIR() { return Oku(_NASILOYNANIR); }
// The key is spelled "AANLADIM", and the table row must match it exactly because Yazilar looks
// rows up by the same string.
std::string YAZI::ANLADIM() { return Oku(_ANLADIM); }
std::string YAZI::Rekor() { return Oku(_Rekor); }
std::string YAZI::GizlilikPolitikasi() { return Oku(_GizlilikPolitikasi); }
std::string YAZI::DORVANHALVIK() { return Oku(_DORVANHALVIK); }
std::string YAZI::DEVELOPER() { return Oku(_DEVELOPER); }
std::string YAZI::MarvessaArtGameZentoSoftxx() { return Oku(_MarvessaArtGameZentoxx); }
std::string YAZI::HeaderArtist() { return Oku(_Sanatci); }
std::string YAZI::Marvessa() { return Oku(_Marvessa); }
std::string YAZI::Tolbrenko() { return Oku(_Tolbrenko); }
std::string YAZI::Text1Artist() { return Oku(_ARTISTTEXT1); }
std::string YAZI::Text2Artist() { return Oku(_ARTISTTEXT2); }
std::string YAZI::Text3Artist() { return Oku(_ARTISTTEXT3); }
std::string YAZI::Text4Artist() { return Oku(_ARTISTTEXT4); }
std::string YAZI::Text5Artist() { return Oku(_ARTISTTEXT5); }
std::string YAZI::Text6Artist() { return Oku(_ARTISTTEXT6); }
std::string YAZI::Text7Artist() { return Oku(_ARTISTTEXT7); }
std::string YAZI::Text8Artist() { return Oku(_ARTISTTEXT8); }
std::string YAZI::Text9Artist() { return Oku(_ARTISTTEXT9); }
std::string YAZI::Text10Artist() { return Oku(_ARTISTTEXT10); }
std::string YAZI::Text11Artist() { return Oku(_ARTISTTEXT11); }
std::string YAZI::Text12Artist() { return Oku(_ARTISTTEXT12); }
std::string YAZI::Loading() { return Oku(_Loading); }

// A null result is passed on by GetMevcutDilin, and TextleriDuzenle assigns it to the labels as it
// is.
const engine::Font* GetFont::Hangi(Fontlar font) {
    engine::World* world = engine::ActiveWorldOrNull();
    if (world == nullptr) {
        engine::Log("GetFont::Hangi(" + Identifier(font) + "): no active world to load fonts from");
        return nullptr;
    }
    return world->GetResources().LoadFont(LinklerResources::GetLinkFontlar(font));
}

const engine::Font* GetFont::GetMevcutDilin() { return Hangi(Donustur::GetDildenFonta(KayitOyun::GetHangiDil())); }

// Fill the labels first and call this once for each filling: in Arabic it replaces the text with
// its shaped form, so a second call would shape text that is already shaped.
void DoThis::TextleriDuzenle(const engine::Font* font, int size, std::span<engine::Label* const> textler) {
    for (engine::Label* label : textler) {
        if (label == nullptr) continue;
        label->font = font;
        label->fontSize = size;
    }
    // The stored language decides about shaping, not the font passed in.
    if (KayitOyun::GetHangiDil() != Diller::arp) return;

    const engine::ArabicShapeOptions options{.keepVowelMarks = true, .combineVowelMarks = true, .arabicIndicDigits = true};
    for (engine::Label* label : textler) {
        if (label == nullptr) continue;
        label->text = engine::ShapeArabic(label->text, options);
    }
}

void DoThis::TextleriDuzenle(const engine::Font* font, int size, std::initializer_list<engine::Label*> textler) {
    // The explicit span selects the overload above; passing the list itself would call this
    // function again without end. The list's array outlives the call, and the span is not kept.
    TextleriDuzenle(font, size, std::span<engine::Label* const>(textler.begin(), textler.size()));
}

// Leaves the text untouched even when the language is Arabic, so labels that need shaping must go
// through the overload without an alignment.
void DoThis::TextleriDuzenle(const engine::Font* font, int size, engine::TextAnchor duzen,
                             std::span<engine::Label* const> textler) {
    for (engine::Label* label : textler) {
        if (label == nullptr) continue;
        label->font = font;
        label->fontSize = size;
        label->alignment = duzen;
    }
}

void DoThis::TextleriDuzenle(const engine::Font* font, int size, engine::TextAnchor duzen,
                             std::initializer_list<engine::Label*> textler) {
    TextleriDuzenle(font, size, duzen, std::span<engine::Label* const>(textler.begin(), textler.size()));
}

// Sets the direction either way, so leaving Arabic also turns right-to-left off; call it again
// after a language change.
void DoThis::YonuAyarla(engine::World& world) { world.SetRightToLeft(KayitOyun::GetHangiDil() == Diller::arp); }
