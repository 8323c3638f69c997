// CanvasNasilOynanir: the how-to-play dialog of the main menu; its page captions in every
// language, its handlers and its template (sliding pages, dots, arrows and the closing animation).
#include "shell/nasil_oynanir.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/kayit.h"
#include "engine/log.h"
#include "engine/world.h"
#include "shell/gorunum.h"
#include "shell/ses_kutusu.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"

namespace {

using engine::Object;
using engine::TweenProperty;

constexpr int YAZI_BOYUTU = 25;
// Draw order: over the menu and the category chooser, under the quit dialog and the curtain.
constexpr int NASIL_SIRASI = 600;

// One caption per page, per language in Diller order (tr, en, jp, arp, ua, ru, ind). The pages
// show: 1 turning two cards over, 2 a matched pair staying open, 3 the time bar, the five seconds
// a pair can add and the stars.
constexpr std::size_t DIL_SAYISI = 7;
constexpr std::array<std::array<const char*, CanvasNasilOynanir::SAYFA_SAYISI>, DIL_SAYISI> SAYFA_YAZILARI{{
    {"Bir karta dokun, çevrilsin. Sonra ikinci bir karta dokun.",
     "Aynı iki tablo açık kalır. Bütün çiftleri bul!",
     "Çabuk ol! Bulunan bir çift 5 saniye kazandırabilir; ne kadar hızlı bitirirsen o kadar çok yıldız kazanırsın."},
    {"Tap a card to turn it over, then tap a second one.",
     "Two identical paintings stay open. Find every pair!",
     "Be quick! A pair you find can add 5 seconds, and the faster you finish, the more stars you earn."},
    {"カードをタップしてめくり、もう一枚めくりましょう。",
     "同じ絵が二枚そろうと、開いたままになります。すべてのペアを見つけましょう！",
     "急ぎましょう！ペアを見つけると5秒増えることがあります。早くクリアするほど星が増えます。"},
    {"المس بطاقة لتقلبها، ثم المس بطاقة ثانية.",
     "تبقى اللوحتان المتطابقتان مكشوفتين. اعثر على كل الأزواج!",
     "أسرع! قد يضيف كل زوج تجده 5 ثوانٍ، وكلما أنهيت أسرع ربحت نجومًا أكثر."},
    {"Торкніться картки, щоб перевернути її, а потім — другої.",
     "Дві однакові картини залишаються відкритими. Знайдіть усі пари!",
     "Поспішайте! Знайдена пара може додати 5 секунд, а що швидше ви закінчите, то більше зірок отримаєте."},
    {"Коснитесь карточки, чтобы перевернуть её, а затем — второй.",
     "Две одинаковые картины остаются открытыми. Найдите все пары!",
     "Торопитесь! Найденная пара может добавить 5 секунд, а чем быстрее вы закончите, тем больше звёзд получите."},
    {"Ketuk sebuah kartu untuk membaliknya, lalu ketuk kartu kedua.",
     "Dua lukisan yang sama tetap terbuka. Temukan semua pasangannya!",
     "Cepatlah! Pasangan yang ditemukan bisa menambah 5 detik, dan semakin cepat selesai, semakin banyak bintang."},
}};

// Pages sit side by side on a strip this far apart; the window onto it is narrower, so only one shows.
constexpr float SAYFA_ARALIGI = 960.0f;
constexpr engine::Vec2 PENCERE{880.0f, 900.0f};
constexpr engine::Vec2 RESIM_EN_BUYUK{800.0f, 600.0f};
constexpr engine::Color RESIM_YEDEK = engine::Color::Hex(0xE8D9BD);
// The dot of the page shown is gold and a little larger.
constexpr float NOKTA_BOYU = 38.0f;
constexpr float NOKTA_ARALIGI = 64.0f;
constexpr float NOKTA_SECILI_OLCEK = 1.25f;
constexpr float PANEL_ILK_OLCEK = 0.85f;
constexpr float ENGEL_ILK_OPAKLIK = 0.35f;
constexpr float SAYFA_SURESI = 0.35f;
constexpr float KAPANIS_SURESI = 0.3f;

// A page: the picture (framed in itself) and its caption below.
engine::Label* SayfaKur(Object* serit, int k) {
    engine::Resources& res = serit->GetWorld().GetResources();
    Object* sayfa = serit->CreateChild("Sayfa" + std::to_string(k + 1));
    sayfa->localPosition = {k * SAYFA_ARALIGI, 0.0f, 0.0f};
    sayfa->size = PENCERE;

    // The picture keeps its shape inside the largest box.
    const engine::Picture* resim = res.LoadPicture("img/UI/Nasil/" + std::to_string(k + 1));
    engine::Vec2 boyut = RESIM_EN_BUYUK;
    if (resim != nullptr && resim->Width() > 0 && resim->Height() > 0) {
        const float olcek = std::min(RESIM_EN_BUYUK.x / resim->Width(), RESIM_EN_BUYUK.y / resim->Height());
        boyut = {resim->Width() * olcek, resim->Height() * olcek};
    }
    gorunum::ResimKur(sayfa, "imgSayfa", resim, {0.0f, 140.0f, 0.0f}, boyut, RESIM_YEDEK);

    engine::Label* yazi = gorunum::YaziKur(sayfa, "txtSayfa", {0.0f, -305.0f, 0.0f}, {820.0f, 250.0f}, 2.1f);
    yazi->lineSpacing = 1.15f;  // a caption of two or three lines reads more easily with some air
    return yazi;
}

// A page dot: the hollow ring with the gold dot over it, shown on the page it stands for.
Object* NoktaKur(Object* panel, int k, float y) {
    engine::Resources& res = panel->GetWorld().GetResources();
    Object* nokta = panel->CreateChild("Nokta" + std::to_string(k + 1));
    nokta->localPosition = {(k - 1) * NOKTA_ARALIGI, y, 0.0f};
    nokta->size = {NOKTA_BOYU, NOKTA_BOYU};
    auto* halka = nokta->AddComponent<engine::Image>();
    halka->picture = res.LoadPicture("img/_MENU/Nokta/kapali1");
    halka->preserveAspect = true;
    halka->raycastTarget = false;
    if (halka->picture == nullptr) halka->color = engine::Color::Hex(0xB8893A, 0.5f);
    Object* dolu = nokta->CreateChild("Dolu");
    dolu->size = nokta->size;
    dolu->opacity = 0.0f;
    auto* doluResim = dolu->AddComponent<engine::Image>();
    doluResim->picture = res.LoadPicture("img/_MENU/Nokta/acik1");
    doluResim->preserveAspect = true;
    doluResim->raycastTarget = false;
    if (doluResim->picture == nullptr) doluResim->color = gorunum::ALTIN;
    return nokta;
}

}  // namespace

void CanvasNasilOynanir::Created() {
    sesKutusu = GetWorld().FindObjectOfType<SesKutusu>();
    anim = GetObject().GetComponent<engine::Animator>();
}

void CanvasNasilOynanir::Started() {
    SesCal(SES_ACILIS);
    AtaTextlereYazi();
    ButtonlaraHadlerAta();
    GeriTusuEkle(GetObject(), btnAnladim);
}

void CanvasNasilOynanir::HandleSol() {
    if (kapaniyor) return;
    SesCal(SES_SAYFA);
    sahhne -= 1;
    if (anim != nullptr) anim->SetInteger(SAHNE, sahhne);
}

void CanvasNasilOynanir::HandleSag() {
    if (kapaniyor) return;
    SesCal(SES_SAYFA);
    sahhne += 1;
    if (anim != nullptr) anim->SetInteger(SAHNE, sahhne);
}

void CanvasNasilOynanir::HandleAnladim() {
    if (kapaniyor) return;
    kapaniyor = true;
    SesCal(SES_ACILIS);
    sahhne = KAPANIS;
    if (anim != nullptr) anim->SetInteger(SAHNE, sahhne);
    GetObject().RemoveAfter(SURE_KALDIR);
}

std::string CanvasNasilOynanir::SayfaYazisi(Diller dil, int sayfa) {
    const int d = static_cast<int>(dil);
    if (d < 0 || d >= static_cast<int>(DIL_SAYISI) || sayfa < 0 || sayfa >= SAYFA_SAYISI) return {};
    return SAYFA_YAZILARI[static_cast<std::size_t>(d)][static_cast<std::size_t>(sayfa)];
}

int CanvasNasilOynanir::GosterilenSayfa(int sahne) { return std::clamp(sahne, 0, SAYFA_SAYISI - 1); }

void CanvasNasilOynanir::AtaTextlereYazi() {
    if (txtHeader == nullptr || txtAnladim == nullptr) {
        engine::Log("CanvasNasilOynanir: the template has no title or button caption; texts left out");
        return;
    }
    txtHeader->text = YAZI::NASILOYNANIR();
    txtAnladim->text = YAZI::ANLADIM();
    std::vector<engine::Label*> yazilar{txtAnladim, txtHeader};
    const Diller dil = KayitOyun::GetHangiDil();
    for (std::size_t k = 0; k < txtSayfalar.size(); ++k) {
        if (txtSayfalar[k] == nullptr) continue;
        txtSayfalar[k]->text = SayfaYazisi(dil, static_cast<int>(k));
        yazilar.push_back(txtSayfalar[k]);
    }
    DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), YAZI_BOYUTU, yazilar);
}

void CanvasNasilOynanir::ButtonlaraHadlerAta() {
    if (btnAnladim != nullptr) btnAnladim->AddListener([this] { HandleAnladim(); });
    if (btnSag != nullptr) btnSag->AddListener([this] { HandleSag(); });
    if (btnSol != nullptr) btnSol->AddListener([this] { HandleSol(); });
}

void CanvasNasilOynanir::SesCal(int hangi) {
    if (SesKutusu* ses = sesKutusu.Get()) ses->PlaySesOver(hangi);
}

engine::Object* BuildNasilOynanir(engine::World& world) {
    Object* kok = gorunum::KanvasKok(world, "CanvasNasilOynanir", NASIL_SIRASI);
    Object* engel = gorunum::EngelKur(kok);
    engel->opacity = ENGEL_ILK_OPAKLIK;
    Object* panel = gorunum::PanelKur(kok, "Panel", {}, {960.0f, 1560.0f});
    panel->localScale = {PANEL_ILK_OLCEK, PANEL_ILK_OLCEK, 1.0f};
    panel->opacity = 0.0f;

    auto* nasil = kok->AddComponent<CanvasNasilOynanir>();
    nasil->txtHeader = gorunum::YaziKur(panel, "txtHeader", {0.0f, 655.0f, 0.0f}, {800.0f, 120.0f}, 2.6f);

    Object* pencere = panel->CreateChild("Sayfalar");
    pencere->localPosition = {0.0f, 130.0f, 0.0f};
    pencere->size = PENCERE;
    pencere->AddComponent<engine::Mask>();
    Object* serit = pencere->CreateChild("Serit");
    serit->size = PENCERE;
    for (int k = 0; k < CanvasNasilOynanir::SAYFA_SAYISI; ++k) nasil->txtSayfalar.push_back(SayfaKur(serit, k));

    constexpr float SIRA_Y = -425.0f;
    nasil->btnSol = gorunum::YuvarlakButon(panel, "btnSol", "sol", {-340.0f, SIRA_Y, 0.0f}, 140.0f);
    nasil->btnSag = gorunum::YuvarlakButon(panel, "btnSag", "sag", {340.0f, SIRA_Y, 0.0f}, 140.0f);
    std::array<Object*, CanvasNasilOynanir::SAYFA_SAYISI> noktalar{};
    for (int k = 0; k < CanvasNasilOynanir::SAYFA_SAYISI; ++k) noktalar[static_cast<std::size_t>(k)] = NoktaKur(panel, k, SIRA_Y);

    nasil->btnAnladim = gorunum::GenisButon(panel, "btnAnladim", {0.0f, -635.0f, 0.0f}, {540.0f, 150.0f});
    nasil->btnAnladim->focusFirst = true;  // the keyboard focus starts here
    nasil->txtAnladim =
        gorunum::YaziKur(&nasil->btnAnladim->GetObject(), "txtAnladim", {0.0f, 4.0f, 0.0f}, {470.0f, 100.0f}, 2.2f,
                         gorunum::KREM);

    // The first page has no previous arrow; it appears with the second page.
    Object* sol = &nasil->btnSol->GetObject();
    Object* sag = &nasil->btnSag->GetObject();
    sol->localScale = {0.0f, 0.0f, 1.0f};

    auto* anim = kok->AddComponent<engine::Animator>();
    anim->snapFirstState = false;  // the first page opens with the panel popping in
    anim->DeclareInteger(CanvasNasilOynanir::SAHNE, 0);
    anim->AddState(
        "Kapanis", [](const engine::Animator& a) { return a.GetInteger(CanvasNasilOynanir::SAHNE) == CanvasNasilOynanir::KAPANIS; },
        {{panel, TweenProperty::Scale, PANEL_ILK_OLCEK}, {panel, TweenProperty::Opacity, 0.0f},
         {engel, TweenProperty::Opacity, 0.0f}},
        KAPANIS_SURESI, engine::Ease::InOutCubic);
    for (int k = 0; k < CanvasNasilOynanir::SAYFA_SAYISI; ++k) {
        const bool solVar = k > 0;
        const bool sagVar = k < CanvasNasilOynanir::SAYFA_SAYISI - 1;
        std::vector<engine::Tween> tweens{{serit, TweenProperty::PositionX, -k * SAYFA_ARALIGI},
                                          {panel, TweenProperty::Scale, 1.0f},
                                          {panel, TweenProperty::Opacity, 1.0f},
                                          {engel, TweenProperty::Opacity, 1.0f}};
        for (int n = 0; n < CanvasNasilOynanir::SAYFA_SAYISI; ++n) {
            Object* nokta = noktalar[static_cast<std::size_t>(n)];
            tweens.push_back({nokta, TweenProperty::Scale, n == k ? NOKTA_SECILI_OLCEK : 1.0f});
            tweens.push_back({nokta->Child(0), TweenProperty::Opacity, n == k ? 1.0f : 0.0f});
        }
        // An arrow that leads to a page grows in; one that leads nowhere goes at once, so that a
        // quick second tap cannot reach it while it shrinks.
        if (solVar) tweens.push_back({sol, TweenProperty::Scale, 1.0f});
        if (sagVar) tweens.push_back({sag, TweenProperty::Scale, 1.0f});
        engine::Animator::State& durum = anim->AddState(
            "Sayfa" + std::to_string(k + 1),
            [k](const engine::Animator& a) {
                return CanvasNasilOynanir::GosterilenSayfa(a.GetInteger(CanvasNasilOynanir::SAHNE)) == k;
            },
            std::move(tweens), SAYFA_SURESI, engine::Ease::OutCubic);
        durum.onEnter = [sol, sag, solVar, sagVar] {
            if (!solVar) sol->localScale = {0.0f, 0.0f, 1.0f};
            if (!sagVar) sag->localScale = {0.0f, 0.0f, 1.0f};
        };
    }
    return kok;
}
