// Kart: one card of the play scene's board. Its rules (face down, open, found) change at once;
// only its faces turn (a short flip) and glow (when found). Owned by the board of the play scene.
#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/accessibility.h"
#include "engine/ui.h"

class GameManager;

class Kart : public engine::Component {
public:
    // Seconds of each half of a flip (narrowing, then widening with the other face).
    static constexpr float YARIM_DONUS = 0.1f;
    // Seconds of the cross-fade that turns a card under calm motion.
    static constexpr float CAPRAZ_GECIS = 0.2f;
    // Seconds of the found pair's glow.
    static constexpr float VURGU_SURESI = 0.5f;

    // Frame pictures: [0] the found frame, [p] the frame of level-select page p (p >= 1); set in the template.
    std::vector<const engine::Picture*> spriteCerceveler;
    // Closed faces: [1] easy, [2] normal, [3] hard ([0] is never used); set in the template.
    std::vector<const engine::Picture*> spriteCercevelerKapali;
    // Shows the card's picture.
    engine::Image* imgResim = nullptr;
    // Shows the frame.
    engine::Image* imgCerceve = nullptr;
    // The closed face: while it is shown the card is face down.
    engine::Image* imgCerceveKapali = nullptr;
    // The card's own button, fetched when the card is created.
    engine::Button* myButton = nullptr;
    // The play controller, looked up when the card is created.
    GameManager* gameManager = nullptr;
    // The pair identity: the name of the picture the card shows.
    std::string _kartAdi;
    // The card belongs to a found pair.
    bool _kartBulundu = false;
    // The object whose horizontal scale turns during a flip (the picture and the closed face); set in the template.
    engine::Object* gorsel = nullptr;
    // The object that swells briefly when the card is found; set in the template.
    engine::Object* nabiz = nullptr;
    // The glow drawn over a found card; set in the template.
    engine::Object* vurgu = nullptr;

    // Finds the controller, hooks and disables the button, chooses the frames, reads the name.
    void Created() override;
    // Flip and glow (looks only: the rules have already acted).
    void LateUpdate() override;

    // Shows a picture and takes its name as the card's pair identity.
    void SetKart(const engine::Picture* resim);
    // End of the preview: the closed face is shown and the card can be pressed.
    void StartGame();
    // An unequal pair closes: the closed face is shown and the card can be pressed again.
    void DoKartiKapat();
    // Marks the card found (or not) and shows the found frame.
    void SetKartBulundu(bool deger);
    // True when the card belongs to a found pair.
    bool GetKartBulundu() const { return _kartBulundu; }
    // The pair identity.
    const std::string& GetKartAdi() const { return _kartAdi; }
    // Removes the card's object (at once from every search; gone at the end of the frame).
    void DestroyKart();
    // True while the rules show the closed face (the card is face down).
    bool IsKapali() const { return kapali; }
    // True while the looks still turn towards the rules' face.
    bool IsDonuyor() const;
    // What a screen reader hears of the card: its place, and its painting only while it is face
    // up (a face-down card never says what it hides).
    engine::AccessibleDescription Erisim() const;

private:
    bool kapali = false;        // the rules' face: closed face shown
    bool gorunenKapali = false; // the face the looks show (follows kapali at the middle of a flip)
    float olcekX = 1.0f;        // the flip's horizontal scale of gorsel
    float vurguZamani = -1.0f;  // seconds into the glow; negative when none runs
    bool sakin = false;         // calm motion: the faces cross-fade, a found card glows without swelling
    float kapaliOpaklik = 0.0f; // calm motion: how much of the closed face shows

    void SakinGecis(float dt);
    void HandleMyButton();
    void AtaCerceve(Zorluk zorluk, Kategori kategori);
    void KapaliYuzuGoster(bool goster);
};

// The card template (a fresh card: picture none, closed face hidden, button disabled once created).
const engine::Prefab& KartSablonu();
