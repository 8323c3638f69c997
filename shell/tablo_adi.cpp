// The paintings' titles, read once per resource root from its paintings.tsv.
#include "shell/tablo_adi.h"

#include <array>
#include <fstream>
#include <map>
#include <vector>

#include "core/kayit.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

// Finds a painting's title from its picture's file name and a language, falling back to English.
// The first lookup under a resource root reads that root's whole tab-separated file into a map,
// and later lookups use the map. A failed read is kept too, as an empty map, so the file is not
// tried again while the program runs.
constexpr std::size_t DIL_SAYISI = DILLER.size();
constexpr std::size_t INGILIZCE = static_cast<std::size_t>(Diller::en);

// File name (without extension) -> the title in every language, by Diller value.
using Basliklar = std::map<std::string, std::array<std::string, DIL_SAYISI>>;

// Empty cells are kept so that column positions hold: "a", two tabs and "b" give three cells, and
// an empty line gives one empty cell.
std::vector<std::string> Hucreler(const std::string& satir) {
    std::vector<std::string> hucreler;
    std::size_t from = 0;
    while (true) {
        const std::size_t tab = satir.find('\t', from);
        hucreler.push_back(satir.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return hucreler;
        from = tab + 1;
    }
}

// Columns are found by their header: "name", "title" (English) and "title_<code>" per language; a
// manifest from before the languages were added has only the English title.
Basliklar Oku(const std::filesystem::path& dosya) {
    Basliklar basliklar;
    // Looked at before it is opened: opening a pipe would wait for a writer for ever.
    std::error_code ec;
    const std::filesystem::file_status durum = std::filesystem::status(dosya, ec);
    if (ec || !std::filesystem::exists(durum)) {
        engine::Log("No painting titles: " + dosya.string() + " is missing");
        return basliklar;
    }
    if (!std::filesystem::is_regular_file(durum)) {
        engine::Log("No painting titles: " + dosya.string() + " is not a regular file");
        return basliklar;
    }
    std::ifstream in(dosya, std::ios::binary);
    if (!in) {
        engine::Log("No painting titles: cannot read " + dosya.string());
        return basliklar;
    }
    std::string satir;
    if (!std::getline(in, satir)) return basliklar;
    // A byte-order mark some editors put first is not part of the first column's name.
    if (satir.rfind("\xEF\xBB\xBF", 0) == 0) satir.erase(0, 3);
    if (!satir.empty() && satir.back() == '\r') satir.pop_back();
    const std::vector<std::string> baslik = Hucreler(satir);
    auto sutun = [&](const std::string& ad) -> int {
        for (std::size_t i = 0; i < baslik.size(); ++i)
            if (baslik[i] == ad) return static_cast<int>(i);
        return -1;
    };
    const int adSutunu = sutun("name");
    const int ingilizce = sutun("title");
    std::array<int, DIL_SAYISI> diller{};
    for (const Diller dil : DILLER) diller[static_cast<std::size_t>(dil)] = sutun("title_" + Identifier(dil));
    if (adSutunu < 0 || ingilizce < 0) {
        engine::Log("No painting titles: " + dosya.string() + " has no name or title column");
        return basliklar;
    }

    while (std::getline(in, satir)) {
        if (!satir.empty() && satir.back() == '\r') satir.pop_back();
        const std::vector<std::string> hucreler = Hucreler(satir);
        auto hucre = [&](int i) { return i >= 0 && i < static_cast<int>(hucreler.size()) ? hucreler[i] : std::string(); };
        const std::string ad = hucre(adSutunu);
        if (ad.empty()) continue;
        auto& satirBasliklari = basliklar[ad];
        for (std::size_t d = 0; d < DIL_SAYISI; ++d) satirBasliklari[d] = hucre(diller[d]);
        if (satirBasliklari[INGILIZCE].empty()) satirBasliklari[INGILIZCE] = hucre(ingilizce);
    }
    return basliklar;
}

}  // namespace

std::string TabloAdi(const engine::Picture* resim, Diller dil) {
    engine::World* world = engine::ActiveWorldOrNull();
    if (resim == nullptr || world == nullptr) return {};
    static std::map<std::filesystem::path, Basliklar> kokler;
    const std::filesystem::path& kok = world->GetResources().Root();
    auto it = kokler.find(kok);
    if (it == kokler.end()) it = kokler.emplace(kok, Oku(kok / "paintings.tsv")).first;
    // The stem drops folder and extension, so pictures with the same file name in different
    // folders share one title.
    const auto bulunan = it->second.find(resim->File().stem().string());
    if (bulunan == it->second.end()) return {};
    const auto d = static_cast<std::size_t>(dil);
    // A negative dil becomes a huge unsigned number, fails the bound and gets the English title,
    // as does a language whose cell is empty.
    if (d < DIL_SAYISI && !bulunan->second[d].empty()) return bulunan->second[d];
    return bulunan->second[INGILIZCE];
}

std::string TabloAdi(const engine::Picture* resim) { return TabloAdi(resim, KayitOyun::GetHangiDil()); }
