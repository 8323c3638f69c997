// Picture boxes of the play scene: ResimKutusu holds one category's pictures in box order
// (picture n-1 belongs to level n); GetResimKutusu loads the stored boxes and builds mixed ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/resources.h"

// One box: a category's pictures in a fixed order. Stored boxes are shared and only read; a
// mixed box (GetResimKutusu::GetKarisik) is a copy owned by whoever asked for it.
class ResimKutusu : public engine::Component {
public:
    // The mixed box shuffles and fills this many places (twelve from each of the five boxes).
    static constexpr int KARISIK_SAYI = 60;
    // Pictures GetResim12 returns.
    static constexpr int ON_IKI = 12;

    // The box's pictures in box order; set in the box template.
    std::vector<const engine::Picture*> sprites;
    // Cursor of GetSiraylaResim.
    int i = 0;

    // The picture at the cursor, then the cursor moves on (no wrap); null past the end.
    const engine::Picture* GetSiraylaResim();
    // Number of pictures.
    int GetToplamResimSayisi() const;
    // The picture at a place counted from 0; null (and one logged line) outside the box.
    const engine::Picture* GetResim(int siraNumarasi) const;
    // A new list of all pictures in box order; changing it leaves the box as it is.
    std::vector<const engine::Picture*> GetListSprite() const;
    // Twelve consecutive pictures from a random start in 0..count-13 (the last picture never
    // among them when the box holds more than twelve).
    std::vector<const engine::Picture*> GetResim12() const;
    // Puts a picture at a place, replacing the one there; a place outside the box is logged and ignored.
    void ChangeSprites(int index, const engine::Picture* resim);
    // Swaps every place j of 0..59 with a uniformly drawn place of 0..59 (60 draws); places from
    // 60 on stay where they are.
    void DoMix();

    // A new box holding a copy of this box's pictures (the stand-ins stay owned by this box).
    std::unique_ptr<ResimKutusu> Kopya() const;
    // Keeps a stand-in for a picture whose file is missing, so that pairs still pair by name.
    const engine::Picture* YedekResim(const std::string& path);

private:
    std::vector<std::unique_ptr<engine::Picture>> yedekler;
};

// What a box template holds: where its pictures live and how many there are.
struct ResimKutusuTanimi {
    NamesOfResimKutusu ad = NamesOfResimKutusu::RKHayvanOyun;
    const char* klasor = "";  // folder under img/Resimler and img/ResimlerBuyuk
    const char* onEk = "";    // picture name prefix, followed by two digits from 01
    int sayi = 0;             // pictures in the box: one more than the category has levels
};

// The five boxes in the order the mixed box takes its twelves from them.
inline constexpr ResimKutusuTanimi RESIM_KUTUSU_TANIMLARI[] = {
    {NamesOfResimKutusu::RKHayvanOyun, "Hayvan", "hayvan", 17},
    {NamesOfResimKutusu::RKPortreOyun, "Portre", "portre", 60},
    {NamesOfResimKutusu::RKManzaraOyun, "Manzara", "manzara", 21},
    {NamesOfResimKutusu::RKNaturmortOyun, "Naturmort", "naturmort", 15},
    {NamesOfResimKutusu::RKCicekOyun, "Cicek", "cicek", 40},
};

class GetResimKutusu {
public:
    // The stored box of a name, loaded once from its template; null (logged) when there is none.
    static ResimKutusu* Hangi(NamesOfResimKutusu resimKutusu);
    // The box of the stored category (KARISIK and unknown values give the animal box).
    static ResimKutusu* GetMevcutKategorinin();
    // A new mixed box: a copy of the portrait box whose places 0..59 hold twelve consecutive
    // pictures of each of the five boxes, shuffled. Owned by the caller; null without a portrait box.
    static std::unique_ptr<ResimKutusu> GetKarisik();

    // The number of pictures a box template holds (0 for an unknown name).
    static int GetResimSayisi(NamesOfResimKutusu resimKutusu);
    // Pictures available to a category's boards: its box, or the mixed box for KARISIK.
    static int GetKategoriResimSayisi(Kategori kategori);
    // The resource path of picture n (from 1) of a box, e.g. "img/Resimler/Hayvan/hayvan07".
    static std::string GetResimYolu(NamesOfResimKutusu resimKutusu, int numara);
    // The full-size version of a box picture ("img/ResimlerBuyuk/..."), or the picture itself
    // when there is no full-size file.
    static const engine::Picture* GetBuyukResim(const engine::Picture* resim);
};

// Registers the five box templates "Prefabs/ResimKutulari/<name>".
void RegisterResimKutulari(engine::Resources& resources);
