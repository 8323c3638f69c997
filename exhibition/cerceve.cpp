// Cerceve: a frame of the gallery wall, its set-up, its two tap handlers and its template.
#include "exhibition/cerceve.h"

#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "exhibition/handles_kategori.h"
#include "exhibition/sergi_kurallari.h"
#include "shell/ses_kutusu.h"

namespace {

// A frame whose picture is missing shows a plain panel of old wood.
constexpr engine::Color YEDEK_RENK = engine::Color::Hex(0x5B3A24);
constexpr int EFEKT_KAPALI = 3;

// Shows a picture, or the wood panel when there is none.
void ResimGoster(engine::Image* image, const engine::Picture* resim) {
    // A missing image is skipped, so a frame built without one can still be set up.
    if (image == nullptr) return;
    image->SetPicture(resim);
    image->color = resim != nullptr ? engine::Color::White() : YEDEK_RENK;
}

}  // namespace

// May run again on the same frame: listeners, pictures and number are all replaced. The number is
// stored before the early returns below, so a tap on a found painting reports the right one even
// when imgKapali is null.
void Cerceve::SetCerceve(bool aktif, const engine::Picture* resim, int numResim, int kategoriNumarasi) {
    if (btnCerceve != nullptr) {
        // Clearing first keeps a repeated set-up from stacking handlers; otherwise one tap could
        // both open a painting and play the closed sound.
        btnCerceve->RemoveAllListeners();
        if (aktif) {
            btnCerceve->AddListener([this] { HandleButton(); });
        } else {
            btnCerceve->AddListener([this] { HandleButtonPasif(); });
        }
        // A closed frame stays tappable as well, because its tap has to play a sound.
        btnCerceve->SetInteractable(true);
        // The pressed look goes on whichever picture is on top.
        btnCerceve->targetGraphic = aktif ? imgResim : imgKapali;
    }
    _numResim = numResim;
    ResimGoster(imgResim, resim);
    if (imgKapali == nullptr) return;
    imgKapali->GetObject().SetActive(!aktif);
    if (aktif) return;
    // Numbers 1 to 4 pick their own closed picture and anything else falls back to 0: 4 stays 4,
    // while 5 and -1 become 0.
    const int n = (kategoriNumarasi >= 1 && kategoriNumarasi < KAPALI_SAYISI) ? kategoriNumarasi : 0;
    const engine::Picture* kapali =
        n < static_cast<int>(spritesKapaliCerceve.size()) ? spritesKapaliCerceve[static_cast<size_t>(n)] : nullptr;
    ResimGoster(imgKapali, kapali);
}

void Cerceve::Destroy() { GetObject().Remove(); }

void Cerceve::HandleButton() {
    HandlesKategori* galeri = GetWorld().FindObjectOfType<HandlesKategori>();
    if (galeri == nullptr) return;
    // The category comes from the saved setting, not from the frame. KategoriSec saves it before
    // it hangs the frames, so it matches the room on the wall.
    galeri->HandleSergiAc(_numResim, KayitUI::GetSergiHangiKategoride());
}

void Cerceve::HandleButtonPasif() {
    if (SesKutusu* ses = GetWorld().FindObjectOfType<SesKutusu>()) ses->PlaySesOver(EFEKT_KAPALI);
}

engine::Object* BuildCerceve(engine::World& world) {
    engine::Resources& res = world.GetResources();
    engine::Object* kok = world.CreateObject("Cerceve");
    kok->size = {Cerceve::GENISLIK, Cerceve::YUKSEKLIK};
    auto* resim = kok->AddComponent<engine::Image>();
    resim->preserveAspect = true;

    engine::Object* kapaliObj = kok->CreateChild("imgKapali");
    kapaliObj->size = kok->size;
    auto* kapali = kapaliObj->AddComponent<engine::Image>();
    kapali->preserveAspect = true;
    // This image covers the root at full size, so it must let taps through to the button on the
    // root.
    kapali->raycastTarget = false;

    auto* buton = kok->AddComponent<engine::Button>();
    buton->targetGraphic = resim;

    auto* cerceve = kok->AddComponent<Cerceve>();
    cerceve->imgResim = resim;
    cerceve->imgKapali = kapali;
    cerceve->btnCerceve = buton;
    cerceve->spritesKapaliCerceve.reserve(Cerceve::KAPALI_SAYISI);
    for (int n = 0; n < Cerceve::KAPALI_SAYISI; ++n) {
        // A failed load is pushed too, so that index n keeps meaning category number n.
        cerceve->spritesKapaliCerceve.push_back(res.LoadPicture(GetLinkKapaliCerceve(n)));
    }

    // A new set of frames fades in on the wall.
    kok->opacity = 0.0f;
    auto* anim = kok->AddComponent<engine::Animator>();
    anim->snapFirstState = false;
    anim->AddState("giris", nullptr, {{kok, engine::TweenProperty::Opacity, 1.0f}}, Cerceve::BELIRME_SURESI);
    return kok;
}
