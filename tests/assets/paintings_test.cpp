// Checks of the generated paintings under the resource root: the manifest, every picture of the
// five boxes at both sizes, the exhibition rooms (shown, framed and closed pictures), and that no
// two card pictures look alike at the size a phone shows them, within a box or across boxes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "game/level_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path RES = MARVESSA_RESOURCE_ROOT;
const fs::path IMG = RES / "img";

constexpr int CARD_W = 300, CARD_H = 400;
constexpr int FULL_W = 1050, FULL_H = 1400;
constexpr int FRAME_W = 360, FRAME_H = 460, FRAME_BORDER = 30;
constexpr int CLOSED_FRAMES = 5;

// The five boxes, their folders and sizes, and the exhibition slot tables: slot s of a room is
// awarded by level table[s-1] of its category, whose painting is box picture number table[s-1].
struct Room {
    std::string folder;
    std::string prefix;
    int count;
    std::vector<int> slots;
};
const std::vector<Room> ROOMS = {
    {"Hayvan", "hayvan", 17, {4, 16, 8, 10, 1, 2, 13, 12, 14}},
    {"Portre", "portre", 60, {1, 32, 4, 2, 47, 38, 37, 43, 36, 39, 5, 59}},
    {"Manzara", "manzara", 21, {1, 20, 12, 4, 11, 9, 19, 14, 5}},
    {"Naturmort", "naturmort", 15, {2, 3, 4, 6, 8, 10, 14, 5, 13}},
    {"Cicek", "cicek", 40, {22, 20, 7, 30, 2, 6, 5, 25, 26, 33, 27, 35}},
};

std::string picture_name(const Room& r, int number) {
    char buf[32] = {};
    std::snprintf(buf, sizeof buf, "%s%02d", r.prefix.c_str(), number);
    return buf;
}

// A decoded picture as straight RGBA bytes.
struct Pixels {
    std::string error;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
    uint8_t* at(int x, int y) { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

// The file a resource path (relative to the root, without extension) stands for, found the way
// the game's lookup finds it: .png, .jpg, .jpeg, .webp, then a .link file naming another path.
fs::path resolve(std::string path) {
    for (int step = 0; step < 4; ++step) {
        for (const char* ext : {".png", ".jpg", ".jpeg", ".webp"})
            if (fs::is_regular_file(RES / (path + ext))) return RES / (path + ext);
        std::ifstream link(RES / (path + ".link"));
        if (!link || !std::getline(link, path)) break;
    }
    return RES / (path + ".missing");
}

Pixels load(const fs::path& file) {
    Pixels p;
    if (!fs::exists(file)) {
        p.error = "missing: " + file.string();
        return p;
    }
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        p.error = "cannot decode " + file.string() + ": " + IMG_GetError();
        return p;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) {
        p.error = "cannot convert " + file.string();
        return p;
    }
    p.w = c->w;
    p.h = c->h;
    p.rgba.resize(size_t(p.w) * size_t(p.h) * 4);
    SDL_LockSurface(c);
    for (int y = 0; y < p.h; ++y)
        std::copy_n(static_cast<const uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch), size_t(p.w) * 4,
                    &p.rgba[size_t(y) * size_t(p.w) * 4]);
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return p;
}

bool opaque(const Pixels& p) {
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        if (p.rgba[i] != 255) return false;
    return true;
}

using Grid = std::vector<std::array<float, 3>>;

// Area average of the rectangle (x0, y0, w, h) of `p` onto a gw x gh grid, RGB in 0..1.
Grid grid(const Pixels& p, int gw, int gh, int x0 = 0, int y0 = 0, int w = -1, int h = -1) {
    if (w < 0) w = p.w;
    if (h < 0) h = p.h;
    Grid g(size_t(gw) * size_t(gh), {0, 0, 0});
    std::vector<int> n(g.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t cell = size_t(y * gh / h) * size_t(gw) + size_t(x * gw / w);
            const uint8_t* px = p.at(x0 + x, y0 + y);
            for (size_t k = 0; k < 3; ++k) g[cell][k] += float(px[k]) / 255.f;
            ++n[cell];
        }
    for (size_t i = 0; i < g.size(); ++i)
        for (auto& v : g[i]) v /= float(std::max(1, n[i]));
    return g;
}

double mean_abs_diff(const Grid& a, const Grid& b) {
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t k = 0; k < 3; ++k) s += std::fabs(a[i][k] - b[i][k]);
    return s / double(a.size() * 3);
}

// Index of the grid in `candidates` closest to `g`.
size_t closest(const Grid& g, const std::vector<Grid>& candidates) {
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i)
        if (mean_abs_diff(g, candidates[i]) < mean_abs_diff(g, candidates[best])) best = i;
    return best;
}

// How a card looks to a player holding a phone: the picture seen at about 75 x 100 pixels, the size
// a card takes on a phone's board. Six cues of that small picture, each in CIE Lab lightness and
// colour (so that distances follow what the eye sees):
//  - colour layout: the mean colour of 5 x 7 cells, once in full colour and once with hue counted
//    at half weight (two pictures with red and green swapped still look alike from afar);
//  - light-and-shade structure: 15 x 20 cells of lightness, normalised to zero mean and unit spread
//    (a lighter copy of a composition is the same composition), compared over the whole card
//    allowing a shift of one cell, and over the centre where the subject sits;
//  - palette: how much of the card falls in each of 4 x 6 x 6 Lab bins, wherever it lies;
//  - silhouette: which of the 15 x 20 cells stand apart from the colour of the card's rim (the
//    figure against its background).
constexpr int LOOK_W = 75, LOOK_H = 100;
// The size a card's picture is seen at: 75 x 100 for an ordinary phone's board, and the smallest
// the game ever draws one (see smallest_card below).
struct CardSize {
    int w = LOOK_W, h = LOOK_H;
};
constexpr int LAYOUT_W = 5, LAYOUT_H = 7;
constexpr int SHAPE_W = 15, SHAPE_H = 20;
constexpr int PAL_L = 4, PAL_AB = 6;

using Lab = std::array<double, 3>;

Lab to_lab(const std::array<float, 3>& c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = lin(c[0]), g = lin(c[1]), b = lin(c[2]);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A grid of RGB cells turned into a picture of its own, to be averaged further.
Pixels to_pixels(const Grid& g, int w, int h) {
    Pixels p;
    p.w = w;
    p.h = h;
    p.rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < g.size(); ++i) {
        for (size_t k = 0; k < 3; ++k) p.rgba[i * 4 + k] = uint8_t(std::lround(g[i][k] * 255));
        p.rgba[i * 4 + 3] = 255;
    }
    return p;
}

struct Look {
    std::vector<Lab> layout;                // LAYOUT_W x LAYOUT_H
    std::vector<double> shape;              // SHAPE_W x SHAPE_H, normalised lightness
    std::vector<double> palette;            // PAL_L x PAL_AB x PAL_AB, shares summing to 1
    std::vector<bool> figure;               // SHAPE_W x SHAPE_H
};

Look look(const Pixels& picture, CardSize at = {}) {
    const Pixels small = to_pixels(grid(picture, at.w, at.h), at.w, at.h);
    Look l;
    for (const auto& c : grid(small, LAYOUT_W, LAYOUT_H)) l.layout.push_back(to_lab(c));
    std::vector<Lab> cells;
    for (const auto& c : grid(small, SHAPE_W, SHAPE_H)) cells.push_back(to_lab(c));
    double mean = 0, spread = 0;
    for (const Lab& c : cells) mean += c[0];
    mean /= double(cells.size());
    for (const Lab& c : cells) spread += (c[0] - mean) * (c[0] - mean);
    spread = std::sqrt(spread / double(cells.size())) + 1;   // +1: a flat card does not blow up
    for (const Lab& c : cells) l.shape.push_back((c[0] - mean) / spread);
    Lab rim{0, 0, 0};
    int rimCells = 0;
    for (int y = 0; y < SHAPE_H; ++y)
        for (int x = 0; x < SHAPE_W; ++x)
            if (x == 0 || x == SHAPE_W - 1 || y == 0) {
                for (size_t k = 0; k < 3; ++k) rim[k] += cells[size_t(y * SHAPE_W + x)][k];
                ++rimCells;
            }
    for (auto& v : rim) v /= rimCells;
    for (const Lab& c : cells)
        l.figure.push_back(std::hypot(c[0] - rim[0], c[1] - rim[1], c[2] - rim[2]) > 18);
    l.palette.assign(size_t(PAL_L * PAL_AB * PAL_AB), 0);
    for (int y = 0; y < small.h; ++y)
        for (int x = 0; x < small.w; ++x) {
            const uint8_t* px = small.at(x, y);
            const Lab c = to_lab({px[0] / 255.f, px[1] / 255.f, px[2] / 255.f});
            const int li = std::clamp(int(c[0] / 25), 0, PAL_L - 1);
            const int ai = std::clamp(int((c[1] + 60) / 20), 0, PAL_AB - 1);
            const int bi = std::clamp(int((c[2] + 60) / 20), 0, PAL_AB - 1);
            l.palette[size_t((li * PAL_AB + ai) * PAL_AB + bi)] += 1.0 / double(small.w * small.h);
        }
    return l;
}

// The six cue distances, each divided by its scale. The scales are the median distances of all
// card pairs of the first painted set, halved for the three cues that weigh half, so that a sum of
// 6 is an ordinary pair of distinct pictures, and the weights were those that flagged the fewest
// other pairs while flagging every pair the players had found alike (the calibration cases below).
struct Cues {
    double colour, colourHueHalf, shape, centre, palette, silhouette;
    double sum() const { return colour + colourHueHalf + shape + centre + palette + silhouette; }
};

Cues cues(const Look& a, const Look& b) {
    Cues c{};
    for (size_t i = 0; i < a.layout.size(); ++i) {
        const double dl = a.layout[i][0] - b.layout[i][0], da = a.layout[i][1] - b.layout[i][1],
                     db = a.layout[i][2] - b.layout[i][2];
        c.colour += std::sqrt(dl * dl + da * da + db * db);
        c.colourHueHalf += std::sqrt(dl * dl + 0.25 * (da * da + db * db));
    }
    c.colour /= double(a.layout.size()) * 59.07;
    c.colourHueHalf /= double(a.layout.size()) * 22.08;
    double best = 1e9;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            double d = 0;
            int n = 0;
            for (int y = 1; y < SHAPE_H - 1; ++y)
                for (int x = 1; x < SHAPE_W - 1; ++x, ++n)
                    d += std::fabs(a.shape[size_t(y * SHAPE_W + x)] - b.shape[size_t((y + dy) * SHAPE_W + x + dx)]);
            best = std::min(best, d / n);
        }
    c.shape = best / 0.849;
    double centre = 0;
    int n = 0;
    for (int y = 3; y < SHAPE_H - 2; ++y)
        for (int x = 3; x < SHAPE_W - 3; ++x, ++n)
            centre += std::fabs(a.shape[size_t(y * SHAPE_W + x)] - b.shape[size_t(y * SHAPE_W + x)]);
    c.centre = centre / n / 2.0;
    double pal = 0;
    for (size_t i = 0; i < a.palette.size(); ++i) pal += std::fabs(a.palette[i] - b.palette[i]);
    c.palette = pal / 2 / 0.778;
    double both = 0, either = 0;
    for (size_t i = 0; i < a.figure.size(); ++i) {
        both += a.figure[i] && b.figure[i];
        either += a.figure[i] || b.figure[i];
    }
    c.silhouette = (1 - both / (either + 1)) / 1.346;
    return c;
}

double look_distance(const Look& a, const Look& b) { return cues(a, b).sum(); }

// Two bounds on the sum of the cues.
//  - LOOKALIKE: the pairs players mistook for each other at card size in the first painted set
//    measured 1.6 to 3.37 (the widest: two painted porcelain vases of pink flowers, two still lifes
//    of round red fruit, one curly-haired bust with its reds and greens swapped). That set had about
//    1,000 pairs within this bound, nearly half of them from different boxes (a bust and a vase of
//    flowers, both a dark shape on a dark wall): as a bound for every pair it would call unlike
//    pictures alike. The pairs that were found alike must end up beyond it.
//  - NEAR: no two cards anywhere may come this close. The first set had 55 pairs under it, and the
//    closest of them were true look-alikes at card size (a vineyard and a meadow under the same
//    sky, two men in caps before the same fields, two ladies on one dark wall).
//  A repaint of one painting (re-encoded, moved four card pixels, 4% lighter) stays within 1.5, well
//  inside NEAR, which the repaint test checks.
constexpr double LOOKALIKE = 3.4;
constexpr double NEAR = 2.3;
constexpr double REPAINT = 1.5;

// The title columns of the manifest, after name, folder, index and the English title.
const std::array<std::string, 7> LANGUAGES = {"tr", "en", "jp", "arp", "ua", "ru", "ind"};

struct Entry {
    std::string name, folder, title;
    int index = 0;
    std::array<std::string, 7> titles;   // LANGUAGES order
};

std::vector<Entry> read_manifest(std::string& error) {
    std::vector<Entry> out;
    std::ifstream in(RES / "paintings.tsv");
    if (!in) {
        error = "missing " + (RES / "paintings.tsv").string();
        return out;
    }
    std::string line, header = "name\tfolder\tindex\ttitle";
    for (const std::string& l : LANGUAGES) header += "\ttitle_" + l;
    std::getline(in, line);
    if (line != header) {
        error = "unexpected header: " + line;
        return out;
    }
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (!line.empty() && line.back() == '\t') cells.push_back("");
        if (cells.size() != 4 + LANGUAGES.size()) {
            error = "bad row: " + line;
            return out;
        }
        Entry e{cells[0], cells[1], cells[3], std::atoi(cells[2].c_str()), {}};
        std::copy(cells.begin() + 4, cells.end(), e.titles.begin());
        out.push_back(e);
    }
    return out;
}

// The card pictures of every box in box order, decoded once for the suite.
struct Card {
    std::string name;
    const Room* room = nullptr;
    int number = 0;
    Pixels px;
    Look look;
};

class Paintings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
        if (!cards_.empty()) return;
        for (const Room& r : ROOMS)
            for (int n = 1; n <= r.count; ++n) {
                Card c;
                c.name = picture_name(r, n);
                c.room = &r;
                c.number = n;
                c.px = load(IMG / "Resimler" / r.folder / (c.name + ".jpg"));
                if (c.px.error.empty()) c.look = look(c.px);
                cards_.push_back(std::move(c));
            }
    }
    static const Card& card(const Room& r, int number) {
        for (const Card& c : cards_)
            if (c.room == &r && c.number == number) return c;
        return cards_.front();
    }
    static std::vector<Card> cards_;
};
std::vector<Card> Paintings::cards_;

TEST_F(Paintings, ManifestListsEveryBoxInOrderWithUniqueNamesAndTitles) {
    std::string error;
    const auto rows = read_manifest(error);
    ASSERT_TRUE(error.empty()) << error;
    std::set<std::string> names, titles;
    std::array<std::set<std::string>, 7> inLanguage;
    size_t at = 0;
    for (const Room& r : ROOMS) {
        for (int n = 1; n <= r.count; ++n, ++at) {
            ASSERT_LT(at, rows.size()) << "manifest ends before " << picture_name(r, n);
            const Entry& e = rows[at];
            EXPECT_EQ(e.name, picture_name(r, n));
            EXPECT_EQ(e.folder, r.folder) << e.name;
            EXPECT_EQ(e.index, n) << e.name;
            EXPECT_FALSE(e.title.empty()) << e.name;
            names.insert(e.name);
            titles.insert(e.title);
            // Every language has its own title; the English column is the title itself.
            EXPECT_EQ(e.titles[1], e.title) << e.name;
            for (size_t l = 0; l < LANGUAGES.size(); ++l) {
                EXPECT_FALSE(e.titles[l].empty()) << e.name << " in " << LANGUAGES[l];
                inLanguage[l].insert(e.titles[l]);
            }
        }
    }
    EXPECT_EQ(at, rows.size()) << "rows beyond the five boxes";
    EXPECT_EQ(names.size(), rows.size()) << "picture names repeat";
    EXPECT_EQ(titles.size(), rows.size()) << "titles repeat";
    for (size_t l = 0; l < LANGUAGES.size(); ++l)
        EXPECT_EQ(inLanguage[l].size(), rows.size()) << "titles repeat in " << LANGUAGES[l];
}

// True when box picture `number` hangs in one of the room's slots.
bool on_a_wall(const Room& r, int number) { return std::find(r.slots.begin(), r.slots.end(), number) != r.slots.end(); }

TEST_F(Paintings, EveryPictureExistsAtBothSizesFromOnePainting) {
    for (const Card& c : cards_) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.px.error.empty()) << c.px.error;
        EXPECT_EQ(c.px.w, CARD_W);
        EXPECT_EQ(c.px.h, CARD_H);
        EXPECT_TRUE(opaque(c.px));
        // The loader tries .png first: a stray one beside the card's JPEG would win.
        EXPECT_EQ(resolve("img/Resimler/" + c.room->folder + "/" + c.name), IMG / "Resimler" / c.room->folder / (c.name + ".jpg"));
        // Only a painting that hangs in the exhibition is shown full size: it alone has the file.
        const fs::path big = resolve("img/ResimlerBuyuk/" + c.room->folder + "/" + c.name);
        if (!on_a_wall(*c.room, c.number)) {
            EXPECT_FALSE(fs::exists(big)) << big << ": a full-size picture nothing shows";
            continue;
        }
        EXPECT_EQ(big.extension(), ".jpg");
        const Pixels full = load(big);
        ASSERT_TRUE(full.error.empty()) << full.error;
        EXPECT_EQ(full.w, FULL_W);
        EXPECT_EQ(full.h, FULL_H);
        EXPECT_LT(mean_abs_diff(grid(c.px, 30, 40), grid(full, 30, 40)), 0.02) << "card and full size differ";
    }
}

TEST_F(Paintings, EveryCardCarriesAComposition) {
    // A subject that failed to draw leaves a near-flat canvas of one or two colours.
    for (const Card& c : cards_) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.px.error.empty()) << c.px.error;
        double sum = 0, sq = 0;
        const Grid g = grid(c.px, 30, 40);
        for (const auto& v : g) {
            const double l = 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2];
            sum += l;
            sq += l * l;
        }
        const double mean = sum / double(g.size());
        EXPECT_GT(std::sqrt(sq / double(g.size()) - mean * mean), 0.05) << "almost no light and shade";
        const auto used = std::count_if(c.look.palette.begin(), c.look.palette.end(), [](double v) { return v >= 0.01; });
        EXPECT_GE(used, 4) << "almost a single colour";
    }
}

TEST_F(Paintings, ExhibitionSlotsShowTheAwardedPainting) {
    for (const Room& r : ROOMS) {
        std::vector<Grid> box;
        for (int n = 1; n <= r.count; ++n) box.push_back(grid(card(r, n).px, 24, 32));
        for (size_t s = 1; s <= r.slots.size(); ++s) {
            const int level = r.slots[s - 1];
            SCOPED_TRACE(r.folder + " slot " + std::to_string(s) + " = " + picture_name(r, level));
            const std::string slot = "img/_SERGI/Gosteri/" + r.folder + "/" + std::to_string(s);
            // The slot links to the painting's one full-size file instead of holding a copy.
            EXPECT_TRUE(fs::is_regular_file(RES / (slot + ".link")));
            EXPECT_EQ(resolve(slot), resolve("img/ResimlerBuyuk/" + r.folder + "/" + picture_name(r, level)));
            const Pixels shown = load(resolve(slot));
            ASSERT_TRUE(shown.error.empty()) << shown.error;
            EXPECT_EQ(shown.w, FULL_W);
            EXPECT_EQ(shown.h, FULL_H);
            const Grid g = grid(shown, 24, 32);
            EXPECT_LT(mean_abs_diff(g, box[size_t(level - 1)]), 0.02);
            EXPECT_EQ(closest(g, box), size_t(level - 1)) << "looks more like " << picture_name(r, int(closest(g, box)) + 1);
        }
        const fs::path beyond = resolve("img/_SERGI/Gosteri/" + r.folder + "/" + std::to_string(r.slots.size() + 1));
        EXPECT_FALSE(fs::exists(beyond)) << "a slot beyond the room: " << beyond;
    }
}

// Outer corners clear, the moulding solid, the opening filled.
void expect_frame_shape(const Pixels& p) {
    EXPECT_EQ(p.w, FRAME_W);
    EXPECT_EQ(p.h, FRAME_H);
    if (p.w != FRAME_W || p.h != FRAME_H) return;
    for (auto [x, y] : {std::pair{0, 0}, {FRAME_W - 1, 0}, {0, FRAME_H - 1}, {FRAME_W - 1, FRAME_H - 1}})
        EXPECT_EQ(p.at(x, y)[3], 0) << "corner " << x << "," << y << " is not transparent";
    for (auto [x, y] : {std::pair{FRAME_BORDER / 2, FRAME_H / 2}, {FRAME_W / 2, FRAME_BORDER / 2},
                        {FRAME_W - FRAME_BORDER / 2, FRAME_H / 2}, {FRAME_W / 2, FRAME_H - FRAME_BORDER / 2}})
        EXPECT_EQ(p.at(x, y)[3], 255) << "moulding at " << x << "," << y << " is not solid";
    for (int y = FRAME_BORDER; y < FRAME_H - FRAME_BORDER; y += 7)
        for (int x = FRAME_BORDER; x < FRAME_W - FRAME_BORDER; x += 7)
            ASSERT_EQ(p.at(x, y)[3], 255) << "opening not filled at " << x << "," << y;
}

TEST_F(Paintings, FramedPicturesHangTheAwardedPainting) {
    const int iw = FRAME_W - 2 * FRAME_BORDER, ih = FRAME_H - 2 * FRAME_BORDER;
    for (const Room& r : ROOMS) {
        std::vector<Grid> box;
        for (int n = 1; n <= r.count; ++n) box.push_back(grid(card(r, n).px, 15, 20));
        for (size_t s = 1; s <= r.slots.size(); ++s) {
            const int level = r.slots[s - 1];
            SCOPED_TRACE(r.folder + " frame " + std::to_string(s));
            const Pixels framed = load(IMG / "_SERGI" / "Cerceve" / r.folder / (std::to_string(s) + ".webp"));
            ASSERT_TRUE(framed.error.empty()) << framed.error;
            expect_frame_shape(framed);
            if (framed.w != FRAME_W || framed.h != FRAME_H) continue;
            // The inner shadow of the moulding darkens the rim of the opening: compare inside it.
            const Grid inside = grid(framed, 15, 20, FRAME_BORDER, FRAME_BORDER, iw, ih);
            EXPECT_LT(mean_abs_diff(inside, box[size_t(level - 1)]), 0.04);
            EXPECT_EQ(closest(inside, box), size_t(level - 1));
        }
    }
}

TEST_F(Paintings, ClosedFramesMatchTheFramesAndDifferFromEachOther) {
    const int iw = FRAME_W - 2 * FRAME_BORDER, ih = FRAME_H - 2 * FRAME_BORDER;
    std::vector<Grid> openings;
    for (int v = 0; v < CLOSED_FRAMES; ++v) {
        SCOPED_TRACE("closed frame " + std::to_string(v));
        const Pixels p = load(IMG / "_SERGI" / "Kapali" / (std::to_string(v) + ".webp"));
        ASSERT_TRUE(p.error.empty()) << p.error;
        expect_frame_shape(p);
        if (p.w == FRAME_W && p.h == FRAME_H) openings.push_back(grid(p, 15, 20, FRAME_BORDER, FRAME_BORDER, iw, ih));
    }
    for (size_t a = 0; a < openings.size(); ++a)
        for (size_t b = a + 1; b < openings.size(); ++b)
            EXPECT_GT(mean_abs_diff(openings[a], openings[b]), 0.02) << "closed frames " << a << " and " << b << " look alike";
    EXPECT_FALSE(fs::exists(resolve("img/_SERGI/Kapali/" + std::to_string(CLOSED_FRAMES))));
}

// Variants of a card that are still the same painting.
Pixels shifted(const Pixels& p, int dx, int dy) {
    Pixels q = p;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const uint8_t* s = p.at(std::clamp(x - dx, 0, p.w - 1), std::clamp(y - dy, 0, p.h - 1));
            std::copy_n(s, 4, q.at(x, y));
        }
    return q;
}
Pixels lightened(const Pixels& p, double k) {
    Pixels q = p;
    for (size_t i = 0; i < q.rgba.size(); ++i)
        if (i % 4 != 3) q.rgba[i] = uint8_t(std::min(255.0, std::round(q.rgba[i] * k)));
    return q;
}

TEST_F(Paintings, LookAlikeMeasureCatchesRepaintsOfOnePainting) {
    // The first exhibition painting of every box against three repaints of itself.
    for (const Room& r : ROOMS) {
        const Card& c = card(r, r.slots.front());
        ASSERT_TRUE(c.px.error.empty()) << c.px.error;
        Pixels reencoded = load(IMG / "ResimlerBuyuk" / r.folder / (c.name + ".jpg"));
        ASSERT_TRUE(reencoded.error.empty()) << reencoded.error;
        const std::vector<std::pair<std::string, Pixels>> variants = {
            {"full size", std::move(reencoded)}, {"moved 4 px", shifted(c.px, 4 * c.px.w / LOOK_W, 3 * c.px.h / LOOK_H)},
            {"lightened 4%", lightened(c.px, 1.04)}};
        for (const auto& [what, v] : variants)
            EXPECT_LE(look_distance(c.look, look(v)), REPAINT) << c.name << " " << what;
    }
}

// The pairs players took for each other at card size in the first painted set. Their cards of that
// set, at 75 x 100, are kept beside this test: the measure must call every one of them alike, and
// the pictures of the same names now painted must not be.
struct Calibration {
    const char* a;
    const char* b;
    const char* seen;
};
const Calibration CALIBRATION[] = {
    {"portre12", "portre33", "two women in green headscarves"},
    {"portre24", "portre53", "two women in blue by one window"},
    {"portre23", "portre38", "one curly-haired bust, red and green swapped"},
    {"portre05", "portre42", "two straw hats in pale clothes outdoors"},
    {"portre08", "portre57", "two long-haired painters in berets"},
    {"portre04", "portre10", "two sailor collars before the sky"},
    {"portre21", "portre35", "two white caps on white"},
    {"portre28", "portre60", "two dark bobs with bare shoulders"},
    {"portre19", "portre53", "an old woman and a milkmaid in white by one window"},
    {"cicek11", "cicek27", "two orange bunches in copper pots"},
    {"cicek33", "cicek35", "two white jugs of red flowers on a ledge"},
    {"cicek04", "cicek30", "two painted porcelain vases of pink and red flowers"},
    {"cicek28", "cicek40", "two cups of small blue and violet flowers"},
    {"cicek24", "cicek34", "two meadows of flowers under the sky"},
    {"naturmort04", "naturmort15", "two groups of round red fruit before a dark wall"},
    {"manzara01", "manzara13", "two orange sunsets over the sea with boats"},
};
const fs::path CALIBRATION_CARDS = MARVESSA_LOOKALIKE_DIR;

TEST_F(Paintings, LookAlikeMeasureFlagsEveryPairPlayersConfused) {
    for (const Calibration& c : CALIBRATION) {
        const Pixels a = load(CALIBRATION_CARDS / (std::string(c.a) + ".png"));
        const Pixels b = load(CALIBRATION_CARDS / (std::string(c.b) + ".png"));
        ASSERT_TRUE(a.error.empty()) << a.error;
        ASSERT_TRUE(b.error.empty()) << b.error;
        EXPECT_EQ(a.w, LOOK_W);
        EXPECT_EQ(a.h, LOOK_H);
        EXPECT_LE(look_distance(look(a), look(b)), LOOKALIKE) << c.a << " / " << c.b << ": " << c.seen;
    }
}

TEST_F(Paintings, PairsPlayersConfusedNowLookApart) {
    for (const Calibration& c : CALIBRATION) {
        const auto find = [](const char* name) -> const Card* {
            for (const Card& k : cards_)
                if (k.name == name) return &k;
            return nullptr;
        };
        const Card *a = find(c.a), *b = find(c.b);
        ASSERT_TRUE(a && b) << c.a << " / " << c.b;
        ASSERT_TRUE(a->px.error.empty() && b->px.error.empty()) << c.a << " / " << c.b;
        const Cues d = cues(a->look, b->look);
        EXPECT_GT(d.sum(), LOOKALIKE) << c.a << " / " << c.b << " still look alike (once " << c.seen << "): colour "
                                      << d.colour << ", hue-half " << d.colourHueHalf << ", shape " << d.shape
                                      << ", centre " << d.centre << ", palette " << d.palette << ", silhouette "
                                      << d.silhouette;
    }
}

// The smallest a card's picture is ever drawn: the largest board of the level table (the most
// cards, at the smallest scale among those boards) on the smallest screen the game supports, a
// phone 540 pixels wide in portrait, onto which the 1080 x 1920 canvas is fitted. A card's picture
// is 204 x 272 canvas pixels at board scale 1 (the card's frame around it is not part of it).
constexpr double SMALLEST_SCREEN_W = 540, SMALLEST_SCREEN_H = 960;
constexpr double CARD_PICTURE_W = 204, CARD_PICTURE_H = 272;

CardSize smallest_card(std::string& error) {
    const LevelTable table = ReadLevelTable(RES);
    if (!table.error.empty() || table.rows.empty()) {
        error = "level table: " + (table.error.empty() ? std::string("no rows") : table.error);
        return {};
    }
    const LevelBoard* largest = &table.rows.front();
    for (const LevelBoard& row : table.rows)
        if (row.cards > largest->cards || (row.cards == largest->cards && row.scale < largest->scale)) largest = &row;
    const double fit = std::min(SMALLEST_SCREEN_W / BOARD_MAX_WIDTH, SMALLEST_SCREEN_H / BOARD_MAX_HEIGHT);
    return {int(std::lround(CARD_PICTURE_W * largest->scale * fit)), int(std::lround(CARD_PICTURE_H * largest->scale * fit))};
}

TEST(SmallestCard, ComesFromTheLargestBoardOfTheLevelTable) {
    std::string error;
    const CardSize at = smallest_card(error);
    ASSERT_TRUE(error.empty()) << error;
    // 42 cards at scale 0.62 on a 540-wide screen: 204 x 0.62 x 0.5 = 63.2 pixels.
    EXPECT_EQ(at.w, 63);
    EXPECT_EQ(at.h, 84);
    EXPECT_LT(at.w, LOOK_W) << "the smallest card is no smaller than an ordinary phone's";
}

// The pairs a player could confuse on the 42-card boards of the painted set before this one, their
// cards of that set at the smallest size kept beside this test (lookalikes/smallest): the measure
// must call each pair alike at that size, and the pictures of those names now painted must not be.
// At that size the pairs lay farther apart by the measure than those confused at 75 x 100: the
// farthest, two women in green headcloths, measured 4.12 (the headcloth is a small patch of the
// card, which the cues weigh little). The bound for these pairs is set just beyond it.
constexpr double LOOKALIKE_SMALLEST = 4.2;
const Calibration SMALLEST_CALIBRATION[] = {
    {"cicek07", "cicek16", "tall dark vases of white blooms on a brown shelf before a two-tone wall"},
    {"portre33", "portre12", "two women in green headcloths on dark walls"},
    {"portre26", "portre28", "two black-haired women in black before one pale wall"},
    {"portre24", "portre08", "two busts in blue-grey by one window"},
    {"portre32", "portre18", "two blondes in pale clothes before green"},
    {"cicek28", "cicek26", "two small pots of blue flowers"},
};

TEST_F(Paintings, LookAlikeMeasureFlagsThePairsConfusedOnTheLargestBoards) {
    std::string error;
    const CardSize at = smallest_card(error);
    ASSERT_TRUE(error.empty()) << error;
    for (const Calibration& c : SMALLEST_CALIBRATION) {
        const Pixels a = load(CALIBRATION_CARDS / "smallest" / (std::string(c.a) + ".png"));
        const Pixels b = load(CALIBRATION_CARDS / "smallest" / (std::string(c.b) + ".png"));
        ASSERT_TRUE(a.error.empty()) << a.error;
        ASSERT_TRUE(b.error.empty()) << b.error;
        EXPECT_EQ(a.w, at.w);
        EXPECT_EQ(a.h, at.h);
        const Cues d = cues(look(a, at), look(b, at));
        std::printf("%s / %s once at %d x %d: %.2f\n", c.a, c.b, at.w, at.h, d.sum());
        EXPECT_LE(d.sum(), LOOKALIKE_SMALLEST) << c.a << " / " << c.b << ": " << c.seen;
    }
}

TEST_F(Paintings, PairsConfusedOnTheLargestBoardsNowLookApart) {
    std::string error;
    const CardSize at = smallest_card(error);
    ASSERT_TRUE(error.empty()) << error;
    for (const Calibration& c : SMALLEST_CALIBRATION) {
        const Card *a = nullptr, *b = nullptr;
        for (const Card& k : cards_) {
            if (k.name == c.a) a = &k;
            if (k.name == c.b) b = &k;
        }
        ASSERT_TRUE(a && b) << c.a << " / " << c.b;
        ASSERT_TRUE(a->px.error.empty() && b->px.error.empty()) << c.a << " / " << c.b;
        const Cues d = cues(look(a->px, at), look(b->px, at));
        std::printf("%s / %s now at %d x %d: %.2f\n", c.a, c.b, at.w, at.h, d.sum());
        EXPECT_GT(d.sum(), LOOKALIKE_SMALLEST) << c.a << " / " << c.b << " still look alike at " << at.w << " x " << at.h
                                      << " (once " << c.seen << "): colour " << d.colour << ", hue-half "
                                      << d.colourHueHalf << ", shape " << d.shape << ", centre " << d.centre
                                      << ", palette " << d.palette << ", silhouette " << d.silhouette;
    }
}

TEST_F(Paintings, NoTwoCardsLookAlikeAtTheSmallestCardSize) {
    std::string error;
    const CardSize at = smallest_card(error);
    ASSERT_TRUE(error.empty()) << error;
    std::vector<Look> looks;
    for (const Card& c : cards_) {
        ASSERT_TRUE(c.px.error.empty()) << c.px.error;
        looks.push_back(look(c.px, at));
    }
    double closest = 1e9;
    std::string closestPair;
    for (size_t a = 0; a < cards_.size(); ++a)
        for (size_t b = a + 1; b < cards_.size(); ++b) {
            const double d = look_distance(looks[a], looks[b]);
            EXPECT_GT(d, NEAR) << cards_[a].name << " and " << cards_[b].name << " look alike at " << at.w << " x "
                               << at.h << ": " << d;
            if (d < closest) {
                closest = d;
                closestPair = cards_[a].name + " / " + cards_[b].name;
            }
        }
    std::printf("closest pair at %d x %d: %s, %.2f\n", at.w, at.h, closestPair.c_str(), closest);
}

TEST_F(Paintings, NoTwoCardsLookAlikeWithinOrAcrossBoxes) {
    // The mixed category deals from all five boxes at once, so every pair counts.
    double closest = 1e9;
    std::string closestPair;
    for (size_t a = 0; a < cards_.size(); ++a) {
        ASSERT_TRUE(cards_[a].px.error.empty()) << cards_[a].px.error;
        for (size_t b = a + 1; b < cards_.size(); ++b) {
            const double d = look_distance(cards_[a].look, cards_[b].look);
            EXPECT_GT(d, NEAR) << cards_[a].name << " and " << cards_[b].name << " look alike at card size: " << d;
            if (d < closest) {
                closest = d;
                closestPair = cards_[a].name + " / " + cards_[b].name;
            }
        }
    }
    std::printf("closest pair at card size: %s, %.2f\n", closestPair.c_str(), closest);
}

}  // namespace
