#include "game/oyun_duzeni.h"

#include <algorithm>
#include <cmath>

#include "engine/anchor.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/layout.h"

namespace {

// An anchor that never moves the object: this component places it.
void ElleYerlesir(engine::Object* o) {
    if (o != nullptr && o->GetComponent<engine::Anchor>() == nullptr) o->AddComponent<engine::Anchor>();
}

}  // namespace

void OyunDuzeni::Started() {
    Kur();
    Uygula();
}

void OyunDuzeni::Kur() {
    if (hazir_) return;
    engine::GridLayout* grid = tahta ? tahta->GetComponent<engine::GridLayout>() : nullptr;
    if (tahta == nullptr || grid == nullptr) return;
    sutun_ = grid->columns;
    tahtaBoyu_ = tahta->size;
    tahtaKonum_ = tahta->localPosition;
    ElleYerlesir(tahta);
    if (arka != nullptr) {
        arkaKonum_ = arka->localPosition;
        ElleYerlesir(arka);
    }
    if (gosterge != nullptr) {
        // The container stays the size of the design canvas; its children move as one band.
        ElleYerlesir(gosterge);
        for (engine::Object* c : gosterge->Children()) {
            ElleYerlesir(c);
            bant_.push_back({c, c->localPosition});
        }
    }
    hazir_ = true;
}

void OyunDuzeni::LateUpdate() {
    if (hazir_ && !(GetObject().size == uygulanan_)) Uygula();
}

void OyunDuzeni::Uygula() {
    if (!hazir_) return;
    const engine::Object& kok = GetObject();
    const engine::Vec2 alan = kok.size;  // design pixels (engine/anchor.h: CanvasFit)
    uygulanan_ = alan;
    // The backdrop's own size is known once its picture is set (the difficulty's, at the start).
    if (arka != nullptr && arkaBoyu_.x <= 0.0f) arkaBoyu_ = arka->size;
    auto* grid = tahta->GetComponent<engine::GridLayout>();
    const int kartlar = static_cast<int>(std::max<size_t>(1, tahta->Children().size()));
    const int satir = (kartlar + sutun_ - 1) / std::max(1, sutun_);
    yatay_ = alan.x > alan.y;
    const float ustKayma = (alan.y - engine::DESIGN_LONG_SIDE) * 0.5f;  // the top edge's move on a tall canvas

    if (!yatay_) {
        grid->columns = sutun_;
        tahta->size = tahtaBoyu_;
        tahta->localScale = {1.0f, 1.0f, 1.0f};
        tahta->localPosition = tahtaKonum_;
        if (arka != nullptr) {
            arka->size = arkaBoyu_;
            arka->localScale = {1.0f, 1.0f, 1.0f};
            arka->localPosition = arkaKonum_;
        }
        for (Yer& y : bant_) {
            if (engine::Object* o = y.nesne.Get()) o->localPosition = {y.konum.x, y.konum.y + ustKayma, y.konum.z};
        }
        return;
    }

    // Wide: the board takes as many columns as make its cards largest in the room left of the
    // band (a turned board, mostly), and grows into it.
    const engine::Vec2 hucre = grid->cellSize;
    const engine::Vec2 aralik = grid->spacing;
    // The backdrop keeps its border around the cards.
    const engine::Vec2 kenar{std::max(0.0f, arkaBoyu_.x - tahtaBoyu_.x), std::max(0.0f, arkaBoyu_.y - tahtaBoyu_.y)};
    const float odaW = alan.x - YAN_GENISLIK - 2.0f * PAY;
    const float odaH = alan.y - 2.0f * PAY;
    int enIyiSutun = sutun_;
    float enIyiOlcek = 0.0f;
    for (int c = 1; c <= kartlar; ++c) {
        const int r = (kartlar + c - 1) / c;
        if (c > 1 && (kartlar + c - 2) / (c - 1) == r) continue;  // the same rows with fewer columns
        const float w = c * hucre.x + (c - 1) * aralik.x + kenar.x;
        const float h = r * hucre.y + (r - 1) * aralik.y + kenar.y;
        const float o = std::min(odaW / w, odaH / h);
        if (o > enIyiOlcek + 1e-4f) {
            enIyiOlcek = o;
            enIyiSutun = c;
        }
    }
    grid->columns = enIyiSutun;
    const int yeniSatir = (kartlar + enIyiSutun - 1) / enIyiSutun;
    const engine::Vec2 izgara{enIyiSutun * hucre.x + (enIyiSutun - 1) * aralik.x,
                              yeniSatir * hucre.y + (yeniSatir - 1) * aralik.y};
    tahta->size = izgara;
    const engine::Vec2 arkaYeni{izgara.x + kenar.x, izgara.y + kenar.y};
    const float olcek = std::clamp(enIyiOlcek, 0.2f, EN_BUYUK_OLCEK);
    const float merkezX = -alan.x * 0.5f + PAY + odaW * 0.5f;
    tahta->localScale = {olcek, olcek, 1.0f};
    tahta->localPosition = {merkezX, 0.0f, tahtaKonum_.z};
    if (arka != nullptr) {
        arka->size = arkaYeni;
        arka->localScale = {olcek, olcek, 1.0f};
        arka->localPosition = {merkezX, 0.0f, arkaKonum_.z};
    }
    // The band: centred in its column, a little above the middle of the screen.
    const float bantX = alan.x * 0.5f - YAN_GENISLIK * 0.5f;
    const float tasimaX = bantX - (yerlesim::GOSTERGE_X + yerlesim::PAUSE_X) * 0.5f - 20.0f;
    const float tasimaY = 160.0f - yerlesim::GOSTERGE_Y;
    for (Yer& y : bant_) {
        if (engine::Object* o = y.nesne.Get()) o->localPosition = {y.konum.x + tasimaX, y.konum.y + tasimaY, y.konum.z};
    }
}
