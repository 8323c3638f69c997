// The null renderer's rough text measure: about half an em per character.
#include "engine/renderer.h"

namespace engine {

float NullRenderer::TextWidth(const Font&, int pixelSize, const std::string& utf8) {
    int characters = 0;
    for (unsigned char ch : utf8) {
        if ((ch & 0xC0) != 0x80) ++characters;
    }
    return characters * pixelSize * 0.55f;
}

}  // namespace engine
