// Checks of the generated interface pictures under the resource root: every picture the scenes
// load exists at its size, board backdrops match assets/backdrops.tsv exactly, nine-slice
// sidecars parse and fit, frames leave their window clear, and the pictures that tell states or
// difficulties apart still differ when seen in greyscale.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The pictures are looked up under the resource root, but the backdrop size table is read from the
// source tree. The build has to define both macros.
const fs::path RES = MARVESSA_RESOURCE_ROOT;
const fs::path SOURCE = MARVESSA_SOURCE_DIR;

// A loaded picture as straight RGBA in [0, 1].
struct Pixels {
    // Empty on success. After a failed load the size or the pixels may be missing, so callers
    // check this before calling at().
    std::string error;
    int w = 0, h = 0;
    std::vector<float> rgba;

    // Rows from the top, four floats per pixel: in a picture 240 wide, at(1, 2, 3) reads index (2
    // * 240 + 1) * 4 + 3 = 1927. There is no bounds check, so the caller keeps x, y and c in
    // range.
    float at(int x, int y, int c) const { return rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)]; }
    float alpha(int x, int y) const { return at(x, y, 3); }
};

// The pictures are named below as they are drawn, "<name>.png"; the file on disk is the one the
// game's lookup finds for "<name>": .png, .jpg or .webp (the large opaque screens are JPEG, the
// large framed pictures WebP).
fs::path stored_file(const fs::path& drawn) {
    // The order decides when several files share a name: the first extension that exists wins, so
    // a PNG hides a JPEG beside it.
    for (const char* ext : {".png", ".jpg", ".jpeg", ".webp"}) {
        fs::path f = drawn;
        f.replace_extension(ext);
        if (fs::is_regular_file(f)) return f;
    }
    // Nothing was found: the drawn name goes back unchanged, and load() reports it as missing.
    return drawn;
}

// A JPEG or WebP file through SDL_image (the game's decoder).
Pixels load_compressed(const fs::path& file) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // RGBA32 puts the bytes in the order R, G, B, A on any byte order, so rows can be copied
    // channel by channel. A file without alpha comes out with alpha 255, that is opaque.
    SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freed before the null test below so that no path leaks it. SDL accepts a null surface here.
    SDL_FreeSurface(loaded);
    if (s == nullptr) {
        p.error = "cannot decode " + file.string() + ": " + IMG_GetError();
        return p;
    }
    p.w = s->w;
    p.h = s->h;
    p.rgba.resize(size_t(p.w) * size_t(p.h) * 4);
    for (int y = 0; y < p.h; ++y) {
        // Rows are found through the pitch, which may be larger than four bytes times the width.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (size_t i = 0; i < size_t(p.w) * 4; ++i) p.rgba[size_t(y) * size_t(p.w) * 4 + i] = float(row[i]) / 255.0f;
    }
    SDL_FreeSurface(s);
    return p;
}

Pixels load(const fs::path& drawn) {
    Pixels p;
    const fs::path file = stored_file(drawn);
    if (!fs::exists(file)) {
        p.error = "missing: " + file.string();
        return p;
    }
    // PNG goes through cairo and the rest through SDL_image. Both paths end in the same straight
    // RGBA layout, so the tests can compare pictures of different file types.
    if (file.extension() != ".png") return load_compressed(file);
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    // On failure cairo returns a surface in an error state and not a null pointer, hence the
    // status check, and that surface still has to be destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        p.error = std::string("unreadable PNG: ") + cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return p;
    }
    // Draw into a known format, whatever the file held.
    p.w = cairo_image_surface_get_width(s);
    p.h = cairo_image_surface_get_height(s);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Pending drawing must be flushed before the pixel memory is read directly.
    cairo_surface_flush(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    p.rgba.resize(size_t(p.w) * size_t(p.h) * 4);
    for (int y = 0; y < p.h; ++y) {
        // Each pixel is one native 32-bit word with alpha in the top byte, then red, green and
        // blue, so it is read as a word and taken apart with shifts. Rows are stride bytes apart.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < p.w; ++x) {
            const uint32_t v = row[x];
            const float a = float(v >> 24) / 255.0f;
            float* o = &p.rgba[(size_t(y) * size_t(p.w) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                // The shift is 16, 8 and 0 for c = 0, 1 and 2, which gives red, green and blue.
                const float pre = float((v >> (16 - 8 * c)) & 255) / 255.0f;
                // Cairo stores colour multiplied by alpha, and this divides it out again: a stored
                // red of 64 at alpha 128 becomes 0.5. Rounding can push the quotient over 1, hence
                // the cap, and a fully transparent pixel, whose colour is lost, becomes black.
                o[c] = a > 0.0f ? std::min(1.0f, pre / a) : 0.0f;
            }
            o[3] = a;
        }
    }
    cairo_surface_destroy(argb);
    cairo_surface_destroy(s);
    return p;
}

// Greyscale of the picture laid over mid grey, averaged down to gw x gh cells.
std::vector<double> grey_cells(const Pixels& p, int gw, int gh) {
    std::vector<double> sum(size_t(gw) * size_t(gh), 0.0), count(sum.size(), 0.0);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const double a = p.alpha(x, y);
            const double lum = 0.299 * p.at(x, y, 0) + 0.587 * p.at(x, y, 1) + 0.114 * p.at(x, y, 2);
            // Integer scaling maps each pixel to one cell: with 1920 rows and 16 cells, rows 0 to
            // 119 fall in cell row 0 and row 1919 in cell row 15. The result never reaches gw or
            // gh.
            const size_t cell = size_t(y * gh / p.h) * size_t(gw) + size_t(x * gw / p.w);
            // Transparent parts count as 0.5, so a different outline shows up as a difference even
            // where the colours agree, and the colour stored under a clear pixel has no effect.
            sum[cell] += a * lum + (1.0 - a) * 0.5;
            count[cell] += 1.0;
        }
    // The lower bound of 1 avoids dividing by zero for a cell that received no pixel, as happens
    // when a picture is smaller than the grid. Such a cell stays 0.
    for (size_t i = 0; i < sum.size(); ++i) sum[i] /= std::max(1.0, count[i]);
    return sum;
}

// Mean absolute difference over 256 cells, from 0 for equal greys to 1 for black against white. If
// half of the cells differ by 0.12, the result is 0.06. Averaging into cells makes it respond to
// broad changes and not to fine texture.
double grey_difference(const Pixels& a, const Pixels& b) {
    const std::vector<double> ga = grey_cells(a, 16, 16), gb = grey_cells(b, 16, 16);
    double d = 0.0;
    for (size_t i = 0; i < ga.size(); ++i) d += std::fabs(ga[i] - gb[i]);
    return d / double(ga.size());
}

fs::path img(const std::string& rel) { return RES / "img" / rel; }

// ---------------------------------------------------------------------------------------------
// Presence and sizes

struct Expected {
    std::string path;   // under img/
    int w, h;
};

// Two tests read this list: the size check takes every entry, and the icon check picks those under
// UI/Ikon/. An icon added here is therefore covered by both.
std::vector<Expected> expected_pictures() {
    std::vector<Expected> e;
    for (int i = 1; i <= 3; ++i) e.push_back({"_OYUN/Kart/kapali" + std::to_string(i) + ".png", 240, 320});
    for (int i = 0; i <= 5; ++i) e.push_back({"_OYUN/Kart/cerceve" + std::to_string(i) + ".png", 240, 320});
    for (const char* l : {"E", "N", "H"}) e.push_back({std::string("_OYUN/ArkaPlan/") + l + ".png", 1080, 1920});
    e.push_back({"_OYUN/Gosterge/cerceve.png", 900, 90});
    e.push_back({"_OYUN/Gosterge/tube.png", 876, 66});
    for (int i = 0; i < 3; ++i) e.push_back({"_OYUN/Gosterge/bant" + std::to_string(i) + ".png", 868, 58});
    e.push_back({"_OYUN/Gosterge/arti5.png", 160, 90});
    e.push_back({"UI/yildiz_dolu.png", 160, 160});
    e.push_back({"UI/yildiz_bos.png", 160, 160});
    for (int i = 0; i <= 6; ++i) e.push_back({"_MENU/Tablo/cerceve" + std::to_string(i) + ".png", 300, 400});
    e.push_back({"_MENU/Tablo/rekor0.png", 260, 70});
    e.push_back({"_MENU/Tablo/rekor1.png", 260, 70});
    for (int i = 0; i < 3; ++i) e.push_back({"_MENU/Tablo/yildiz" + std::to_string(i) + ".png", 70, 70});
    e.push_back({"_MENU/Tablo/kilit.png", 120, 140});
    e.push_back({"_MENU/Tablo/isaret.png", 90, 90});
    for (int i = 1; i <= 5; ++i) {
        e.push_back({"_MENU/Nokta/acik" + std::to_string(i) + ".png", 48, 48});
        e.push_back({"_MENU/Nokta/kapali" + std::to_string(i) + ".png", 48, 48});
    }
    e.push_back({"UI/panel.png", 256, 256});
    // The empty suffix stands for the plain picture, so each pass adds one wide and one round
    // button of the same look.
    for (const char* s : {"", "_basili", "_pasif"}) {
        e.push_back({std::string("UI/buton") + s + ".png", 320, 120});
        e.push_back({std::string("UI/yuvarlak") + s + ".png", 140, 140});
    }
    for (const char* n : {"play", "sergi", "ayarlar", "cikis", "nasil", "pause", "devam", "tekrar", "sonraki", "menu",
                          "geri", "sol", "sag", "zoom05", "zoom10", "zoom15", "zoom20", "kapat", "sil", "ses", "muzik", "dil"})
        e.push_back({std::string("UI/Ikon/") + n + ".png", 96, 96});
    e.push_back({"UI/duvar.png", 1080, 1920});
    e.push_back({"UI/perde.png", 1080, 1920});
    e.push_back({"UI/intro.png", 1080, 1920});
    e.push_back({"UI/logo.png", 900, 300});
    e.push_back({"UI/ikon_uygulama.png", 256, 256});
    for (int i = 1; i <= 3; ++i) e.push_back({"UI/Nasil/" + std::to_string(i) + ".png", 800, 600});
    return e;
}

TEST(UiPictures, EveryPictureExistsAtItsSize) {
    for (const Expected& e : expected_pictures()) {
        const Pixels p = load(img(e.path));
        // A picture that can't be loaded ends the test, while the size checks below go on and
        // report every mismatch in one run.
        ASSERT_TRUE(p.error.empty()) << e.path << ": " << p.error;
        EXPECT_EQ(p.w, e.w) << e.path;
        EXPECT_EQ(p.h, e.h) << e.path;
    }
}

struct BackdropRow {
    std::string code;
    int w = 0, h = 0;
};

// A table that can't be opened simply yields no rows, and the test below turns that into a
// failure.
std::vector<BackdropRow> backdrop_rows() {
    std::vector<BackdropRow> rows;
    std::ifstream in(SOURCE / "assets" / "backdrops.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        BackdropRow r;
        // Fields may be separated by tabs or spaces, and further columns are ignored. A line that
        // doesn't start with a code and two integers adds no row.
        if (s >> r.code >> r.w >> r.h) rows.push_back(r);
    }
    return rows;
}

TEST(UiPictures, BoardBackdropsMatchTheSizeTableExactly) {
    const std::vector<BackdropRow> rows = backdrop_rows();
    ASSERT_FALSE(rows.empty()) << "no rows in assets/backdrops.tsv";
    // Each row of the table stands for three pictures, one per letter, all of the same size: the
    // file name is the letter followed by the row's code.
    for (const char* letter : {"E", "N", "H"})
        for (const BackdropRow& r : rows) {
            const std::string rel = std::string("_OYUN/TabloArkasi/") + letter + r.code + ".png";
            const Pixels p = load(img(rel));
            ASSERT_TRUE(p.error.empty()) << rel << ": " << p.error;
            EXPECT_EQ(p.w, r.w) << rel;
            EXPECT_EQ(p.h, r.h) << rel;
            // Opaque in the middle, where the cards lie.
            EXPECT_FLOAT_EQ(p.alpha(p.w / 2, p.h / 2), 1.0f) << rel;
        }
}

TEST(UiPictures, FullScreensAreOpaque) {
    for (const char* rel : {"UI/duvar.png", "UI/perde.png", "UI/intro.png", "_OYUN/ArkaPlan/E.png",
                            "_OYUN/ArkaPlan/N.png", "_OYUN/ArkaPlan/H.png"}) {
        const Pixels p = load(img(rel));
        ASSERT_TRUE(p.error.empty()) << rel << ": " << p.error;
        // Looks at every seventh pixel in both directions to keep the large pictures quick: a 1080
        // x 1920 screen takes 155 * 275 = 42625 samples. The lowest alpha must be 1, so a single
        // sampled pixel at 254 fails.
        float lowest = 1.0f;
        for (int y = 0; y < p.h; y += 7)
            for (int x = 0; x < p.w; x += 7) lowest = std::min(lowest, p.alpha(x, y));
        EXPECT_FLOAT_EQ(lowest, 1.0f) << rel << " has transparent pixels";
    }
}

// ---------------------------------------------------------------------------------------------
// Nine-slice pictures

struct Slice {
    std::string error;
    int l = 0, t = 0, r = 0, b = 0;
};

Slice read_slice(const fs::path& png) {
    Slice s;
    // The suffix is added to the full name, as in panel.png.slice, and uses the drawn name
    // whatever type of picture is stored.
    std::ifstream in(png.string() + ".slice");
    if (!in) {
        s.error = "no sidecar " + png.string() + ".slice";
        return s;
    }
    std::string extra;
    // The second test runs only after four integers were read. It skips white space, so a final
    // newline is fine, but a fifth value or a word is an error.
    if (!(in >> s.l >> s.t >> s.r >> s.b)) s.error = "sidecar does not hold four integers";
    else if (in >> extra) s.error = "trailing text in sidecar: " + extra;
    return s;
}

class NineSlice : public ::testing::TestWithParam<const char*> {};

TEST_P(NineSlice, SidecarParsesFitsAndEdgesStretchCleanly) {
    const fs::path png = img(GetParam());
    const Pixels p = load(png);
    ASSERT_TRUE(p.error.empty()) << p.error;
    const Slice s = read_slice(png);
    ASSERT_TRUE(s.error.empty()) << GetParam() << ": " << s.error;
    EXPECT_GT(s.l, 0);
    EXPECT_GT(s.t, 0);
    EXPECT_GT(s.r, 0);
    EXPECT_GT(s.b, 0);
    // Strictly less, so at least one column is left between the fixed borders to stretch. The next
    // check asks the same of the rows.
    EXPECT_LT(s.l + s.r, p.w) << "no stretchable column left";
    EXPECT_LT(s.t + s.b, p.h) << "no stretchable row left";

    // The stretched bands repeat one column (top and bottom edges) or one row (left and right
    // edges); any ornament there would smear when the picture is resized.
    double worst = 0.0;
    // Every pixel between the left and right borders is compared with the first stretchable column
    // of its own row. Colours are weighted by alpha, so differences hidden under transparency
    // don't count, while alpha itself is compared as it is. The limit of 0.16 is about 40 of 255
    // steps.
    for (int y = 0; y < p.h; ++y)
        for (int x = s.l; x < p.w - s.r; ++x)
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, double(std::fabs(p.at(x, y, c) * (c == 3 ? 1.0f : p.alpha(x, y)) -
                                                         p.at(s.l, y, c) * (c == 3 ? 1.0f : p.alpha(s.l, y)))));
    EXPECT_LT(worst, 0.16) << "detail along the stretched columns";
    double worst_row = 0.0;
    // Down the rows only alpha is compared, with row `t` as the reference. Shading from top to
    // bottom is therefore allowed, but the outline has to stay put, to within about 12 of 255
    // steps.
    for (int y = s.t; y < p.h - s.b; ++y)
        for (int x = 0; x < p.w; ++x)
            worst_row = std::max(worst_row, double(std::fabs(p.alpha(x, y) - p.alpha(x, s.t))));
    EXPECT_LT(worst_row, 0.05) << "outline changes along the stretched rows";
}

INSTANTIATE_TEST_SUITE_P(Sliced, NineSlice,
                         ::testing::Values("UI/panel.png", "UI/buton.png", "UI/buton_basili.png", "UI/buton_pasif.png",
                                           "_OYUN/Gosterge/cerceve.png"));

// ---------------------------------------------------------------------------------------------
// Frames leave their window clear

TEST(UiPictures, FramesHaveTransparentWindows) {
    std::vector<std::string> frames;
    for (int i = 0; i <= 5; ++i) frames.push_back("_OYUN/Kart/cerceve" + std::to_string(i) + ".png");
    for (int i = 0; i <= 6; ++i) frames.push_back("_MENU/Tablo/cerceve" + std::to_string(i) + ".png");
    frames.push_back("_OYUN/Gosterge/cerceve.png");
    for (const std::string& rel : frames) {
        const Pixels p = load(img(rel));
        ASSERT_TRUE(p.error.empty()) << rel << ": " << p.error;
        // The middle half of the picture is clear, and the edge is opaque frame.
        float most = 0.0f;
        // For a 240 x 320 frame this covers columns 60 to 179 and rows 80 to 239. Taking the
        // maximum means that one stray pixel is enough to fail.
        for (int y = p.h / 4; y < p.h * 3 / 4; ++y)
            for (int x = p.w / 4; x < p.w * 3 / 4; ++x) most = std::max(most, p.alpha(x, y));
        EXPECT_LT(most, 0.02f) << rel << " covers its window";
        // One sample, in the middle of the fourth row from the top, shows that the picture has a
        // frame and is not just empty.
        EXPECT_GT(p.alpha(p.w / 2, 3), 0.95f) << rel << " has no frame at the top edge";
    }
}

// ---------------------------------------------------------------------------------------------
// Told apart without colour

struct Variants {
    // Also becomes the test name, so it must be unique among the sets and use only letters, digits
    // and spaces.
    std::string what;
    std::vector<std::string> paths;
    // Smallest grey_difference() accepted between any two pictures of the set.
    double threshold;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Variants. Without it, failures would print the struct as raw bytes.
void PrintTo(const Variants& v, std::ostream* os) { *os << v.what; }

class GreyscaleDistinct : public ::testing::TestWithParam<Variants> {};

TEST_P(GreyscaleDistinct, EveryPairDiffersInGreyscale) {
    const Variants& v = GetParam();
    std::vector<Pixels> pics;
    for (const std::string& rel : v.paths) {
        // All pictures of the set are loaded before any comparison, because each one is needed
        // again for its later partners.
        pics.push_back(load(img(rel)));
        ASSERT_TRUE(pics.back().error.empty()) << rel << ": " << pics.back().error;
    }
    // Starting j after i visits each pair once and never compares a picture with itself: three
    // pictures give three comparisons.
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j)
            EXPECT_GT(grey_difference(pics[i], pics[j]), v.threshold) << v.paths[i] << " vs " << v.paths[j];
}

std::vector<Variants> variant_sets() {
    // The limits are set per kind of picture: the closed faces and gauge bands must differ by more
    // than 0.06, the other sets in this list by more than 0.04.
    std::vector<Variants> v = {
        {"closed faces", {"_OYUN/Kart/kapali1.png", "_OYUN/Kart/kapali2.png", "_OYUN/Kart/kapali3.png"}, 0.06},
        {"gauge bands", {"_OYUN/Gosterge/bant0.png", "_OYUN/Gosterge/bant1.png", "_OYUN/Gosterge/bant2.png"}, 0.06},
        {"difficulty stars", {"_MENU/Tablo/yildiz0.png", "_MENU/Tablo/yildiz1.png", "_MENU/Tablo/yildiz2.png"}, 0.04},
        {"result stars", {"UI/yildiz_dolu.png", "UI/yildiz_bos.png"}, 0.04},
        {"record headers", {"_MENU/Tablo/rekor0.png", "_MENU/Tablo/rekor1.png"}, 0.04},
        {"wide button looks", {"UI/buton.png", "UI/buton_basili.png", "UI/buton_pasif.png"}, 0.04},
        {"round button looks", {"UI/yuvarlak.png", "UI/yuvarlak_basili.png", "UI/yuvarlak_pasif.png"}, 0.04},
        {"play walls", {"_OYUN/ArkaPlan/E.png", "_OYUN/ArkaPlan/N.png", "_OYUN/ArkaPlan/H.png"}, 0.04},
    };
    // Each dot number forms a set of its own, so a dot is compared only with its counterpart of
    // the same number and not with the other dots.
    for (int i = 1; i <= 5; ++i)
        v.push_back({"page dot " + std::to_string(i),
                     {"_MENU/Nokta/acik" + std::to_string(i) + ".png", "_MENU/Nokta/kapali" + std::to_string(i) + ".png"},
                     0.025});
    return v;
}

INSTANTIATE_TEST_SUITE_P(States, GreyscaleDistinct, ::testing::ValuesIn(variant_sets()),
                         [](const ::testing::TestParamInfo<Variants>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "page dot 1" becomes "page_dot_1".
                             std::string n = info.param.what;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// ---------------------------------------------------------------------------------------------
// Icons are light glyphs on a clear ground

TEST(UiPictures, IconsAreLightGlyphsOnTransparency) {
    for (const Expected& e : expected_pictures()) {
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        if (e.path.rfind("UI/Ikon/", 0) != 0) continue;
        const Pixels p = load(img(e.path));
        ASSERT_TRUE(p.error.empty()) << e.path << ": " << p.error;
        double covered = 0.0, solid = 0.0, light = 0.0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                // The comparison adds 1 or 0. Half opacity is the cut here, so soft edges are
                // counted roughly by the area they cover.
                covered += p.alpha(x, y) > 0.5f;
                // Lightness is averaged over nearly opaque pixels only, so the soft edge of a
                // glyph has no say in it.
                if (p.alpha(x, y) > 0.95f) {
                    solid += 1.0;
                    light += 0.299 * p.at(x, y, 0) + 0.587 * p.at(x, y, 1) + 0.114 * p.at(x, y, 2);
                }
            }
        const double share = covered / double(p.w * p.h);
        // For a 96 x 96 icon of 9216 pixels, the two limits let a glyph cover from 461 to 6451 of
        // them.
        EXPECT_GT(share, 0.05) << e.path << " is nearly empty";
        EXPECT_LT(share, 0.7) << e.path << " is not a glyph on transparency";
        // The corner must be entirely clear, which catches an icon drawn on a filled square.
        EXPECT_FLOAT_EQ(p.alpha(0, 0), 0.0f) << e.path;
        // Fatal because the next line divides by this count.
        ASSERT_GT(solid, 0.0) << e.path;
        EXPECT_GT(light / solid, 0.75) << e.path << " glyph is not light";
    }
}

}  // namespace
