// SayfaNoktlari and Nokta: the row of page dots under the level-select grid, one dot per page with
// the shown page lit. Owned by the level-select screen (CanvasBolumSecimYoneticisi calls SetSayfa).
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui.h"

// One page dot.
class Nokta : public engine::Component {
public:
    // The dot's image.
    engine::Image* myImg = nullptr;

    // Shows a picture on the dot.
    void SetSprite(const engine::Picture* resim);
    // Removes the dot's object (at the end of the frame).
    void DestroyNokta();
};

class SayfaNoktlari : public engine::Component {
public:
    // Scale every dot gets when it is made.
    static constexpr float NOKTA_OLCEGI = 1.2f;

    // Lit dot pictures, [i] for the dot of page i + 1; set in the scene.
    std::vector<const engine::Picture*> spteNoktalarAcik;
    // Unlit dot pictures, one per dot position; set in the scene.
    std::vector<const engine::Picture*> spteNoktalarKapali;
    // The dot template (an object carrying a Nokta); set in the scene.
    const engine::Prefab* nokta = nullptr;

    // Rebuilds the dots for kacSayfaVar pages with page kacinciSayfa (from 1) lit.
    void SetSayfa(int kacSayfaVar, int kacinciSayfa);

private:
    void ClearButunNoktar();
};

// The dot template: a 48x48 image with its Nokta.
const engine::Prefab& NoktaSablonu();
// Adds the page dots (in a centred row, with the lit and unlit pictures of five pages) under parent.
SayfaNoktlari* BuildSayfaNoktalari(engine::Object* parent, engine::Vec3 konum);
