// GameManager: the play scene's controller. Deals shuffled pairs onto the board, runs the preview,
// matches opened cards, pauses, applies each difficulty's clock and ends the level (stars, records,
// unlocking, the painting award, the result dialogs). One per play scene.
#pragma once

#include <array>
#include <string>
#include <memory>
#include <vector>

#include "core/enums.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "game/rules.h"

class CanvasUI;
class Kart;
class ResimKutusu;
class SesKutusu;

// What a won level's save changed.
struct KazanmaKaydi {
    bool tabloBulundu = false;  // the level's painting was found now
    bool rekorVarMi = false;    // the unrounded time beats the stored record
};

// Saves a won level in one transaction: the next level unlocked, the painting found (when the level
// awards one not found yet), the best time (rounded) and the best stars.
// rahat: the level was played with relaxed time, whose records are kept apart.
KazanmaKaydi KazanmayiKaydet(Zorluk zorluk, Kategori kategori, int bolum, float gecenSure, int yildiz,
                             bool rahat = false);

class GameManager : public engine::Component {
public:
    // Seconds two different open cards stay open before both close; set in the scene.
    float sureKartKapanma = 1.0f;
    // The scene's clock and time gauge; set in the scene.
    CanvasUI* canvasUI = nullptr;
    // The board: parent of all cards; set in the scene.
    engine::Object* tahtaCerceveler = nullptr;
    // The card template, instantiated once per dealt card; set in the scene.
    const engine::Prefab* cloneKart = nullptr;
    // The open card waiting for its partner; empty when none waits.
    engine::Ref<Kart> _kart1;
    // The local scale given to every dealt card.
    engine::Vec3 v3KartScale{1.0f, 1.0f, 1.0f};
    // The effect player, looked up when the controller is created.
    SesKutusu* sesKutusu = nullptr;
    // Cards on the board: the authored cards, counted when the controller is created.
    int toplamKartSayisi = 0;
    // The preview is over and play has begun.
    bool oyunBasladi = false;
    // The game is paused.
    bool oyunDuraklatildi = false;
    // The preview has been started (set when dealing completes).
    bool ilk5SaniyeCalisiyor = false;
    // The time-out check is armed.
    bool calisiyorSureKontrol = false;
    // The level is over, won or timed out.
    bool oyunBitti = false;
    // The easy level's decorative bar: next step second, its place, the positions (85, 65, 45, 100).
    kurallar::KolayGosterge kolayGosterge;
    // Difficulty, category and level number of this level (read when the controller is created).
    Zorluk mevcutZorluk = Zorluk::KOLAY;
    Kategori mevcutKategori = Kategori::MANZARA;
    int mevcutBolum = 0;
    // The level runs with relaxed time (the setting is on and the level is not easy).
    bool rahat = false;
    // Seconds of this board's preview.
    float onizlemeSuresi = kurallar::ONIZLEME_SURESI;
    // The countdown's value when it was last looked at for the time announcements.
    float duyurulanSure = 0.0f;

    // Finds the effect player, reads the level, counts the authored cards and takes their scale.
    void Created() override;
    // Replaces the authored cards with a fresh deal and starts the preview.
    void Started() override;
    // Preview, time-out check, bar; nothing while paused or over.
    void Update() override;
    // A window that loses its focus during play pauses the game as the pause button does.
    void FocusChanged(bool hasFocus) override;
    // The state key speaks nothing once the level is gone.
    void Removed() override;
    // What the state key speaks: the level, the pairs found, the time left (or taken).
    std::string DurumMetni() const;

    // A card reports that the player opened it (before it turns face up).
    void CheckKartCifti(Kart* kart);
    // Pauses: effect 4, the clock stops, the step stops, the pause dialog opens. Bound to the pause button.
    void Duraklat();
    // Resumes the per-frame step (the pause dialog restarts the clock itself).
    void DevamEt();
    // Plays effect hangi through the effect player.
    void SesCal(int hangi);
    // Every card under the board (inactive and removed ones excluded).
    std::vector<Kart*> GetAllCards() const;

private:
    // The mixed box a mixed level dealt from; lives as long as the scene.
    std::unique_ptr<ResimKutusu> karisikKutu;
    // Game seconds spent paused before the current pause, and when the current pause began.
    double duraklamaToplam = 0.0;
    double duraklamaBasi = 0.0;

    // Game seconds of play: the world's time less every pause (it stands still while paused).
    double OyunSaati() const;

    engine::Routine CorCheckKartCifti(engine::Ref<Kart> kart1, engine::Ref<Kart> kart2);
    engine::Routine CorKazandin();

    void GetKartBoyutu();
    void DeleteAllCards(const std::vector<Kart*>& karts);
    void EkleKartlar(int sayiKart);
    void Baslangic5Saniye();
    bool CheckOyunBitti() const;
    void ZamanAyarlari();
    void SureKontrol();
    void GostergeOyunSuresiTube();
    int HesaplaYildiz(Zorluk zorluk, float _sureGecenToplam, int sayiResim, int TubeGore) const;
    void OyunSonu(bool basarili, float gecenSure, int yildizSayisi, bool rekorVarMi);
    engine::Object* DiyalogAc(PrefabsUyariKutulari hangi);
};
