// CanvasHakkimizda: the about screen the settings screen opens, with the artist page (name and a
// twelve-line biography) and the developer page (names, contacts, website and privacy links).
#pragma once

#include <functional>
#include <string>

#include "core/enums.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
class World;
}

class SesKutusu;

class CanvasHakkimizda : public engine::Component {
public:
    // The animator's parameters: the two pages and the closing.
    static constexpr const char* GECIS_TO_ARTIST = "GecisToArtist";
    static constexpr const char* GECIS_TO_DEV = "GecisToDev";
    static constexpr const char* CIKIS = "Cikis";
    // Seconds between the close press and the removal (the closing animation fits inside).
    static constexpr float SURE_CIKIS = 0.7f;
    static constexpr float KAPANIS_SURESI = 0.35f;
    static constexpr int BIYOGRAFI_SATIRI = 12;
    // The size of every localised text of the screen, in every language.
    static constexpr int YAZI_BOYUTU = 25;

    // Fixed texts and endpoints; the same in every language.
    static constexpr const char* DEV_MAIL = "dorvan.halvik@zento-software.example";
    static constexpr const char* SITE_MAIL = "info@zento-software.example";
    static constexpr const char* SITE_HOST = "www.zento-software.example";
    static constexpr const char* SITE_ADRESI = "https://www.zento-software.example";
    static constexpr const char* GIZLILIK_YOLU = "/privacy.html";
    static constexpr const char* MAILTO = "mailto:";
    static constexpr const char* SOFT = "ZENTO-SOFTWARE";

    // Hands an address to the system; engine::OpenAddress unless replaced (tests record instead).
    static std::function<bool(const std::string&)> adresAcici;

    // Close, artist page, developer page.
    engine::Button* btnCikis = nullptr;
    engine::Button* btnPalet = nullptr;
    engine::Button* btnOyun = nullptr;
    // The three links: the developer's mail, the website, the privacy policy.
    engine::Button* btnTxtMailDorvan = nullptr;
    engine::Button* btnTxtSite = nullptr;
    engine::Button* btnTxtGizlilik = nullptr;
    // Screen title; the artist page.
    engine::Label* txtHeader = nullptr;
    engine::Label* txtHeaderArtist = nullptr;
    engine::Label* txtName = nullptr;
    engine::Label* txtSurname = nullptr;
    engine::Label* txt[BIYOGRAFI_SATIRI] = {};  // txt1 to txt12
    // The developer page.
    engine::Label* txtHeaderDev = nullptr;
    engine::Label* txtDev = nullptr;
    engine::Label* txtDevname = nullptr;
    engine::Label* txtDevMail = nullptr;
    engine::Label* txtSoft = nullptr;
    engine::Label* txtSite = nullptr;
    engine::Label* txtSiteMail = nullptr;
    engine::Label* txtGizlilik = nullptr;
    // The screen's own animation controller, fetched when it is created.
    engine::Animator* animator = nullptr;
    // The scene's effect player, found when the screen is created.
    SesKutusu* sesKutusu = nullptr;

    // Fetches the animator and finds the effect player.
    void Created() override;
    // Binds the buttons, then fills the texts and sets their fonts.
    void Started() override;

    // Effect 6, the closing animation, and the screen goes SURE_CIKIS later.
    void HandleBtnCikis();
    // The artist page, effect 7.
    void HandleBtnPalet();
    // The developer page, effect 7.
    void HandleBtnOyun();
    // Opens the website's privacy page, a new mail to the developer, the website.
    void HandleTxtGizlilik();
    void HandleTxtMailDorvan();
    void HandleTxtSite();

    // A font and size for a group of texts.
    struct YaziBicimi {
        Fontlar font = Fontlar::eng;
        int boyut = 25;
    };
    // The fonts of a language: the title group (title, artist heading, name, surname), the
    // biography lines and the developer texts.
    struct DilFontlari {
        YaziBicimi baslik;
        YaziBicimi biyografi;
        YaziBicimi gelistirici;
    };
    static DilFontlari FontlarDilIcin(Diller dil);

private:
    void AtaButtonlaraHandle();
    void DilleriCek();
    void AtaDillereFont();
    void SesCal(int hangi);
    static void AdresAc(const std::string& adres);
};

// Builds the about screen's tree (backdrop, panel, tabs, the two pages, animator, component) as a root.
engine::Object* BuildHakkimizda(engine::World& world);
