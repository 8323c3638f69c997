// The level boards: the shipped table's invariants and layout, parsing, and the start-up check.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/kayit.h"
#include "game/layout.h"
#include "game/level_table.h"
#include "game/resim_kutusu.h"

namespace {

// The stream state is never checked: a file that cannot be opened yields an empty string, so a
// wrong path shows up later as an empty table or a failed comparison, not here.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the table of the source tree, not the copy in the resource root, and parses it afresh on
// each call, so a caller owns its result and may keep pointers into it while that result lives.
LevelTable Shipped() { return ParseLevelTable(ReadFile(std::filesystem::path(MARVESSA_SOURCE_DIR) / "assets/levels.tsv")); }

// The backdrop sizes of assets/backdrops.tsv by code.
std::map<char, std::pair<float, float>> Backdrops() {
    std::map<char, std::pair<float, float>> sizes;
    std::istringstream in(ReadFile(std::filesystem::path(MARVESSA_SOURCE_DIR) / "assets/backdrops.tsv"));
    std::string line;
    // Blank lines and lines starting with '#' are skipped. A '#' after leading spaces would not be
    // recognised as a comment here.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string code;
        float w = 0, h = 0;
        // A row counts when its first three fields parse and the code is a single character, which
        // drops a heading row silently. A code listed twice keeps the sizes of its last row.
        if (row >> code >> w >> h && code.size() == 1) sizes[code[0]] = {w, h};
    }
    return sizes;
}

// The shipped table with one row's line replaced.
std::string WithRow(int level, const std::string& row) {
    // Besides replacing a row, this serves three more uses: an empty row removes the level, a row
    // holding a newline adds a second line, and a level that no row has (such as 0) leaves all
    // rows as they are. Blank lines are dropped in passing, so line numbers in messages may differ
    // from those of the shipped file.
    std::istringstream in(ReadFile(std::filesystem::path(MARVESSA_SOURCE_DIR) / "assets/levels.tsv"));
    std::string out, line;
    while (std::getline(in, line)) {
        // The tab belongs to the prefix: without it, level 1 would also match the rows of levels
        // 10 to 19.
        if (line.rfind(std::to_string(level) + "\t", 0) == 0) line = row;
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

// The shipped table with the rows of two levels in each other's place.
std::string Swapped(int a, int b) {
    // The rows are written anew from their parsed fields, so their text may differ from the file's
    // while the values agree. Both levels must be in the shipped table, since the pointer from
    // Find is used unchecked.
    const LevelTable shipped = Shipped();
    auto row = [&](int level) {
        const LevelBoard* r = shipped.Find(level);
        std::ostringstream out;
        out << r->level << "\t" << r->cards << "\t" << r->columns << "\t" << r->scale << "\t" << r->backdrop;
        return out.str();
    };
    const std::string rowA = row(a);
    const std::string rowB = row(b);
    // The mark "@A" holds the place of row a. If row b were put there first, the loop below would
    // find two lines starting with b's number and turn both into row a.
    std::istringstream in(WithRow(a, "@A"));
    std::string out, line;
    while (std::getline(in, line)) {
        if (line == "@A") line = rowB;
        else if (line.rfind(std::to_string(b) + "\t", 0) == 0) line = rowA;
        out += line + "\n";
    }
    return out;
}

// The parse error is asserted first, because the checks on front() and back() need rows to exist.
TEST(LevelTableTest, ShippedTableKeepsEveryInvariant) {
    const LevelTable table = Shipped();
    ASSERT_EQ(table.error, "");
    EXPECT_EQ(CheckLevelBoards(table), "");
    ASSERT_EQ(table.rows.size(), 59u);
    EXPECT_EQ(table.rows.front().cards, 4) << "the first level has two pairs";
    EXPECT_EQ(table.rows.back().cards, 42) << "the late levels reach 6 x 7";
    for (const LevelBoard& row : table.rows) {
        // A category limits a board only at levels the category has. Two cards share a picture, so
        // n pictures fill at most 2n cards: the 15 pictures of NATURMORT allow 30 cards, and a
        // board of 32 at level 14 would need 16.
        for (Kategori k : KATEGORILER) {
            if (row.level <= KayitOyun::GetSayiToplamKategoriResim(k)) {
                EXPECT_LE(row.cards, 2 * GetResimKutusu::GetKategoriResimSayisi(k)) << "level " << row.level << " " << Identifier(k);
            }
        }
    }
}

// Works out each board's size from the layout constants alone, without building a scene, so a bad
// row is reported by its level even if no other test plays it.
TEST(LevelTableTest, ShippedBoardsFitTheirBackdropsAndAPhoneHeldUpright) {
    const auto backdrops = Backdrops();
    for (const LevelBoard& row : Shipped().rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        // Must stay an ASSERT: backdrops.at() further down throws for a code that is not in the
        // map.
        ASSERT_EQ(backdrops.count(row.backdrop), 1u) << "backdrop code " << row.backdrop;
        EXPECT_EQ(row.cards % row.columns, 0) << "full rows only";
        // Exact because the remainder was checked just above. Were it not zero, the division would
        // drop the unfinished last row and the height would come out too small.
        const int rows = row.cards / row.columns;
        EXPECT_GE(rows, row.columns) << "portrait boards are at least as tall as wide in cards";
        // There is one gap fewer than there are columns, and the gaps shrink with the cards: 3
        // columns at scale 0.75 take 2.25 card widths and 1.5 gaps. The height follows the same
        // pattern with the rows.
        const float w = row.columns * KART_GENISLIK * row.scale + (row.columns - 1) * KART_ARALIK * row.scale;
        const float h = rows * KART_YUKSEKLIK * row.scale + (rows - 1) * KART_ARALIK * row.scale;
        const auto [bw, bh] = backdrops.at(row.backdrop);
        // The 24 is doubled because the board is centred and needs the margin on both sides.
        EXPECT_LE(w + 2 * 24.0f, bw) << "cards inside the backdrop with a margin";
        EXPECT_LE(h + 2 * 24.0f, bh);
        // About 9 mm on a 6-inch phone: the 1080-pixel canvas is some 75 mm wide.
        EXPECT_GE(KART_GENISLIK * row.scale, 130.0f);
        // The backdrop stays below the gauge and the pause button and above the screen's bottom.
        EXPECT_LE(yerlesim::TAHTA_Y + bh * 0.5f, yerlesim::UST_BANT_ALT);
        // TAHTA_Y is the middle of the backdrop and y grows upwards here, so half the height is
        // added for the top edge and subtracted for the bottom one.
        EXPECT_GE(yerlesim::TAHTA_Y - bh * 0.5f, yerlesim::EKRAN_ALT);
        EXPECT_LE(bw, 1080.0f);
    }
}

// Each case spoils the shipped table in one place, so the message can be traced to that change.
// The fragments leave out wording that may vary, such as line numbers.
TEST(LevelTableTest, BrokenTablesAreRefusedWithTheLevelNamed) {
    struct Case {
        std::string text;
        std::string fragment;
    };
    // The three picture cases sit just past a category's limit: 32 cards need 16 pictures of 15,
    // 36 need 18 of 17, and 44 need 22 of 21. Where row 30 is overwritten by a second row 31,
    // level 30 is missing too, but the duplicate has to be the fault reported.
    const Case cases[] = {
        {WithRow(7, "7\t15\t3\t1\t8"), "level 7 has 15 cards"},
        {WithRow(1, "1\t0\t2\t1\t1"), "level 1 has 0 cards"},
        {WithRow(14, "14\t32\t4\t0.62\tA"), "level 14 has 32 cards but category NATURMORT has only 15 pictures"},
        {WithRow(16, "16\t36\t6\t0.63\t9"), "level 16 has 36 cards but category HAYVAN has only 17 pictures"},
        {WithRow(20, "20\t44\t11\t0.35\tA"), "level 20 has 44 cards but category MANZARA has only 21 pictures"},
        {WithRow(30, "31\t42\t6\t0.62\tA"), "level 31 appears twice (lines "},
        {WithRow(30, "#"), "level 30 is missing"},
        {WithRow(59, ""), "level 59 is missing"},
        {WithRow(12, "12\t24\t0\t0.7\t8"), "level 12 has 0 columns for 24 cards"},
        {WithRow(12, "12\t24\t5\t0.7\t8"), "level 12 has 5 columns for 24 cards; the columns must divide"},
        {WithRow(12, "12\t24\t2000000000\t0.7\t8"), "level 12 has 2000000000 columns"},
        {WithRow(12, "12\t24\t4\t-1\t8"), "level 12 has a card scale of -1"},
        {WithRow(12, "12\t24\t4\t1e-30\t8"), "it must be at least 0.25"},
        {WithRow(12, "12\t24\t4\tinf\t8"), "level 12 has a card scale of inf"},
        {WithRow(12, "12\t24\t4\t1e30\t8"), "a board must fit in 1080x1920"},
        {WithRow(12, "12\t24\t4\t1.2\t8"), "a board must fit in 1080x1920"},
        {WithRow(30, "30\t42\t6\t0.62\tA\n30\t42\t6\t0.62\tA"), "level 30 appears twice"},
        {Swapped(30, 31), "level 30 is out of order"},
        {WithRow(12, "12\t24\t4\tbig\t8"), "expected \"level<TAB>cards"},
        {WithRow(59, "59\t42\t6\t0.62\tA\n60\t42\t6\t0.62\tA"), "beyond the last level 59"},
    };
    for (const Case& c : cases) {
        // Parsing and checking share one channel: an error found while parsing must come back out
        // of CheckLevelBoards, as the case with the scale "big" shows.
        const std::string message = CheckLevelBoards(ParseLevelTable(c.text));
        EXPECT_NE(message.find(c.fragment), std::string::npos) << "expected \"" << c.fragment << "\" in \"" << message << "\"";
    }
    // A board far too large is named by its real size, never by a size wrapped through int.
    struct Huge {
        // The scale is kept as text so that it goes through the parser. 3e38 is close to the
        // largest float, about 3.4e38, so a board several cards wide leaves the float range at
        // that scale.
        const char* scale;
        const char* size;
    };
    const Huge huge[] = {{"1e30", "at scale 1e+30 is "}, {"3e38", "at scale 3e+38 is "}, {"2e6", "at scale 2e+06 is "}};
    for (const Huge& h : huge) {
        const std::string message = CheckLevelBoards(ParseLevelTable(WithRow(12, std::string("12\t24\t4\t") + h.scale + "\t8")));
        EXPECT_NE(message.find(h.size), std::string::npos) << message;
        // Looks for a hyphen anywhere in the message, so rewording the message with a hyphen would
        // fail this as well.
        EXPECT_EQ(message.find('-'), std::string::npos) << "a negative size: " << message;
        EXPECT_NE(message.find("e+"), std::string::npos) << "in powers of ten: " << message;
    }
    // A byte-order mark before the first line is no fault.
    EXPECT_EQ(CheckLevelBoards(ParseLevelTable("\xEF\xBB\xBF" + WithRow(0, ""))), "");
    // Level 21 and later belong to flowers, portraits and the mixed category only: 44 cards fit there.
    EXPECT_EQ(CheckLevelBoards(ParseLevelTable(WithRow(21, "21\t44\t4\t0.5\tA"))), "");
}

// The sample mixes what the parser has to put up with: a comment, a blank line, a CRLF ending, an
// indented comment and a last row without a newline. The CR must not end up in the backdrop field,
// hence the check for exactly 'A'.
TEST(LevelTableTest, ParsingSkipsCommentsAndBlankLinesAndKeepsTheFields) {
    const LevelTable table = ParseLevelTable("# a comment\n\n3\t12\t3\t0.75\tA\r\n  # indented comment\n4\t2\t1\t1\t5");
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(table.rows.size(), 2u);
    const LevelBoard* row = table.Find(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cards, 12);
    EXPECT_EQ(row->columns, 3);
    EXPECT_FLOAT_EQ(row->scale, 0.75f);
    EXPECT_EQ(row->backdrop, 'A');
    EXPECT_EQ(table.Find(9), nullptr);
    // Four fields instead of five: the row is refused with its line number and not filled in with
    // a default backdrop.
    EXPECT_NE(ParseLevelTable("3\t12\t3\t0.75\n").error.find("line 1"), std::string::npos);
}

// The process id in the folder name keeps test runs that go on at the same time out of each
// other's way.
TEST(LevelTableTest, AMissingTableFileStopsTheStart) {
    const auto empty = std::filesystem::temp_directory_path() / ("marvessa-game-no-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    const LevelTable table = ReadLevelTable(empty);
    EXPECT_TRUE(table.rows.empty());
    // ReadLevelTable does not throw for a missing file. The failure travels inside the table, with
    // no rows, and comes out of the same check that judges the rows.
    const std::string message = CheckLevelBoards(table);
    EXPECT_NE(message.find("is missing"), std::string::npos) << message;
    EXPECT_NE(message.find((empty / LEVEL_TABLE_FILE).string()), std::string::npos) << message;

    // In its place a folder, a pipe (which would hang the start) or a file far too large: each named.
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing. An ASSERT
        // inside one of them ends that lambda, not the test around it.
        void (*make)(const std::filesystem::path& file);
        const char* fragment;
    };
    const Case cases[] = {
        {[](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "is a folder"},
        {[](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "is not a regular file"},
        {[](const std::filesystem::path& f) {
             { std::ofstream(f) << "1\t4\t2\t1\t1\n"; }
             // The stream of the line above is a temporary and has closed by now, so its row is on
             // disk before the file grows. One byte over the limit is the smallest size that must
             // be refused, and the valid first row shows that size alone decides.
             std::filesystem::resize_file(f, MAX_LEVEL_TABLE_BYTES + 1);
         },
         "is larger than"},
    };
    for (const Case& c : cases) {
        // Clears whatever the previous case left, be it folder, pipe or file, and does nothing in
        // the first round, when the path does not exist yet.
        std::filesystem::remove_all(empty / LEVEL_TABLE_FILE);
        c.make(empty / LEVEL_TABLE_FILE);
        const std::string refused = CheckLevelBoards(ReadLevelTable(empty));
        EXPECT_NE(refused.find(c.fragment), std::string::npos) << refused;
    }
    std::filesystem::remove_all(empty);
}

TEST(LevelTableTest, TheBuildCopiesTheTableIntoTheResourceRoot) {
    // Compares the whole text, so a resource root left over from an earlier build fails here even
    // when its old table is valid in itself.
    EXPECT_EQ(ReadFile(std::filesystem::path(MARVESSA_RESOURCE_ROOT) / LEVEL_TABLE_FILE),
              ReadFile(std::filesystem::path(MARVESSA_SOURCE_DIR) / "assets/levels.tsv"));
    EXPECT_EQ(CheckLevelBoards(LevelBoards(MARVESSA_RESOURCE_ROOT)), "");
}

}  // namespace
