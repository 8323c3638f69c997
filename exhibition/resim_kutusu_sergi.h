// ResimKutusuSergi: one exhibition room's framed paintings, in slot order (gallery screen).
// The gallery keeps one per room and hangs picture k in frame k.
#pragma once

#include <vector>

#include "core/enums.h"
#include "engine/object.h"
#include "engine/resources.h"

class ResimKutusuSergi : public engine::Component {
public:
    // Picture k (counted from 1) is the framed painting of slot k; set in the scene.
    std::vector<const engine::Picture*> spritesCerceve;

    // Picture kacinci of the list, counted from 1; null outside the list.
    const engine::Picture* GetResimCerceve(int kacinci) const;
    // Number of pictures: the number of frames the room shows.
    int GetSayiToplamCerceve() const;
};

// Adds a room object under parent with the framed paintings of every slot of the category's room.
engine::Object* BuildResimKutusuSergi(engine::Object* parent, const char* ad, Kategori kategori);
