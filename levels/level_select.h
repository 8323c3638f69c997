// CanvasBolumSecimYoneticisi: the level-select screen of the scenes "MenuKolay", "MenuNormal" and
// "MenuZor" — pages of twelve tiles of the stored difficulty and category, page dots and buttons,
// the stars collected, the difficulty tabs and the way back to the main menu.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/resim_kutusu.h"

class CanvasGecis;
class SayfaNoktlari;
class SesKutusu;

// The slide of the grid when the page changes (looks only): the new page comes in from the side
// it was asked from and settles.
class SayfaKaydirma : public engine::Component {
public:
    // Canvas pixels the new page starts off its place, and seconds it takes to settle.
    static constexpr float MESAFE = 240.0f;
    static constexpr float SURE = 0.3f;

    // Starts a slide: yon +1 brings the page in from the right (next page), -1 from the left.
    void Kaydir(int yon);
    // Moves the grid toward its place.
    void Update() override;

private:
    float gecen = SURE;
    float baslangicX = 0.0f;
};

// The picture box the screen shows: a shared stored box, or a mixed box the screen owns.
struct ResimKutusuSecimi {
    ResimKutusu* kutu = nullptr;
    std::unique_ptr<ResimKutusu> sahip;
};

class CanvasBolumSecimYoneticisi : public engine::Component {
public:
    // Seconds between pressing the easy, normal, hard or main-menu button and the next scene; set in the scene.
    float _sureGecisKolay = 0.6f;
    float _sureGecisNormal = 0.6f;
    float _sureGecisZor = 0.6f;
    float _sureGecisAnaMenu = 0.6f;
    // Previous page, next page, main menu and the three difficulty buttons.
    engine::Button* btnGeri = nullptr;
    engine::Button* btnIleri = nullptr;
    engine::Button* btnAnaMenu = nullptr;
    engine::Button* btnKolay = nullptr;
    engine::Button* btnNormal = nullptr;
    engine::Button* btnZor = nullptr;
    // Stars possible in this level set.
    engine::Label* txtToplamYildiz = nullptr;
    // Stars collected in this level set.
    engine::Label* txtMevcutYildiz = nullptr;
    // The difficulty's name.
    engine::Label* txtHeaderZorluk = nullptr;
    // A label whose text is set in the scene (the "/" between the star counts); only its font is set here.
    engine::Label* txtSure = nullptr;
    // The picture box of the current category.
    ResimKutusu* myResimKutusu = nullptr;
    // The tile template.
    const engine::Prefab* tablo = nullptr;
    // The page dots.
    SayfaNoktlari* sayfaNoktlari = nullptr;
    // The object whose children are the tiles; it arranges them in a grid.
    engine::Object* gridLayout = nullptr;
    // Number of pages, number of levels in the set, and the page shown (from 1).
    int _kacSayfa = 1;
    int _toplamSayiResim = 1;
    int _kacinciSayfa = 1;
    // The scene's effect player, found when the screen is created.
    SesKutusu* sesKutusu = nullptr;
    // The current category and difficulty, read when the screen is created.
    Kategori _mevcutKategori = Kategori::MANZARA;
    Zorluk _mevcutZorluk = Zorluk::KOLAY;
    // The transition curtain, found when the screen is created; may be absent.
    engine::Ref<CanvasGecis> canvasGecis;

    // The category's name under the header.
    engine::Label* txtKategori = nullptr;
    // The captions of the easy, normal and hard buttons.
    std::array<engine::Label*, 3> txtZorluklar{};
    // The star beside the counts, in the picture of the shown difficulty.
    engine::Image* imgYildiz = nullptr;
    // Star pictures of the three difficulties, for imgYildiz.
    std::array<const engine::Picture*, 3> sprtYildizlar{};
    // The slide of the grid on page changes; may be absent.
    SayfaKaydirma* sayfaKaydirma = nullptr;

    // Finds the curtain and the effect player, reads and re-stores the choices, builds the box.
    void Created() override;
    // Opens the curtain, marks the chooser to reopen, attaches the buttons, shows the page.
    void Started() override;
    // Turns the page on a horizontal swipe over the grid (as the page buttons would).
    void Update() override;

    // The box of a category: the stored box, or a new mixed box for KARISIK; a value outside
    // Kategori logs "Hata Resim kutusu olu?turma!" and takes the animal box.
    static ResimKutusuSecimi ResimKutusuOlusturma(Kategori mevcuKategori);
    // Stores both choices (category first); no screen calls it.
    static void SecilecekOyunZorlukVeKategori(Zorluk zorluk, Kategori kategori);

private:
    std::unique_ptr<ResimKutusu> karisikKutu;  // owns myResimKutusu when the category is mixed
    int resimSayisi = 1;                       // pictures in the box (levels + 1)
    int kaydirmaDokunusu = -1;                 // the touch that may become a swipe, -1 when none
    engine::Vec2 kaydirmaBaslangici;
    bool kaydiriyor = false;

    void HandleGeri();
    void HandleIleri();
    void HandleAnaMenu();
    void HandleKolay();
    void HandleNormal();
    void HandleZor();
    engine::Routine CoroutineSahneGecis(float sure, std::string hangiSahne);
    void SayfaDegistir(int kacSayfa, int kacinciSayfa);
    void SetTablolar(int kacinciSayfa, Kategori hangiKategori, Zorluk hangiZorluk);
    void DestroyTablolar();
    void SetYildizSayilari(int toplamYildiz, int mevcutYildiz);
    void DilleriAta(Zorluk zorluk);
    void SetCanvasGecis(bool deger);
    void AtaButonlaraHandle();
    void SekmeyiIsaretle(Zorluk zorluk);
    void SayaciSagdanYaz();
    void SesCal(int hangi);
    void KaydirmaIptal();
};
