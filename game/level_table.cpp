// The level boards of the play scenes: parsing levels.tsv, keeping it per resource root and
// checking its invariants.
#include "game/level_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/enums.h"
#include "core/kayit.h"
#include "game/resim_kutusu.h"

#ifndef MARVESSA_DEFAULT_RESOURCE_ROOT
// Stands in only when the build defines no root of its own. A relative path such as this one is
// resolved against the working directory of the process.
#define MARVESSA_DEFAULT_RESOURCE_ROOT "res"
#endif

namespace {

// Tables stay here until the program ends, and adding another root moves none of them, so the
// references LevelBoards hands out stay valid.
std::map<std::filesystem::path, std::unique_ptr<LevelTable>>& Tables() {
    static std::map<std::filesystem::path, std::unique_ptr<LevelTable>> tables;
    return tables;
}

// The root LevelBoards was last asked about.
std::filesystem::path& LastRoot() {
    // Empty until LevelBoards is first called; CheckLevelBoards() takes an empty path as the sign
    // to use the default root.
    static std::filesystem::path root;
    return root;
}

// Keeps empty fields, so n tabs give n + 1 parts: "1", tab, "8", tab gives "1", "8" and "". The
// caller can therefore tell a missing column by the count alone. The parts are views into the line
// and own nothing.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return parts;
}

// The casts matter: isspace is undefined for a negative char, which a byte of UTF-8 text can be.
// The result is a view into the same text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole trimmed field must be a number: from_chars stops at the first foreign character, so
// "12x" fails on the end test although *out already holds 12. Use *out only when this returns
// true.
bool ParseInt(std::string_view s, int* out) {
    s = Trim(s);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && end == s.data() + s.size();
}

// from_chars ignores the locale, so 0.62 reads the same on every system. It also accepts "inf" and
// "nan", which is why CheckLevelBoards tests the scale with isfinite.
bool ParseFloat(std::string_view s, float* out) {
    s = Trim(s);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string LevelText(int level) { return "level " + std::to_string(level); }

// A measure for a message, whatever its size: whole pixels up to a billion, else three digits and
// an exponent (converting a huge double to int would be undefined).
std::string Measure(double value) {
    char text[48];
    std::snprintf(text, sizeof text, std::fabs(value) < 1e9 ? "%.0f" : "%.3g", value);
    return text;
}

// A scale as written (0.62, 1e+30, inf), not as to_string's six decimals.
std::string ScaleText(float scale) {
    char text[48];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(scale));
    return text;
}

}  // namespace

// With a level listed twice the first row wins. The pointer leads into rows, so it lasts only as
// long as the table and its rows are left unchanged.
const LevelBoard* LevelTable::Find(int level) const {
    for (const LevelBoard& row : rows) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

// A malformed row is dropped and parsing goes on, so a table can carry an error and still hold its
// good rows.
LevelTable ParseLevelTable(std::string_view text) {
    LevelTable table;
    // A byte-order mark some editors put first is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    size_t start = 0;
    // The bound is inclusive so that a last line without a line break is still read; after it
    // start becomes size + 1 and the loop ends. A text that ends in a line break yields one more,
    // empty line, which is skipped below.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before comments and blank lines are skipped, so the number in a message matches
        // the one an editor shows.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trim(line).empty() || Trim(line).front() == '#') continue;
        const std::vector<std::string_view> parts = SplitTabs(line);
        LevelBoard row;
        std::string_view code = parts.size() == 5 ? Trim(parts[4]) : std::string_view();
        // The count is tested first: the short circuit keeps parts[0] to parts[3] from being read
        // in a short row, and the size test does the same for code.front().
        if (parts.size() != 5 || !ParseInt(parts[0], &row.level) || !ParseInt(parts[1], &row.cards) ||
            !ParseInt(parts[2], &row.columns) || !ParseFloat(parts[3], &row.scale) || code.size() != 1 ||
            !std::isalnum(static_cast<unsigned char>(code.front()))) {
            // Only the first bad row is reported; later ones leave its message in place.
            if (table.error.empty()) {
                table.error = "line " + std::to_string(lineNumber) +
                              ": expected \"level<TAB>cards<TAB>columns<TAB>scale<TAB>backdrop code\", found \"" +
                              std::string(line) + "\"";
            }
            continue;
        }
        row.backdrop = code.front();
        row.line = lineNumber;
        table.rows.push_back(row);
    }
    return table;
}

LevelTable ReadLevelTable(const std::filesystem::path& resourceRoot) {
    const std::filesystem::path file = resourceRoot / LEVEL_TABLE_FILE;
    LevelTable refused;
    // Looked at before it is opened: opening a pipe would wait for a writer for ever.
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, and it follows symbolic
    // links, so a link to a regular file is accepted.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        refused.error = "the level table " + file.string() + " is missing";
        return refused;
    }
    if (std::filesystem::is_directory(status)) {
        refused.error = "the level table " + file.string() + " is a folder, not a file";
        return refused;
    }
    if (!std::filesystem::is_regular_file(status)) {
        refused.error = "the level table " + file.string() + " is not a regular file";
        return refused;
    }
    // The size is checked before the buffer is allocated. A file of exactly 262144 bytes (256 KB)
    // still passes.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > MAX_LEVEL_TABLE_BYTES) {
        refused.error = "the level table " + file.string() + " is larger than " +
                        std::to_string(MAX_LEVEL_TABLE_BYTES / 1024) + " KB";
        return refused;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        refused.error = "the level table " + file.string() + " cannot be read";
        return refused;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cut to what was really read: if the file shrank after its size was taken, no zero bytes
    // reach the parser.
    text.resize(static_cast<size_t>(in.gcount()));
    LevelTable table = ParseLevelTable(text);
    if (!table.error.empty()) table.error = file.string() + ", " + table.error;
    return table;
}

// A failed read is kept as well, so a table mended on disk is not seen until the next start. The
// key is the path as written: "res" and "./res" are two entries.
const LevelTable& LevelBoards(const std::filesystem::path& resourceRoot) {
    LastRoot() = resourceRoot;
    std::unique_ptr<LevelTable>& slot = Tables()[resourceRoot];
    if (!slot) slot = std::make_unique<LevelTable>(ReadLevelTable(resourceRoot));
    return *slot;
}

std::filesystem::path DefaultResourceRoot() { return MARVESSA_DEFAULT_RESOURCE_ROOT; }

// Returns at the first failure, and later tests lean on earlier ones: duplicates, then each
// level's place, cards, columns, size and pictures, then surplus rows.
std::string CheckLevelBoards(const LevelTable& table) {
    if (!table.error.empty()) return "Level boards: " + table.error;
    int levelCount = 0;
    // The largest count of any category; a category with fewer levels is passed over in the
    // picture test below.
    for (Kategori kategori : KATEGORILER) levelCount = std::max(levelCount, KayitOyun::GetSayiToplamKategoriResim(kategori));
    // A level twice is named as such (not as the level that then seems to be missing).
    std::map<int, int> firstLine;
    for (const LevelBoard& row : table.rows) {
        const auto [seen, fresh] = firstLine.emplace(row.level, row.line);
        if (!fresh) {
            return "Level boards: " + LevelText(row.level) + " appears twice (lines " + std::to_string(seen->second) +
                   " and " + std::to_string(row.line) + ")";
        }
    }
    for (int level = 1; level <= levelCount; ++level) {
        const size_t index = static_cast<size_t>(level - 1);
        // Level n must sit at index n - 1. With rows 1, 3, 2 the test for level 2 finds 3 at index
        // 1, and since 2 is known to firstLine it is called out of order, not missing.
        if (index >= table.rows.size() || table.rows[index].level != level) {
            if (firstLine.count(level) != 0) {
                return "Level boards: " + LevelText(level) + " is out of order (line " +
                       std::to_string(firstLine[level]) + "; rows must run 1.." + std::to_string(levelCount) + " in order)";
            }
            return "Level boards: " + LevelText(level) + " is missing (rows must run 1.." +
                   std::to_string(levelCount) + " in order)";
        }
        const LevelBoard& row = table.rows[index];
        if (row.cards < 2 || row.cards % 2 != 0) {
            return "Level boards: " + LevelText(level) + " has " + std::to_string(row.cards) +
                   " cards; a board needs an even number of at least 2";
        }
        // The test for columns below 1 comes first, so neither the remainder nor the row count
        // below divides by zero. 12 cards in 5 columns are refused; 4 columns give 3 full rows.
        if (row.columns < 1 || row.columns > row.cards || row.cards % row.columns != 0) {
            return "Level boards: " + LevelText(level) + " has " + std::to_string(row.columns) + " columns for " +
                   std::to_string(row.cards) + " cards; the columns must divide the cards into full rows";
        }
        // The board must fit on the canvas, with cards large enough to tell apart.
        const int rows = row.cards / row.columns;
        // There is one gap fewer than there are columns. 12 cards in 4 columns at 0.8 give 0.8 *
        // (960 + 72) = 825.6 wide and 0.8 * (960 + 48) = 806.4 high.
        const double width = row.scale * (row.columns * KART_GENISLIK + (row.columns - 1) * KART_ARALIK);
        const double height = row.scale * (rows * KART_YUKSEKLIK + (rows - 1) * KART_ARALIK);
        // A NaN scale would slip through every comparison here, as each would be false; isfinite
        // is what stops it.
        if (!std::isfinite(row.scale) || row.scale < MIN_CARD_SCALE) {
            return "Level boards: " + LevelText(level) + " has a card scale of " + ScaleText(row.scale) +
                   "; it must be at least " + ScaleText(MIN_CARD_SCALE);
        }
        if (width > BOARD_MAX_WIDTH || height > BOARD_MAX_HEIGHT) {
            return "Level boards: " + LevelText(level) + " at scale " + ScaleText(row.scale) + " is " + Measure(width) +
                   "x" + Measure(height) + " canvas pixels; a board must fit in " + Measure(BOARD_MAX_WIDTH) + "x" +
                   Measure(BOARD_MAX_HEIGHT);
        }
        for (Kategori kategori : KATEGORILER) {
            if (level > KayitOyun::GetSayiToplamKategoriResim(kategori)) continue;
            const int pictures = GetResimKutusu::GetKategoriResimSayisi(kategori);
            // One picture serves one pair, so 10 pictures allow 20 cards.
            if (row.cards > 2 * pictures) {
                return "Level boards: " + LevelText(level) + " has " + std::to_string(row.cards) + " cards but category " +
                       Identifier(kategori) + " has only " + std::to_string(pictures) + " pictures (at most " +
                       std::to_string(2 * pictures) + " cards)";
            }
        }
    }
    // By now the first levelCount rows are known to be levels 1 to levelCount, so rows[levelCount]
    // is the first surplus one.
    if (table.rows.size() > static_cast<size_t>(levelCount)) {
        return "Level boards: row " + std::to_string(levelCount + 1) + " (" + LevelText(table.rows[levelCount].level) +
               ") is beyond the last level " + std::to_string(levelCount);
    }
    return "";
}

// Goes through LevelBoards, so it checks the very table the game plays from and reads the file
// only if that root has not been loaded yet.
std::string CheckLevelBoards() {
    const std::filesystem::path root = LastRoot().empty() ? DefaultResourceRoot() : LastRoot();
    return CheckLevelBoards(LevelBoards(root));
}
