// The level boards: one row per level (card count, columns, card scale, backdrop size code), read
// at run time from levels.tsv in the resource root. The play scene of every level is built from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The board of one level.
struct LevelBoard {
    int level = 0;       // level number = build index of the play scene
    int cards = 0;       // cards on the board (even, at least 2)
    int columns = 0;     // cards per row
    float scale = 1.0f;  // card scale: a card is KART_GENISLIK x KART_YUKSEKLIK canvas pixels at 1
    char backdrop = '1'; // size code of the board backdrop img/_OYUN/TabloArkasi/<E|N|H><code>
    int line = 0;        // line of the table it came from (0: not from a file)
};

// A card's picture at scale 1, in canvas pixels.
inline constexpr float KART_GENISLIK = 240.0f;
inline constexpr float KART_YUKSEKLIK = 320.0f;
// The gap between two cards at scale 1 (it shrinks with the cards).
inline constexpr float KART_ARALIK = 24.0f;
// A board fits on the canvas (1080x1920), with cards at least this scale.
inline constexpr float BOARD_MAX_WIDTH = 1080.0f;
inline constexpr float BOARD_MAX_HEIGHT = 1920.0f;
inline constexpr float MIN_CARD_SCALE = 0.25f;
// The largest table read.
inline constexpr std::uintmax_t MAX_LEVEL_TABLE_BYTES = 256 * 1024;
// The file name of the table in the resource root.
inline constexpr const char* LEVEL_TABLE_FILE = "levels.tsv";

struct LevelTable {
    std::vector<LevelBoard> rows;  // in file order
    std::string error;             // "" when the file was read and every row parsed
    // The row of a level, or null.
    const LevelBoard* Find(int level) const;
};

// Parses the table's text: "#" lines and blank lines are skipped; each row is
// "level<TAB>cards<TAB>columns<TAB>scale<TAB>code". A malformed row sets error (naming its line).
LevelTable ParseLevelTable(std::string_view text);
// Reads the table from a resource root; a missing file sets error.
LevelTable ReadLevelTable(const std::filesystem::path& resourceRoot);

// The table of a resource root, read once and kept (the play scenes ask for it on every load).
const LevelTable& LevelBoards(const std::filesystem::path& resourceRoot);
// The resource root the game was built with (where the build copies levels.tsv).
std::filesystem::path DefaultResourceRoot();

// "" when the table holds every level 1..the largest level count, in order, with an even card count of
// at least 2, at least one column, a positive scale, and no more cards than twice the pictures of
// every category that has the level; otherwise one message naming the first bad level.
std::string CheckLevelBoards(const LevelTable& table);
// The same for the table of the resource root last used by the game (the build's when none yet).
std::string CheckLevelBoards();
