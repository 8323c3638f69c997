// Erisilebilirlik: the accessible layer's texts and the names of the icon controls.
#include "shell/erisilebilirlik.h"

#include <map>
#include <string>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/accessibility.h"
#include "engine/object.h"
#include "shell/yazi.h"

namespace {

// Controls whose caption is an icon (or none), by object name: the text key of their name.
const std::map<std::string, const char*>& IkonAdlari() {
    // Built once, on the first call, and shared by every later lookup. The keys must equal the
    // object names exactly; a name that is absent here falls through to SaklananAd.
    static const std::map<std::string, const char*> adlar = {
        {"btnPlay", "A11yOyna"},        {"btnPause", "A11yDuraklat"},   {"btnDevam", "A11yDevam"},
        {"btnTekrar", "A11yTekrar"},    {"btnSonraki", "A11ySonraki"},  {"btnMenu", "A11yBolumler"},
        {"btnKapat", "A11yKapat"},      {"btnGeri", "A11yGeri"},        {"btnCikis", "A11yCikis"},
        {"btnSol", "A11ySol"},          {"btnSag", "A11ySag"},
    };
    return adlar;
}

// Controls named by a stored interface text (already in the player's language).
std::string SaklananAd(const std::string& ad) {
    if (ad == "btnAyarlar") return YAZI::AYARLAR();
    if (ad == "btnSergi") return YAZI::SERGI();
    if (ad == "btnNasil" || ad == "btnNasilOynanir") return YAZI::NASILOYNANIR();
    if (ad == "btnKolay") return YAZI::KOLAY();
    if (ad == "btnNormal") return YAZI::NORMAL();
    if (ad == "btnZor") return YAZI::ZOR();
    return {};
}

// The role is set before the icon lookup, so the early return there cannot skip it.
bool Sekme(const std::string& ad) { return ad == "btnKolay" || ad == "btnNormal" || ad == "btnZor"; }

void Adlandir(const engine::Object& nesne, engine::AccessibleDescription& d) {
    const std::string& ad = nesne.Name();
    if (Sekme(ad)) d.role = engine::AccessibleRole::Tab;
    const auto it = IkonAdlari().find(ad);
    if (it != IkonAdlari().end()) {
        d.label = erisim::Metin(it->second);
        return;
    }
    const std::string saklanan = SaklananAd(ad);
    // For a name in neither list the label stays as it came in; an empty text never overwrites it.
    if (!saklanan.empty()) d.label = saklanan;
}

// The language's tag as a page writes it.
const char* DilEtiketi(Diller dil) {
    // The enumerator names cannot serve as tags themselves: jp, arp, ua and ind become the
    // language codes ja, ar, uk and id.
    switch (dil) {
        case Diller::tr: return "tr";
        case Diller::en: return "en";
        case Diller::jp: return "ja";
        case Diller::arp: return "ar";
        case Diller::ua: return "uk";
        case Diller::ru: return "ru";
        case Diller::ind: return "id";
    }
    return "en";
}

// The layer's own texts follow the language (told again whenever it changed).
void DiliBildir() {
    // Keeps the last reported language between calls, so a repeated call returns before any text
    // is looked up.
    static int bildirilen = -1;
    const Diller dil = KayitOyun::GetHangiDil();
    if (static_cast<int>(dil) == bildirilen) return;
    bildirilen = static_cast<int>(dil);
    engine::SetLayerTexts(DilEtiketi(dil), erisim::Metin("A11yOyun"), erisim::Metin("A11yDurumButonu"));
}

// Joins label, role word, value and disabled word in that order: label "Music", role word "slider"
// and value "40%" give "Music, slider, 40%". The language check comes along with each call, so a
// language change reaches the layer at the next formatted description.
std::string Soz(const engine::AccessibleDescription& d) {
    DiliBildir();
    std::string rol;
    switch (d.role) {
        case engine::AccessibleRole::Button: rol = erisim::Metin("A11yButon"); break;
        case engine::AccessibleRole::Tab: rol = erisim::Metin("A11ySekme"); break;
        case engine::AccessibleRole::Slider: rol = erisim::Metin("A11yKaydirici"); break;
        case engine::AccessibleRole::Card: break;  // a card's label says it is a card
    }
    std::string soz = d.label;
    // The cast gives both pointers the same const type; without it the braced list has no single
    // element type and does not compile.
    for (const std::string* parca : {static_cast<const std::string*>(&rol), &d.value}) {
        if (parca->empty()) continue;
        // With an empty label the text starts at the role word, without a leading comma.
        if (!soz.empty()) soz += ", ";
        soz += *parca;
    }
    if (d.disabled) soz += ", " + erisim::Metin("A11yPasif");
    return soz;
}

}  // namespace

// The last call hands over the layer's texts at once, before any description has been formatted.
void ErisilebilirlikKur() {
    engine::SetDescriptionHook(Adlandir);
    engine::SetSpokenFormatter(Soz);
    DiliBildir();
}

namespace erisim {

// The first value fills {1}, the second {2}: "{1} / {2}" with 3 and 10 gives "3 / 10". Markers
// beyond the number of values stay in the text.
std::string Metin(const char* key, const std::vector<std::string>& degerler) {
    std::string metin = YAZI::Tablodan(key, KayitOyun::GetHangiDil());
    for (size_t i = 0; i < degerler.size(); ++i) {
        const std::string yer = "{" + std::to_string(i + 1) + "}";
        // The search resumes behind the inserted value; a value that itself contains its marker
        // would otherwise be replaced without end.
        for (size_t at = metin.find(yer); at != std::string::npos; at = metin.find(yer, at + degerler[i].size())) {
            metin.replace(at, yer.size(), degerler[i]);
        }
    }
    return metin;
}

}  // namespace erisim
