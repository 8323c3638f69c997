// marvessa_paintgen: renders every painting of the five boxes, the exhibition pictures, the
// manifest and the contact sheets. Usage: marvessa_paintgen --res DIR --titles FILE [--contact DIR]
// [--threads N] [--only NAME] [--stamp FILE] [--faces FILE] [--no-manifest | --manifest-only]
//   --titles FILE     the titles table (name, then a title per language); the manifest needs it
//   --faces FILE      also write a sheet of the portraits' faces, cut from the full-size paintings
//                     (with --only portre it paints the portraits alone)
//   --no-manifest     paint without writing the manifest (the titles table is then not read)
//   --manifest-only   check the titles table and write the manifest; paint nothing
#include "catalog.h"
#include "frames.h"
#include "image.h"
#include "painter.h"
#include "scene.h"
#include "tools/common/encode.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

namespace fs = std::filesystem;
using namespace gen;

namespace {

constexpr int CARD_W = 300, CARD_H = 400;
constexpr int FULL_W = 1050, FULL_H = 1400;
constexpr int THUMB_W = 150, THUMB_H = 200;
constexpr int FACE_W = 192, FACE_H = 240;   // a face on the sheet of faces
constexpr int PNG_LEVEL = 2;
// Cards and full-size paintings are opaque: JPEG. The framed and closed gallery frames have
// transparent rounded corners: WebP with a lossless alpha plane.
constexpr int CARD_QUALITY = 90;
constexpr int FULL_QUALITY = 88;
constexpr float FRAME_QUALITY = 90.0f;
constexpr unsigned MAX_THREADS = 8;
constexpr double PALETTE_PULL = 0.15;   // strokes lean this far towards the nearest pigment

struct Options {
    fs::path res;
    fs::path contact;
    fs::path stamp;
    fs::path titles;
    fs::path faces;
    std::string only;
    unsigned threads = 0;
    bool noManifest = false;
    bool manifestOnly = false;
};

constexpr const char* USAGE = "usage: marvessa_paintgen --res DIR --titles FILE [--contact DIR] [--threads N] "
                              "[--only NAME] [--stamp FILE] [--faces FILE] [--no-manifest | --manifest-only]\n";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--res" && more) o.res = argv[++i];
        else if (a == "--contact" && more) o.contact = argv[++i];
        else if (a == "--stamp" && more) o.stamp = argv[++i];
        else if (a == "--only" && more) o.only = argv[++i];
        else if (a == "--titles" && more) o.titles = argv[++i];
        else if (a == "--faces" && more) o.faces = argv[++i];
        else if (a == "--no-manifest") o.noManifest = true;
        else if (a == "--manifest-only") o.manifestOnly = true;
        else if (a == "--threads" && more) o.threads = unsigned(std::max(1, std::atoi(argv[++i])));
        else {
            std::fprintf(stderr, "marvessa_paintgen: unknown argument '%s'\n", a.c_str());
            return false;
        }
    }
    if (o.res.empty() || (o.noManifest && o.manifestOnly) || (o.manifestOnly && !o.only.empty())) {
        std::fputs(USAGE, stderr);
        return false;
    }
    // A whole run writes the manifest, which carries the titles.
    if ((o.manifestOnly || (o.only.empty() && !o.noManifest)) && o.titles.empty()) {
        std::fprintf(stderr, "marvessa_paintgen: the manifest needs the titles table: --titles FILE (or --no-manifest)\n");
        return false;
    }
    return true;
}

// Runs job(i) for i in [0, n) on `threads` workers; the first failure is reported after all finish.
template <class F>
bool run_pool(size_t n, unsigned threads, F job) {
    std::atomic<size_t> next{0};
    std::mutex errMutex;
    std::string firstError;
    auto worker = [&] {
        for (size_t i = next++; i < n; i = next++) {
            try {
                job(i);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(errMutex);
                if (firstError.empty()) firstError = e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (!firstError.empty()) std::fprintf(stderr, "marvessa_paintgen: %s\n", firstError.c_str());
    return firstError.empty();
}

// The underpainting at full size, then Marvessa's brush over it.
Image render(const Painting& p) {
    Image under(FULL_W, FULL_H);
    cairo_t* cr = under.context();
    cairo_scale(cr, FULL_W / UNIT_W, FULL_H / UNIT_H);
    cairo_set_source_rgb(cr, 0.5, 0.4, 0.3);
    cairo_paint(cr);
    Rng rng(hash_str(p.name) ^ 0x4d617276657373ull);
    p.draw(cr, rng);
    cairo_destroy(cr);
    PaintStyle style;
    style.scale = FULL_W / UNIT_W;
    style.flowAngle = rng.range(-0.9, 0.9);
    style.palette = pig::ALL;
    style.palettePull = PALETTE_PULL;
    return paint(under, hash_str(p.name), style);
}

// The rectangle `f` (in composition units) of a full-size painting, at FACE_W x FACE_H.
Image face_crop(const Image& full, const Focus& f) {
    Image out(FACE_W, FACE_H);
    cairo_t* cr = out.context();
    const double k = FULL_W / UNIT_W, s = FACE_H / (f.h * k);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.14);
    cairo_paint(cr);
    cairo_scale(cr, s, s);
    full.flush();
    cairo_set_source_surface(cr, full.surface(), -f.x * k, -f.y * k);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    out.flush();
    return out;
}

enc::Pixels pixels(const Image& img) {
    img.flush();
    return {cairo_image_surface_get_data(img.surface()), img.width(), img.height(), img.stride()};
}

void check(bool ok, const std::string& error) {
    if (!ok) throw std::runtime_error(error);
}

void write_jpeg(const Image& img, const fs::path& file, int quality) {
    std::string error;
    check(enc::write_jpeg(pixels(img), file, quality, &error), error);
}

void write_webp(const Image& img, const fs::path& file, float quality) {
    std::string error;
    check(enc::write_webp(pixels(img), file, quality, &error), error);
}

// name, folder, index and English title, then the title in each language ("title_<code>", in the
// order of TITLE_LANGUAGES). Written beside and then moved over the old file, so that a reader never
// finds half a manifest.
void write_manifest(const std::vector<Painting>& all, const fs::path& file) {
    const fs::path part = fs::path(file).concat(".part");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(part, std::ios::binary);
        out << "name\tfolder\tindex\ttitle";
        for (const char* code : TITLE_LANGUAGES) out << "\ttitle_" << code;
        out << '\n';
        for (const Painting& p : all) {
            out << p.name << '\t' << box_info(p.box).folder << '\t' << p.number << '\t' << p.title;
            for (const std::string& t : p.titles) out << '\t' << t;
            out << '\n';
        }
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + part.string());
    }
    fs::rename(part, file, ec);
    if (ec) throw std::runtime_error("cannot replace " + file.string() + ": " + ec.message());
}

}  // namespace

// The cores this process may run on (a CPU set or a container can allow fewer than the machine has).
unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<unsigned>(n);
    }
    return std::thread::hardware_concurrency();
}

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<Painting> all;
    try {
        all = catalogue();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marvessa_paintgen: %s\n", e.what());
        return 1;
    }
    if (opt.only.empty()) {
        const std::string err = check_catalogue(all);
        if (!err.empty()) {
            std::fprintf(stderr, "marvessa_paintgen: %s\n", err.c_str());
            return 1;
        }
    }
    // The titles are checked before anything is painted: a table that misses one fails at once.
    const bool manifest = opt.manifestOnly || (opt.only.empty() && !opt.noManifest);
    if (manifest) {
        const std::string err = read_titles(opt.titles, all);
        if (!err.empty()) {
            std::fprintf(stderr, "marvessa_paintgen: %s\n", err.c_str());
            return 1;
        }
    }
    if (opt.manifestOnly) {
        try {
            write_manifest(all, opt.res / "paintings.tsv");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "marvessa_paintgen: %s\n", e.what());
            return 1;
        }
        std::printf("marvessa_paintgen: manifest of %zu paintings in %zu languages\n", all.size(), TITLE_LANGUAGES.size());
        return 0;
    }
    if (!opt.only.empty()) {
        std::erase_if(all, [&](const Painting& p) { return p.name.find(opt.only) != 0; });
        if (all.empty()) {
            std::fprintf(stderr, "marvessa_paintgen: no painting named %s*\n", opt.only.c_str());
            return 2;
        }
    }
    unsigned threads = opt.threads ? opt.threads : std::max(1u, std::min(MAX_THREADS, UsableCores()));
    const fs::path img = opt.res / "img";

    // Which exhibition slots show which box picture.
    std::map<std::string, std::vector<int>> slotsOf;   // painting name -> slots (1-based)
    for (const BoxInfo& b : boxes())
        for (size_t s = 0; s < b.slots.size(); ++s) {
            char name[32] = {};
            std::snprintf(name, sizeof name, "%s%02d", b.prefix, b.slots[s]);
            slotsOf[name].push_back(int(s + 1));
        }

    std::vector<Image> thumbs(all.size()), faces(opt.faces.empty() ? 0 : all.size());
    const size_t closedJobs = opt.only.empty() ? CLOSED_FRAMES : 0;
    const bool ok = run_pool(all.size() + closedJobs, threads, [&](size_t i) {
        if (i >= all.size()) {   // the closed frames of the gallery
            const int v = int(i - all.size());
            write_webp(closed_frame(v), img / "_SERGI" / "Kapali" / (std::to_string(v) + ".webp"), FRAME_QUALITY);
            return;
        }
        const Painting& p = all[i];
        const char* folder = box_info(p.box).folder;
        const Image full = render(p);
        const Image card = resample(full, CARD_W, CARD_H);
        write_jpeg(card, img / "Resimler" / folder / (p.name + ".jpg"), CARD_QUALITY);
        // Only an exhibition painting is ever shown full size (in the viewer and the painting-found
        // dialog): one file, which each of its gallery slots links to.
        const fs::path big = img / "ResimlerBuyuk" / folder / (p.name + ".jpg");
        auto it = slotsOf.find(p.name);
        if (it == slotsOf.end()) {
            enc::remove_other_formats(big);
            std::error_code ec;
            fs::remove(big, ec);
        } else {
            write_jpeg(full, big, FULL_QUALITY);
            const std::string target = std::string("img/ResimlerBuyuk/") + folder + "/" + p.name;
            const Image framed = framed_painting(card, hash_str(p.name));   // the card is the opening's size
            for (int s : it->second) {
                std::string error;
                const fs::path show = img / "_SERGI" / "Gosteri" / folder / (std::to_string(s) + ".link");
                check(enc::write_link(show, target, &error), error);
                write_webp(framed, img / "_SERGI" / "Cerceve" / folder / (std::to_string(s) + ".webp"), FRAME_QUALITY);
            }
        }
        thumbs[i] = resample(card, THUMB_W, THUMB_H);
        if (!faces.empty() && p.face.w > 0) faces[i] = face_crop(full, p.face);
    });
    if (!ok) return 1;

    try {
        if (manifest) write_manifest(all, opt.res / "paintings.tsv");
        if (!opt.contact.empty()) {
            for (const BoxInfo& b : boxes()) {
                std::vector<const Image*> pics;
                std::vector<std::string> labels;
                for (size_t i = 0; i < all.size(); ++i)
                    if (all[i].box == b.box) {
                        pics.push_back(&thumbs[i]);
                        labels.push_back(all[i].name + "  " + all[i].title);
                    }
                if (!pics.empty()) write_png(contact_sheet(pics, labels, b.folder), opt.contact / (std::string(b.folder) + ".png"), false, PNG_LEVEL);
            }
        }
        if (!opt.faces.empty()) {
            std::vector<const Image*> pics;
            std::vector<std::string> labels;
            for (size_t i = 0; i < all.size(); ++i)
                if (faces[i].surface()) {
                    pics.push_back(&faces[i]);
                    labels.push_back(all[i].name + "  " + all[i].title);
                }
            if (pics.empty()) throw std::runtime_error("no portrait painted for the sheet of faces");
            write_png(contact_sheet(pics, labels, "Portrait faces"), opt.faces, false, PNG_LEVEL);
        }
        if (!opt.stamp.empty()) {
            std::ofstream(opt.stamp) << all.size() << " paintings\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marvessa_paintgen: %s\n", e.what());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("marvessa_paintgen: %zu paintings on %u threads in %.1f s\n", all.size(), threads, secs);
    return 0;
}
