// The play scene's backdrops follow the stored difficulty: CanvasOyunEkrani swaps the board's
// backdrop picture for the difficulty's variant of the same size; CanvasArkaPlan keeps the one of
// three screen backgrounds that belongs to the difficulty. Owned by the play scene.
#pragma once

#include <string>

#include "engine/object.h"

class CanvasOyunEkrani : public engine::Component {
public:
    // Where the backdrop image is; set in the scene.
    engine::Object* _transform = nullptr;
    // The size code: the character at place 1 of the authored backdrop picture's name.
    std::string bgBoyut;

    // Shows the backdrop picture of the stored difficulty with the authored size code.
    void Started() override;
};

class CanvasArkaPlan : public engine::Component {
public:
    // The three backgrounds; set in the scene.
    engine::Object* arkaPlanKolay = nullptr;
    engine::Object* arkaPlanNormal = nullptr;
    engine::Object* arkaPlanZor = nullptr;

    // Removes the two backgrounds of the other difficulties (none for an unknown difficulty).
    void Created() override;
};
