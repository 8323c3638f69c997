// Play-scene surfaces: the board backdrops (one per difficulty and size code, at exactly the
// listed size) and the three full-screen walls behind the board.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/scenery.h"

namespace ui {

void add_board_pictures(std::vector<Picture>& out, const std::vector<BackdropSize>& sizes) {
    static const char LETTERS[3] = {'E', 'N', 'H'};
    for (int d = 0; d < 3; ++d) {
        for (const BackdropSize& s : sizes) {
            const uint64_t seed = 7000 + uint64_t(d) * 100 + uint64_t(uint8_t(s.code.empty() ? 0 : s.code[0]));
            out.push_back({"img/_OYUN/TabloArkasi/" + std::string(1, LETTERS[d]) + s.code + ".png", "boards",
                           [d, s, seed] { return board_surface(s.width, s.height, d, seed); }});
        }
        out.push_back({"img/_OYUN/ArkaPlan/" + std::string(1, LETTERS[d]) + ".png", "screens",
                       [d] { return museum_wall(1080, 1920, play_wall_style(d)); }});
    }
}

}  // namespace ui
