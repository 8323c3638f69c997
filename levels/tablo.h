// Tablo: one level tile of the level-select screen (its painting in a frame, number, best stars and
// time, lock, and the mark of a painting still to be found). Created by CanvasBolumSecimYoneticisi.
#pragma once

#include <array>
#include <vector>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui.h"

class Tablo : public engine::Component {
public:
    // Canvas size of a tile; the screen's grid uses it as its cell.
    static constexpr float GENISLIK = 228.0f;
    static constexpr float YUKSEKLIK = 304.0f;

    // Seconds between a tap and loading the level; set in the template.
    float gecikmeSuresi = 0.35f;
    // The level number.
    engine::Label* txtSiraNumarasi = nullptr;
    // The best time.
    engine::Label* txtRekorSure = nullptr;
    // The lock, shown only on a locked tile.
    engine::Image* imgKilit = nullptr;
    // The level's painting.
    engine::Image* imgResim = nullptr;
    // The tile's frame.
    engine::Image* imgCerceve = nullptr;
    // The mark of a painting still to be found.
    engine::Image* imgKoleksiyon = nullptr;
    // The plaque behind the best time.
    engine::Image* imgRekorHeader = nullptr;
    // Plaque pictures: [0] locked, [1] unlocked.
    std::vector<const engine::Picture*> sprtRekorHeader;
    // Star displays for one, two and three stars; at most one is visible.
    std::array<engine::Object*, 3> yildizlar{};
    // Frame pictures: [0] locked, [p + 1] unlocked on page p ([1] is never used).
    std::vector<const engine::Picture*> sprtCerceveler;
    // Star pictures per difficulty: [0] easy, [1] normal, [2] hard.
    std::vector<const engine::Picture*> sprtYildizlar;
    // The tile's button.
    engine::Button* btnTablo = nullptr;
    // The shade over the painting of a locked tile (shown with the lock).
    engine::Image* imgKilitPerde = nullptr;
    // The tile's level number; 0 until the tile is set.
    int bolum = 0;

    // Colours the stars in the stored difficulty's picture.
    void Created() override;
    // Attaches the tap handler.
    void Started() override;

    // Fills the tile: level number, mark, painting, page (picks the frame), best stars, best time in
    // whole seconds (0: none), unlocked or not.
    void SetTablo(int numSira, bool varKoleksiyon, const engine::Picture* sptResim, int numSayfa, int sayiYildiz,
                  int sureRekor, bool akitfTablo);
    // Removes the tile's object (at the end of the frame).
    void DestroyTablo();

private:
    void HandleSahneyeGit();
    engine::Routine CorSahneyeGit(float sure);
    void SetKacYildiz(int sayi);
    void SetRekorSure(int saniye);
    void SetAktifTablo(bool deger);
    void SetYildizRenkleri(const engine::Picture* resim);
};

// The tile template (its look and the Tablo with every picture list filled).
const engine::Prefab& TabloSablonu();
