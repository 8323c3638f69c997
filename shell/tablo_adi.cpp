// The paintings' titles, read once per resource root from its paintings.tsv.
#include "shell/tablo_adi.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/log.h"
#include "engine/world.h"

namespace {

using Basliklar = std::map<std::string, std::string>;  // file name (without extension) -> title

Basliklar Oku(const std::filesystem::path& dosya) {
    Basliklar basliklar;
    std::ifstream in(dosya);
    if (!in) {
        engine::Log("No painting titles: cannot read " + dosya.string());
        return basliklar;
    }
    std::string satir;
    bool ilk = true;
    while (std::getline(in, satir)) {
        if (!satir.empty() && satir.back() == '\r') satir.pop_back();
        if (ilk) {  // the header row
            ilk = false;
            continue;
        }
        std::istringstream hucreler(satir);
        std::string ad, klasor, sira, baslik;
        if (std::getline(hucreler, ad, '\t') && std::getline(hucreler, klasor, '\t') &&
            std::getline(hucreler, sira, '\t') && std::getline(hucreler, baslik) && !ad.empty()) {
            basliklar[ad] = baslik;
        }
    }
    return basliklar;
}

}  // namespace

std::string TabloAdi(const engine::Picture* resim) {
    engine::World* world = engine::ActiveWorldOrNull();
    if (resim == nullptr || world == nullptr) return {};
    static std::map<std::filesystem::path, Basliklar> kokler;
    const std::filesystem::path& kok = world->GetResources().Root();
    auto it = kokler.find(kok);
    if (it == kokler.end()) it = kokler.emplace(kok, Oku(kok / "paintings.tsv")).first;
    const auto bulunan = it->second.find(resim->File().stem().string());
    return bulunan != it->second.end() ? bulunan->second : std::string();
}
