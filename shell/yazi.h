// Localised texts and fonts: YAZI copies one language's interface texts into the key-value store
// and reads them back, GetFont picks the font of the current language, DoThis formats labels.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "engine/ui.h"

// The interface texts of the current language. The table itself is embedded in the game; the
// store always holds the 49 texts of the language chosen last, and every accessor reads the store.
namespace engine {
class World;
}

class YAZI {
public:
    // Number of texts written for a language.
    static constexpr int YAZI_SAYISI = 49;

    // Writes the 49 texts of the language into the store in table order, "Loading" last;
    // a value outside Diller writes nothing.
    static void SetYazilar(Diller dil);
    // At start: when the stored texts are not exactly the 49 texts of the stored language (a first
    // launch cut short, a save from before a translation changed), writes them again in one
    // transaction. True when it wrote.
    static bool EksikseYenidenYaz();
    // A text of the embedded table that is never stored (the save warning): the cell of the key in
    // the language's column, "" when the key or the language is unknown.
    static std::string Tablodan(const std::string& key, Diller dil);
    // The line of a lost level's result (the countdown ran out), in the current language; from the
    // table, not stored.
    static std::string SureBitti();
    // The answers of the quit and erase questions beside their icons: "Cancel" and "Quit" in the
    // current language (from the table, not stored; the erase answer is Sil).
    static std::string Vazgec();
    static std::string Cik();
    // The (key, text) pairs SetYazilar writes for the language, in writing order; empty outside Diller.
    static std::vector<std::pair<std::string, std::string>> Yazilar(Diller dil);

    // Each returns the stored text under its key, "" when absent.
    static std::string KATEGORILER();                // "KATEGORILER"
    static std::string Cicek();                      // "cicek"
    static std::string Manzara();                    // "Manzara"
    static std::string Naturmort();                  // "Naturmort"
    static std::string Hayvan();                     // "Hayvan"
    static std::string Portre();                     // "Portre"
    static std::string Karisik();                    // "Karisik"
    static std::string UYARI();                      // "UYARI"
    static std::string Oyundancikmakistedixxx();     // "Oyundan cikmak istediginize"
    static std::string Butunayarlarveilerlxxx();     // "Butun ayarlar ve ilerleme"
    static std::string BOLUMTAMAMLANDI();            // "BOLUM TAMAMLANDI"
    static std::string TEKRARDENE();                 // "TEKRAR DENE"
    static std::string SUREii();                     // "SURE:"
    static std::string SERGIICINTABLOBULUNDU();      // "SERGI ICIN TABLO BULUNDU"
    static std::string SERGI();                      // "SERGI"
    static std::string KOLAY();                      // "KOLAY"
    static std::string NORMAL();                     // "NORMAL"
    static std::string ZOR();                        // "ZOR"
    static std::string AYARLAR();                    // "AYARLAR"
    static std::string Ses();                        // "Ses"
    static std::string Muzik();                      // "Müzik"
    static std::string Dil();                        // "Dil"
    static std::string ButunAyarlarveRekolarxx();    // "Butun ayarlar ve rekorlari sil"
    static std::string Sil();                        // "Sil"
    static std::string HAKKIMIZDA();                 // "HAKKIMIZDA"
    static std::string ANAMENU();                    // "ANA MENU"
    static std::string NASILOYNANIR();               // "NASIL OYNANIR"
    static std::string ANLADIM();                    // "AANLADIM"
    static std::string Rekor();                      // "rekor"
    static std::string GizlilikPolitikasi();         // "gizlilik politikası"
    static std::string DORVANHALVIK();               // "DORVAN HALVIK"
    static std::string DEVELOPER();                  // "DEVELOPER"
    static std::string MarvessaArtGameZentoSoftxx(); // "_MarvessaArtG ameZento xx"
    static std::string HeaderArtist();               // "Sanatci"
    static std::string Marvessa();                   // "Marvessa"
    static std::string Tolbrenko();                  // "Tolbrenko"
    static std::string Text1Artist();                // "ARTISTTEXT1"
    static std::string Text2Artist();                // "ARTISTTEXT2"
    static std::string Text3Artist();                // "ARTISTTEXT3"
    static std::string Text4Artist();                // "ARTISTTEXT4"
    static std::string Text5Artist();                // "ARTISTTEXT5"
    static std::string Text6Artist();                // "ARTISTTEXT6"
    static std::string Text7Artist();                // "ARTISTTEXT7"
    static std::string Text8Artist();                // "ARTISTTEXT8"
    static std::string Text9Artist();                // "ARTISTTEXT9"
    static std::string Text10Artist();               // "ARTISTTEXT10"
    static std::string Text11Artist();               // "ARTISTTEXT11"
    static std::string Text12Artist();               // "ARTISTTEXT12"
    static std::string Loading();                    // "Loading"

private:
    // Store keys: each is spelled here once and used both for writing and for reading.
    static constexpr const char* _KATEGORILER = "KATEGORILER";
    static constexpr const char* _Cicek = "cicek";
    static constexpr const char* _Manzara = "Manzara";
    static constexpr const char* _Naturmot = "Naturmort";
    static constexpr const char* _Hayvan = "Hayvan";
    static constexpr const char* _Portre = "Portre";
    static constexpr const char* _Karisik = "Karisik";
    static constexpr const char* _UYARI = "UYARI";
    static constexpr const char* _Oyundancikmakistedixxx = "Oyundan cikmak istediginize";
    static constexpr const char* _Butunayarlarveilerlxxx = "Butun ayarlar ve ilerleme";
    static constexpr const char* _BOLUMTAMAMLANDI = "BOLUM TAMAMLANDI";
    static constexpr const char* _TEKRARDENE = "TEKRAR DENE";
    static constexpr const char* _SUREii = "SURE:";
    static constexpr const char* _SERGIICINTABLOBULUNDU = "SERGI ICIN TABLO BULUNDU";
    static constexpr const char* _SERGI = "SERGI";
    static constexpr const char* _KOLAY = "KOLAY";
    static constexpr const char* _NORMAL = "NORMAL";
    static constexpr const char* _ZOR = "ZOR";
    static constexpr const char* _AYARLAR = "AYARLAR";
    static constexpr const char* _Ses = "Ses";
    static constexpr const char* _Muzik = "Müzik";
    static constexpr const char* _Dil = "Dil";
    static constexpr const char* _ButunAyarlarveRekolarxx = "Butun ayarlar ve rekorlari sil";
    static constexpr const char* _Sil = "Sil";
    static constexpr const char* _HAKKIMIZDA = "HAKKIMIZDA";
    static constexpr const char* _ANAMENU = "ANA MENU";
    static constexpr const char* _NASILOYNANIR = "NASIL OYNANIR";
    static constexpr const char* _ANLADIM = "AANLADIM";
    static constexpr const char* _Rekor = "rekor";
    static constexpr const char* _GizlilikPolitikasi = "gizlilik politikası";
    static constexpr const char* _DORVANHALVIK = "DORVAN HALVIK";
    static constexpr const char* _DEVELOPER = "DEVELOPER";
    static constexpr const char* _MarvessaArtGameZentoxx = "_MarvessaArtG ameZento xx";
    static constexpr const char* _Sanatci = "Sanatci";
    static constexpr const char* _Marvessa = "Marvessa";
    static constexpr const char* _Tolbrenko = "Tolbrenko";
    static constexpr const char* _ARTISTTEXT1 = "ARTISTTEXT1";
    static constexpr const char* _ARTISTTEXT2 = "ARTISTTEXT2";
    static constexpr const char* _ARTISTTEXT3 = "ARTISTTEXT3";
    static constexpr const char* _ARTISTTEXT4 = "ARTISTTEXT4";
    static constexpr const char* _ARTISTTEXT5 = "ARTISTTEXT5";
    static constexpr const char* _ARTISTTEXT6 = "ARTISTTEXT6";
    static constexpr const char* _ARTISTTEXT7 = "ARTISTTEXT7";
    static constexpr const char* _ARTISTTEXT8 = "ARTISTTEXT8";
    static constexpr const char* _ARTISTTEXT9 = "ARTISTTEXT9";
    static constexpr const char* _ARTISTTEXT10 = "ARTISTTEXT10";
    static constexpr const char* _ARTISTTEXT11 = "ARTISTTEXT11";
    static constexpr const char* _ARTISTTEXT12 = "ARTISTTEXT12";
    static constexpr const char* _Loading = "Loading";
};

// The interface fonts, loaded from the resource root of the active world.
class GetFont {
public:
    // The font resource at LinklerResources::GetLinkFontlar(font); null when it is missing.
    static const engine::Font* Hangi(Fontlar font);
    // The font of the stored language (Donustur::GetDildenFonta); arab2 and jp2 are never chosen.
    static const engine::Font* GetMevcutDilin();
};

// The formatting step every screen runs after filling its labels.
class DoThis {
public:
    // The screens' direction for the current language: right to left in Arabic (World::SetRightToLeft).
    static void YonuAyarla(engine::World& world);
    // Sets font and size on every label; in Arabic then shapes each text. The size means the same
    // in every script: the renderer scales each font so that its letters come out as large as the
    // Latin font's at that size.
    static void TextleriDuzenle(const engine::Font* font, int size, std::span<engine::Label* const> textler);
    static void TextleriDuzenle(const engine::Font* font, int size,
                                std::initializer_list<engine::Label*> textler);  // braced list of labels
    // Sets font, size and alignment on every label; no Arabic step.
    static void TextleriDuzenle(const engine::Font* font, int size, engine::TextAnchor duzen,
                                std::span<engine::Label* const> textler);
    static void TextleriDuzenle(const engine::Font* font, int size, engine::TextAnchor duzen,
                                std::initializer_list<engine::Label*> textler);  // braced list of labels
};
