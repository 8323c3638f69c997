// Picture boxes: the box operations, the mixed box and the five box templates of the play scene.
#include "game/resim_kutusu.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/donustur.h"
#include "core/kayit.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"

namespace {

// Pixel size of a box picture file (a stand-in for a missing one gets the same).
constexpr int RESIM_GENISLIK = 300;
constexpr int RESIM_YUKSEKLIK = 400;
// Both folders have the same layout beneath them, which lets GetBuyukResim reach the large file by
// exchanging only this prefix.
constexpr const char* RESIMLER = "img/Resimler/";
constexpr const char* RESIMLER_BUYUK = "img/ResimlerBuyuk/";

// Linear search of the fixed table; null for a name not in it. The result points into static data,
// so it stays valid and must not be freed.
const ResimKutusuTanimi* Tanim(NamesOfResimKutusu ad) {
    for (const ResimKutusuTanimi& t : RESIM_KUTUSU_TANIMLARI) {
        if (t.ad == ad) return &t;
    }
    return nullptr;
}

// The box template's tree: one object with the box component and its pictures in box order.
engine::Object* KutuKur(engine::World& world, const ResimKutusuTanimi& tanim) {
    engine::Object* kok = world.CreateObject(Identifier(tanim.ad));
    auto* kutu = kok->AddComponent<ResimKutusu>();
    engine::Resources& resources = world.GetResources();
    kutu->sprites.reserve(static_cast<size_t>(tanim.sayi));
    int eksik = 0;
    std::string ilkEksik;
    for (int n = 1; n <= tanim.sayi; ++n) {
        const std::string yol = GetResimKutusu::GetResimYolu(tanim.ad, n);
        const engine::Picture* resim = resources.LoadPicture(yol);
        if (resim == nullptr) {
            resim = kutu->YedekResim(yol);
            // The old count is tested before it grows, so only the first missing path is kept for
            // the single log line below.
            if (eksik++ == 0) ilkEksik = yol;
        }
        kutu->sprites.push_back(resim);
    }
    if (eksik > 0) {
        engine::Log("Picture box " + Identifier(tanim.ad) + ": " + std::to_string(eksik) + " of " +
                    std::to_string(tanim.sayi) + " pictures are missing (first " + ilkEksik +
                    "); their cards still pair by name but show no painting");
    }
    return kok;
}

}  // namespace

// ---------------------------------------------------------------- ResimKutusu

const engine::Picture* ResimKutusu::GetSiraylaResim() {
    const engine::Picture* resim = GetResim(i);
    // The cursor moves even when GetResim gave null. In a box of 17 the 18th call logs, returns
    // null and leaves the cursor at 18.
    ++i;
    return resim;
}

int ResimKutusu::GetToplamResimSayisi() const { return static_cast<int>(sprites.size()); }

const engine::Picture* ResimKutusu::GetResim(int siraNumarasi) const {
    if (siraNumarasi < 0 || siraNumarasi >= GetToplamResimSayisi()) {
        engine::Log("Picture box: no picture at place " + std::to_string(siraNumarasi) + " of " +
                    std::to_string(GetToplamResimSayisi()));
        return nullptr;
    }
    return sprites[static_cast<size_t>(siraNumarasi)];
}

std::vector<const engine::Picture*> ResimKutusu::GetListSprite() const { return sprites; }

std::vector<const engine::Picture*> ResimKutusu::GetResim12() const {
    const int c = GetToplamResimSayisi();
    if (c < ON_IKI) {
        engine::Log("Picture box: twelve pictures asked of a box of " + std::to_string(c) + "; giving all of them");
        return sprites;
    }
    // The upper bound is exclusive. For 17 pictures the start is 0 to 4, so the furthest run
    // covers places 4 to 15.
    const int s = engine::GameRandom().Range(0, c - ON_IKI);
    return {sprites.begin() + s, sprites.begin() + s + ON_IKI};
}

void ResimKutusu::ChangeSprites(int index, const engine::Picture* resim) {
    if (index < 0 || index >= GetToplamResimSayisi()) {
        engine::Log("Picture box: no place " + std::to_string(index) + " to put a picture at; ignored");
        return;
    }
    // Only the pointer is stored. Whoever owns the picture must keep it alive as long as this box
    // uses it.
    sprites[static_cast<size_t>(index)] = resim;
}

// Works purely by swaps, so no picture is lost or doubled. A place may be drawn as its own
// partner, which changes nothing. A smaller box lowers n, keeping both indexes inside the list; an
// empty one makes no draws.
void ResimKutusu::DoMix() {
    int n = KARISIK_SAYI;
    if (GetToplamResimSayisi() < n) {
        n = GetToplamResimSayisi();
        engine::Log("Picture box: shuffling a box of " + std::to_string(n) + " pictures (60 expected)");
    }
    for (int j = 0; j < n; ++j) {
        const int a = engine::GameRandom().Range(0, n);
        std::swap(sprites[static_cast<size_t>(a)], sprites[static_cast<size_t>(j)]);
    }
}

std::unique_ptr<ResimKutusu> ResimKutusu::Kopya() const {
    auto kopya = std::make_unique<ResimKutusu>();
    kopya->sprites = sprites;
    return kopya;
}

const engine::Picture* ResimKutusu::YedekResim(const std::string& path) {
    // The list holds owning pointers, so when it grows the pictures themselves do not move and
    // addresses handed out earlier stay valid.
    yedekler.push_back(std::make_unique<engine::Picture>(path, std::filesystem::path(), RESIM_GENISLIK, RESIM_YUKSEKLIK));
    return yedekler.back().get();
}

// ---------------------------------------------------------------- GetResimKutusu

ResimKutusu* GetResimKutusu::Hangi(NamesOfResimKutusu resimKutusu) {
    // A path that loads nothing and an object without the component end the same way: one log line
    // and null. The returned box is shared, so callers that want to change it should work on a
    // Kopya.
    const std::string yol = LinklerResources::GetLinkResimKutusu(resimKutusu);
    engine::Object* kutu = engine::ActiveWorld().LoadAsset(yol);
    ResimKutusu* bilesen = kutu ? kutu->GetComponent<ResimKutusu>() : nullptr;
    if (bilesen == nullptr) engine::Log("Picture box " + yol + " is missing");
    return bilesen;
}

ResimKutusu* GetResimKutusu::GetMevcutKategorinin() {
    return Hangi(Donustur::GetKategoriAdindanResimKutusuAdi(KayitOyun::GetOyunKategori()));
}

// Starts from a copy because ChangeSprites and DoMix would otherwise alter the stored portrait box
// for everyone.
std::unique_ptr<ResimKutusu> GetResimKutusu::GetKarisik() {
    ResimKutusu* portre = Hangi(NamesOfResimKutusu::RKPortreOyun);
    if (portre == nullptr) return nullptr;
    std::unique_ptr<ResimKutusu> karisik = portre->Kopya();
    if (karisik->sprites.size() < static_cast<size_t>(ResimKutusu::KARISIK_SAYI)) {
        // ChangeSprites ignores places outside the list, so a short copy is padded with nulls to
        // make all 60 places writable.
        karisik->sprites.resize(static_cast<size_t>(ResimKutusu::KARISIK_SAYI), nullptr);
    }
    int yer = 0;
    for (const ResimKutusuTanimi& tanim : RESIM_KUTUSU_TANIMLARI) {
        ResimKutusu* kutu = Hangi(tanim.ad);
        if (kutu == nullptr) {
            // A missing box still uses up its twelve places, so later boxes keep theirs. Without
            // the third box, places 24 to 35 keep the portraits from the copy.
            yer += ResimKutusu::ON_IKI;
            continue;
        }
        for (const engine::Picture* resim : kutu->GetResim12()) karisik->ChangeSprites(yer++, resim);
    }
    // Must come after the filling: until then each category sits in its own block of twelve.
    karisik->DoMix();
    return karisik;
}

int GetResimKutusu::GetResimSayisi(NamesOfResimKutusu resimKutusu) {
    const ResimKutusuTanimi* tanim = Tanim(resimKutusu);
    return tanim ? tanim->sayi : 0;
}

int GetResimKutusu::GetKategoriResimSayisi(Kategori kategori) {
    // Handled before the lookup because the mixed category has no box of its own; the conversion
    // would give the animal box and its 17 pictures instead of 60.
    if (kategori == Kategori::KARISIK) return ResimKutusu::KARISIK_SAYI;
    return GetResimSayisi(Donustur::GetKategoriAdindanResimKutusuAdi(kategori));
}

std::string GetResimKutusu::GetResimYolu(NamesOfResimKutusu resimKutusu, int numara) {
    const ResimKutusuTanimi* tanim = Tanim(resimKutusu);
    if (tanim == nullptr) return RESIMLER;
    char sira[16] = {};
    // At least two digits, zero-padded: 7 becomes "07" and 12 stays "12". The path carries no file
    // extension.
    std::snprintf(sira, sizeof sira, "%02d", numara);
    return std::string(RESIMLER) + tanim->klasor + "/" + tanim->onEk + sira;
}

const engine::Picture* GetResimKutusu::GetBuyukResim(const engine::Picture* resim) {
    if (resim == nullptr) return nullptr;
    const std::string& yol = resim->Path();
    const std::string onEk = RESIMLER;
    // The prefix ends in a slash, so a path already under the large folder does not match and its
    // picture comes back unchanged, as does one from elsewhere.
    if (yol.compare(0, onEk.size(), onEk) != 0) return resim;
    engine::Resources& resources = engine::ActiveWorld().GetResources();
    const std::string buyuk = RESIMLER_BUYUK + yol.substr(onEk.size());
    // Looks for the file before loading, so a picture without a large version simply returns
    // itself.
    if (resources.Resolve(buyuk, {".jpg", ".jpeg", ".png"}).empty()) return resim;
    const engine::Picture* buyukResim = resources.LoadPicture(buyuk);
    return buyukResim ? buyukResim : resim;
}

void RegisterResimKutulari(engine::Resources& resources) {
    for (const ResimKutusuTanimi& tanim : RESIM_KUTUSU_TANIMLARI) {
        // Capturing by reference works because tanim refers to an element of the static table,
        // which outlives the loop. A loop over copies would leave the callback with a dangling
        // reference.
        resources.RegisterTemplate(LinklerResources::GetLinkResimKutusu(tanim.ad),
                                   [&tanim](engine::World& world) { return KutuKur(world, tanim); });
    }
}
