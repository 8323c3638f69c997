// marvessa_uiart: draws every interface picture of the game (cards, boards, gauge, level-select
// tiles, panels, buttons, icons, screens) into the resource root, plus contact sheets to review.
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/common/encode.h"
#include "tools/uiart/pictures.h"
#include "tools/uiart/theme.h"

namespace {

namespace fs = std::filesystem;

// An empty path means the switch was not given. Both icon switches fill the same size and file
// fields, so the last one on the command line wins, and a size above 0 selects the icon mode.
struct Options {
    fs::path out;
    fs::path backdrops;
    fs::path contact;       // empty: no contact sheets
    std::string only;       // draw only pictures whose path contains this
    int icon_size = 0;      // --icon SIZE FILE: draw only the application icon at that size
    bool maskable = false;  // --maskable-icon SIZE FILE: the full-bleed one phones crop
    fs::path icon_file;
};

// The file format of each picture. The lists draw every picture under a ".png" name; the
// full-screen opaque pictures are stored as JPEG (a fraction of the bytes, a faster decode), the
// large pictures with rounded transparent corners as WebP with a lossless alpha plane; the rest,
// small and with soft transparent edges, stay PNG.
enum class Format { Png, Jpeg, Webp };
struct FormatRule {
    // Compared with the ".png" name from the lists. An entry ending in a dot, such as
    // "img/UI/duvar.", matches that one base name and not longer names that merely begin with it.
    const char* prefix;
    Format format;
    // Read for JPEG rules; the WebP quality is WEBP_QUALITY.
    int jpegQuality = 90;
};
// The intro's splash is the one picture a browser downloads before the game's first frame: a
// dark, soft wall that loses nothing a player sees at 80, for about a third fewer bytes.
constexpr FormatRule FORMATS[] = {
    {"img/_OYUN/ArkaPlan/", Format::Jpeg}, {"img/UI/duvar.", Format::Jpeg}, {"img/UI/perde.", Format::Jpeg},
    {"img/UI/intro.", Format::Jpeg, 80},   {"img/_OYUN/TabloArkasi/", Format::Webp}, {"img/UI/Nasil/", Format::Webp},
};
constexpr float WEBP_QUALITY = 90.0f;

// The first matching prefix wins, so a narrower prefix must stand before a wider one. Null means
// no rule, which write_picture takes as PNG. The pointer refers to the static table and stays
// valid.
const FormatRule* rule_of(const std::string& path) {
    for (const FormatRule& r : FORMATS)
        if (path.compare(0, std::strlen(r.prefix), r.prefix) == 0) return &r;
    return nullptr;
}

// Writes the picture in its format; returns the file written (empty on failure).
fs::path write_picture(const ui::Image& img, fs::path file, const FormatRule* rule) {
    const Format format = rule ? rule->format : Format::Png;
    // The pixels are read directly below, so pending cairo drawing has to be finished first.
    img.flush();
    const enc::Pixels px{cairo_image_surface_get_data(img.surface()), img.width(), img.height(),
                         cairo_image_surface_get_stride(img.surface())};
    std::string error;
    bool ok = true;
    switch (format) {
    case Format::Png:
        ok = ui::write_png(img, file);
        // Reached after a successful write, so a failed PNG leaves the files in other formats
        // alone.
        if (ok) enc::remove_other_formats(file);
        break;
    case Format::Jpeg:
        file.replace_extension(".jpg");
        // JPEG has no alpha channel. Stopping here turns a picture that should have been opaque
        // into a reported error instead of a file with its transparency lost.
        if (!enc::opaque(px)) {
            error = file.string() + " is meant to be opaque but has transparent pixels";
            ok = false;
        } else {
            ok = enc::write_jpeg(px, file, rule->jpegQuality, &error);
        }
        break;
    case Format::Webp:
        file.replace_extension(".webp");
        ok = enc::write_webp(px, file, WEBP_QUALITY, &error);
        break;
    }
    // A failed PNG leaves the error text empty, as write_png is given no string to fill, so
    // nothing is printed here for it.
    if (!ok && !error.empty()) std::fprintf(stderr, "uiart: %s\n", error.c_str());
    // The file was taken by value and may have a new extension by now; callers need this returned
    // path, not the one they passed.
    return ok ? file : fs::path();
}

int usage() {
    std::fprintf(stderr,
                 "usage: marvessa_uiart --out RESOURCE_ROOT --backdrops backdrops.tsv [--contact DIR] "
                 "[--only TEXT]\n"
                 "       marvessa_uiart --icon SIZE FILE.png   (the application icon, 16..1024 px)\n"
                 "       marvessa_uiart --maskable-icon SIZE FILE.png   (full-bleed, for shapes a phone cuts)\n");
    // Exit status 2 marks a bad command line; 1 is used for work that failed.
    return 2;
}

// Reads "code width height" rows; comment lines start with '#'. Bad rows are logged and skipped.
bool read_backdrops(const fs::path& file, std::vector<ui::BackdropSize>& out) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "uiart: cannot read backdrop sizes from %s\n", file.string().c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Files with CRLF line ends leave a carriage return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream row(line);
        ui::BackdropSize s;
        std::string extra;
        // A row needs exactly three fields and sizes from 1 to 4096: "a 600 800" passes, while "a
        // 600", "a 600 800 x" and "a 0 800" are skipped.
        if (!(row >> s.code >> s.width >> s.height) || (row >> extra) || s.width <= 0 || s.height <= 0 ||
            s.width > 4096 || s.height > 4096) {
            // The number counts blank and comment lines too, so it matches what an editor shows.
            std::fprintf(stderr, "uiart: %s:%d: expected 'code width height', skipped: %s\n",
                         file.string().c_str(), number, line.c_str());
            continue;
        }
        out.push_back(s);
    }
    // Single bad rows are tolerated, but a file that yields no size at all is a failure.
    if (out.empty()) {
        std::fprintf(stderr, "uiart: no backdrop sizes in %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// ---- contact sheets

struct Thumb {
    std::string label;
    std::string group;
    // The scaled-down copy, so the full-size picture can be released as soon as its worker moves
    // on.
    ui::Image img;
};

struct SheetLayout {
    std::string file;
    // Sections appear on the sheet in this order; a group has to be listed in some layout to be
    // shown.
    std::vector<std::string> groups;
    int width = 2400;
    int max_thumb_w = 260;
    int max_thumb_h = 340;
};

// Both workers call this. Initialising a function-local static is thread-safe, and the list is
// constant afterwards.
const std::vector<SheetLayout>& sheets() {
    static const std::vector<SheetLayout> S = {
        {"ui.png", {"cards", "gauge", "stars", "tiles", "dots", "widgets", "icons", "howto", "logo"}, 2400, 330, 340},
        {"ui_screens.png", {"screens"}, 2400, 380, 680},
        {"ui_boards.png", {"boards"}, 2400, 230, 300},
    };
    return S;
}

ui::Image thumbnail(const ui::Image& img, int max_w, int max_h) {
    // The 1.0 keeps small pictures from being enlarged. A 1080 x 1920 screen in a 380 x 680 box
    // gets k = 0.352 from its width and becomes 380 x 676.
    const double k = std::min({1.0, double(max_w) / img.width(), double(max_h) / img.height()});
    const int w = std::max(1, int(img.width() * k + 0.5)), h = std::max(1, int(img.height() * k + 0.5));
    return ui::resample(img, w, h);
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares of 12 pixels start at the picture's corner; the clip trims those that run past the
    // right and bottom edges.
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            ui::src(cr, (i + j) % 2 ? ui::rgb(0xCFCBC4) : ui::rgb(0xF4F1EC));
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Labels name the file without its folders.
std::string short_label(const std::string& path) { return fs::path(path).filename().string(); }

int label_width(const std::string& label) {
    // Text can be measured only through a context, and the sheet does not exist yet because its
    // height depends on these widths. The font must match the one write_sheet uses for labels.
    ui::Image scratch(1, 1);
    ui::Cr cr(scratch);
    ui::set_font(cr, {"Lato", false, false}, 13);
    cairo_text_extents_t e{};
    cairo_text_extents(cr, label.c_str(), &e);
    return int(std::ceil(e.x_advance));
}

bool write_sheet(const SheetLayout& layout, const std::vector<Thumb>& thumbs, const fs::path& dir) {
    // First pass measures, second draws.
    const int pad = 14, label_h = 20, head_h = 34;
    struct Placed {
        // Points into the caller's thumbs, which must stay unchanged until the sheet is drawn.
        const Thumb* t = nullptr;
        int x = 0, y = 0;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, int>> heads;
    int y = pad;
    for (const std::string& g : layout.groups) {
        std::vector<const Thumb*> items;
        for (const Thumb& t : thumbs)
            if (t.group == g) items.push_back(&t);
        if (items.empty()) continue;
        heads.emplace_back(g, y);
        y += head_h;
        int x = pad, row_h = 0;
        for (const Thumb* t : items) {
            const int cw = std::max(t->img.width(), label_width(t->label)) + pad;
            const int ch = t->img.height() + label_h + pad;
            // With 330-pixel thumbs a cell is 344 wide, so six fit on a 2400 sheet: the seventh
            // would start at 2078 and end at 2422, and wraps.
            if (x + cw > layout.width && x > pad) {
                x = pad;
                y += row_h;
                row_h = 0;
            }
            placed.push_back({t, x, y});
            x += cw;
            row_h = std::max(row_h, ch);
        }
        y += row_h + pad;
    }
    // With --only a sheet may have nothing to show; it is then not written, and that counts as
    // success.
    if (placed.empty()) return true;
    ui::Image sheet(layout.width, y + pad);
    ui::Cr cr(sheet);
    ui::src(cr, ui::rgb(0xE9E4DA));
    cairo_paint(cr);
    for (const auto& [g, hy] : heads) {
        ui::src(cr, ui::INK);
        ui::set_font(cr, {"Lato", true, false}, 22);
        cairo_move_to(cr, pad, hy + 24);
        cairo_show_text(cr, g.c_str());
    }
    for (const Placed& p : placed) {
        const int w = p.t->img.width(), h = p.t->img.height();
        if (p.t->group == "icons") {
            ui::src(cr, ui::BURGUNDY);
            cairo_rectangle(cr, p.x, p.y, w, h);
            cairo_fill(cr);
        } else {
            checker(cr, p.x, p.y, w, h);
        }
        cairo_set_source_surface(cr, p.t->img.surface(), p.x, p.y);
        cairo_paint(cr);
        ui::src(cr, ui::INK);
        ui::set_font(cr, {"Lato", false, false}, 13);
        cairo_move_to(cr, p.x, p.y + h + 15);
        cairo_show_text(cr, p.t->label.c_str());
    }
    return ui::write_png(sheet, dir / layout.file);
}

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        // A switch given last without its value fails this test and falls through to the usage
        // text.
        const bool has = i + 1 < argc;
        if (std::strcmp(argv[i], "--out") == 0 && has) opt.out = argv[++i];
        else if (std::strcmp(argv[i], "--backdrops") == 0 && has) opt.backdrops = argv[++i];
        else if (std::strcmp(argv[i], "--contact") == 0 && has) opt.contact = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && has) opt.only = argv[++i];
        else if ((std::strcmp(argv[i], "--icon") == 0 || std::strcmp(argv[i], "--maskable-icon") == 0) && i + 2 < argc) {
            // Must be read before the index moves on to the size and file arguments.
            opt.maskable = std::strcmp(argv[i], "--maskable-icon") == 0;
            opt.icon_size = std::atoi(argv[++i]);
            opt.icon_file = argv[++i];
            // atoi gives 0 for text that is not a number, so the lower bound rejects that as well.
            if (opt.icon_size < 16 || opt.icon_size > 1024) return usage();
        } else return usage();
    }
    if (opt.icon_size > 0) {
        const ui::Image icon = opt.maskable ? ui::maskable_icon(opt.icon_size) : ui::application_icon(opt.icon_size);
        return ui::write_png(icon, opt.icon_file) ? 0 : 1;
    }
    if (opt.out.empty() || opt.backdrops.empty()) return usage();
    const auto t0 = std::chrono::steady_clock::now();

    std::vector<ui::BackdropSize> sizes;
    if (!read_backdrops(opt.backdrops, sizes)) return 1;

    std::vector<ui::Picture> pics;
    // These calls fill the list with draw functions, so filtering by --only below saves the
    // drawing itself. The filter sees the ".png" names, even for pictures stored as JPEG or WebP.
    ui::add_card_pictures(pics);
    ui::add_board_pictures(pics, sizes);
    ui::add_gauge_pictures(pics);
    ui::add_menu_pictures(pics);
    ui::add_widget_pictures(pics);
    ui::add_icon_pictures(pics);
    ui::add_screen_pictures(pics);
    if (!opt.only.empty())
        std::erase_if(pics, [&](const ui::Picture& p) { return p.path.find(opt.only) == std::string::npos; });

    // Pictures are independent: two workers take them in turn.
    std::vector<Thumb> thumbs(pics.size());
    // The atomic increment hands each index to one worker. The list is not changed while they run,
    // and each writes to its own slot of thumbs, so no lock is needed.
    std::atomic<size_t> next{0};
    // Workers only ever set this to false, so one failure is remembered while the remaining
    // pictures are still drawn.
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (size_t i = next++; i < pics.size(); i = next++) {
            const ui::Picture& p = pics[i];
            const ui::Image img = p.draw();
            const fs::path file = write_picture(img, opt.out / p.path, rule_of(p.path));
            // Slice insets go with the file actually written, hence the returned path; a failed
            // picture gets none.
            if (file.empty()) ok = false;
            else if (p.sliced && !ui::write_slice(file, p.slice[0], p.slice[1], p.slice[2], p.slice[3])) ok = false;
            if (!opt.contact.empty()) {
                // The first layout supplies the thumbnail limits when no layout lists the group.
                const SheetLayout* layout = &sheets()[0];
                for (const SheetLayout& s : sheets())
                    for (const std::string& g : s.groups)
                        if (g == p.group) layout = &s;
                thumbs[i] = {short_label(p.path), p.group, thumbnail(img, layout->max_thumb_w, layout->max_thumb_h)};
            }
        }
    };
    // The main thread is the second worker. The join must come before the sheets, which read the
    // thumbnails both have stored.
    std::thread helper(work);
    work();
    helper.join();
    const double drawn = since(t0);

    if (!opt.contact.empty()) {
        std::error_code ec;
        fs::create_directories(opt.contact, ec);
        for (const SheetLayout& s : sheets())
            if (!write_sheet(s, thumbs, opt.contact)) ok = false;
    }
    std::printf("uiart: %zu pictures in %.2f s (contact sheets %.2f s)\n", pics.size(), drawn, since(t0) - drawn);
    return ok ? 0 : 1;
}
