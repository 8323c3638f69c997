// Picture decoding: JPEG and WebP through their own libraries, straight into the 32-bit format the
// renderer uploads as it is, at the least size that still covers the drawn size; other formats
// (PNG) through SDL_image. The opaque test and the area filter finish what the decoders leave.
#include "engine/sdl/picture_decode.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "engine/sdl/shrink.h"
#include "engine/sdl/threads_here.h"
#include "engine/system.h"

namespace {

// Pictures this much larger than they are drawn are decoded smaller.
constexpr float SHRINK_ABOVE = 1.25f;
// The largest decoded side: a bigger file is refused rather than allocated (65500 x 65500 x 4 bytes
// would be 16 GB).
constexpr int MAX_SIDE = 16384;
// Files larger than this are not read into memory.
constexpr long MAX_FILE_BYTES = 256L * 1024 * 1024;

// True when every pixel is fully opaque (formats without alpha, or an alpha channel all 255).
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (surface->format->palette != nullptr) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) || f->Amask == 0) return true;
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) return false;
        }
    }
    return true;
}

// A 32-bit surface whose pixels are left as they are: the decoder writes every one of them, so the
// clearing SDL does for its own surfaces (8 MB for a full-screen picture) would be wasted. Opaque
// pictures are XRGB8888 (SDL_PIXELFORMAT_RGB888, the top byte written as 255): the same bytes as
// ARGB8888, but the software renderer fades them with its per-surface alpha blitter, several times
// faster than blending per pixel, and GL draws them with alpha 1.
SDL_Surface* UnclearedSurface(int w, int h, bool opaque) {
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) return nullptr;
    const int pitch = w * 4;
    void* pixels = SDL_malloc(static_cast<size_t>(pitch) * static_cast<size_t>(h));
    if (pixels == nullptr) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
    if (surface == nullptr) {
        SDL_free(pixels);
        return nullptr;
    }
    // Without SDL_PREALLOC the surface owns its pixels: SDL_FreeSurface gives them back with SDL_free.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return surface;
}

// The size a file of w x h is brought to for a need of needW x needH: the least size that covers
// the need with the file's aspect kept, or the file's own when it is not larger by the margin.
struct Size {
    int w = 0;
    int h = 0;
};

bool LargerThanNeeded(int w, int h, int needW, int needH) {
    return needW > 0 && needH > 0 && w > needW * SHRINK_ABOVE && h > needH * SHRINK_ABOVE;
}

Size CoveringSize(int w, int h, int needW, int needH) {
    const float k = std::max(static_cast<float>(needW) / w, static_cast<float>(needH) / h);
    return {std::max(1, static_cast<int>(std::ceil(w * k))), std::max(1, static_cast<int>(std::ceil(h * k)))};
}

// Shrinks a decoded surface to the size covering the need (reckoned from the file's own size, so
// that a decoder's scaled output ends where the full decode would) when it is larger than needed by
// the margin.
SDL_Surface* FitToNeed(SDL_Surface* surface, int fileW, int fileH, int needW, int needH) {
    if (!LargerThanNeeded(surface->w, surface->h, needW, needH)) return surface;
    const Size target = CoveringSize(fileW, fileH, needW, needH);
    if (SDL_Surface* small = ShrinkArea(surface, target.w, target.h)) {
        SDL_FreeSurface(surface);
        return small;
    }
    return surface;
}

bool ReadFile(const std::string& file, std::vector<unsigned char>& bytes, std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) {
        error = "Couldn't open " + file;
        return false;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size < 0 || size > MAX_FILE_BYTES || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        error = size > MAX_FILE_BYTES ? "the file is larger than 256 MB" : "cannot read the file";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    const size_t got = size > 0 ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
    std::fclose(f);
    if (got != bytes.size()) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

bool IsJpeg(const std::vector<unsigned char>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

bool IsWebp(const std::vector<unsigned char>& b) {
    return b.size() >= 12 && std::equal(b.begin(), b.begin() + 4, "RIFF") && std::equal(b.begin() + 8, b.begin() + 12, "WEBP");
}

// ---------------------------------------------------------------- JPEG

// The decoder's error handling, one per call: a fatal error or a warning (damaged data, a file cut
// short) jumps back to the decode with the library's own message.
struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegFail(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void JpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0) JpegFail(cinfo);  // a warning: the picture would come out wrong
}

// Everything the decode touches lives here, outside the frame of setjmp, so that nothing is left in a
// register the jump would lose.
struct JpegJob {
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    SDL_Surface* surface = nullptr;
    int fileWidth = 0;
    int fileHeight = 0;
    std::thread prefault;  // maps the lower half of a large picture's pixels while the upper half decodes
    JDIMENSION prefaultFrom = 0;
    ~JpegJob() { FinishPrefault(); }
    void FinishPrefault() {
        if (prefault.joinable()) prefault.join();
    }
};

// Pictures from this many bytes on have the lower half of their pixels written (and so mapped) on a
// thread of its own while the upper half decodes: mapping fresh memory page by page costs about as
// much as decoding into it on some machines (a full-screen picture: 8 MB, some milliseconds).
constexpr size_t PREFAULT_FROM_BYTES = 2u << 20;

void StartPrefault(JpegJob& job) {
    const size_t bytes = static_cast<size_t>(job.surface->pitch) * static_cast<size_t>(job.surface->h);
    if (bytes < PREFAULT_FROM_BYTES || !BackendCanStartThreads()) return;
    job.prefaultFrom = job.cinfo.output_height / 2;
    unsigned char* from = static_cast<unsigned char*>(job.surface->pixels) + static_cast<size_t>(job.prefaultFrom) * job.surface->pitch;
    const size_t count = static_cast<size_t>(job.cinfo.output_height - job.prefaultFrom) * job.surface->pitch;
    try {
        job.prefault = std::thread([from, count] { std::memset(from, 0, count); });
    } catch (const std::system_error&) {
        job.prefaultFrom = 0;  // decoded without it
    }
}

// The least DCT scale (n/8) whose output still covers the need; the full size when fullSize or no need.
void ChooseJpegScale(jpeg_decompress_struct& cinfo, int needW, int needH, bool fullSize) {
    cinfo.scale_num = 8;
    cinfo.scale_denom = 8;
    const int w = static_cast<int>(cinfo.image_width);
    const int h = static_cast<int>(cinfo.image_height);
    if (fullSize || !LargerThanNeeded(w, h, needW, needH)) return;
    const Size target = CoveringSize(w, h, needW, needH);
    for (unsigned n = 1; n < 8; ++n) {
        cinfo.scale_num = n;
        jpeg_calc_output_dimensions(&cinfo);
        if (static_cast<int>(cinfo.output_width) >= target.w && static_cast<int>(cinfo.output_height) >= target.h) return;
    }
    cinfo.scale_num = 8;
}

// Decodes into job.surface (XRGB8888, the top byte 255); false with job.errors.message on failure.
bool RunJpeg(const unsigned char* data, size_t size, int needW, int needH, bool fullSize, JpegJob& job) {
    job.cinfo.err = jpeg_std_error(&job.errors.base);
    job.errors.base.error_exit = JpegFail;
    job.errors.base.emit_message = JpegMessage;
    job.errors.message[0] = '\0';
    if (setjmp(job.errors.jump) != 0) {
        job.FinishPrefault();
        jpeg_destroy_decompress(&job.cinfo);
        if (job.surface != nullptr) SDL_FreeSurface(job.surface);
        job.surface = nullptr;
        return false;
    }
    jpeg_create_decompress(&job.cinfo);
    jpeg_mem_src(&job.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&job.cinfo, TRUE);
    job.fileWidth = static_cast<int>(job.cinfo.image_width);
    job.fileHeight = static_cast<int>(job.cinfo.image_height);
    // The bytes of a 32-bit pixel with the alpha (here 255) on top, as they lie in memory.
    job.cinfo.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    ChooseJpegScale(job.cinfo, needW, needH, fullSize);
    jpeg_start_decompress(&job.cinfo);
    job.surface = UnclearedSurface(static_cast<int>(job.cinfo.output_width), static_cast<int>(job.cinfo.output_height), true);
    if (job.surface == nullptr) {
        std::snprintf(job.errors.message, sizeof job.errors.message, "no memory for a %ux%u picture",
                      job.cinfo.output_width, job.cinfo.output_height);
        jpeg_destroy_decompress(&job.cinfo);
        return false;
    }
    auto* pixels = static_cast<unsigned char*>(job.surface->pixels);
    StartPrefault(job);
    while (job.cinfo.output_scanline < job.cinfo.output_height) {
        JSAMPROW rows[8];
        const JDIMENSION first = job.cinfo.output_scanline;
        JDIMENSION count = std::min<JDIMENSION>(8, job.cinfo.output_height - first);
        if (job.prefault.joinable()) {
            if (first >= job.prefaultFrom) {
                job.FinishPrefault();  // the lower half is the decoder's from here on
            } else {
                count = std::min(count, job.prefaultFrom - first);
            }
        }
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels + static_cast<size_t>(first + i) * job.surface->pitch;
        jpeg_read_scanlines(&job.cinfo, rows, count);
    }
    job.FinishPrefault();
    jpeg_finish_decompress(&job.cinfo);
    jpeg_destroy_decompress(&job.cinfo);
    return true;
}

void DecodeJpeg(const std::vector<unsigned char>& bytes, int needW, int needH, bool fullSize, DecodedPicture& out) {
    JpegJob job;
    if (!RunJpeg(bytes.data(), bytes.size(), needW, needH, fullSize, job)) {
        out.error = std::string("damaged JPEG file: ") + job.errors.message;
        return;
    }
    out.fileWidth = job.fileWidth;
    out.fileHeight = job.fileHeight;
    out.opaque = true;
    out.surface = fullSize ? job.surface : FitToNeed(job.surface, job.fileWidth, job.fileHeight, needW, needH);
}

// ---------------------------------------------------------------- WebP

void DecodeWebp(const std::vector<unsigned char>& bytes, int needW, int needH, bool fullSize, DecodedPicture& out) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
        out.error = "the WebP decoder does not match its header";
        return;
    }
    if (WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
        out.error = "damaged WebP file (its header cannot be read)";
        return;
    }
    if (config.input.has_animation) {
        out.error = "animated WebP files are not drawn";
        return;
    }
    const int w = config.input.width;
    const int h = config.input.height;
    Size size{w, h};
    // The decoder's own scaling averages the area each pixel covers; but for lossy pictures with
    // alpha it scales colour and alpha apart, so the colour hidden under transparent pixels would
    // bleed into the edges: those are decoded whole and shrunk with the area filter.
    const bool scaleInDecoder = !config.input.has_alpha || config.input.format == 2;  // 2: lossless
    const bool smaller = !fullSize && LargerThanNeeded(w, h, needW, needH);
    if (smaller && scaleInDecoder) {
        size = CoveringSize(w, h, needW, needH);
        config.options.use_scaling = 1;
        config.options.scaled_width = size.w;
        config.options.scaled_height = size.h;
    }
    SDL_Surface* surface = UnclearedSurface(size.w, size.h, !config.input.has_alpha);
    if (surface == nullptr) {
        out.error = "no memory for a " + std::to_string(size.w) + "x" + std::to_string(size.h) + " picture";
        return;
    }
    // Straight alpha, as SDL blends it, in the byte order of ARGB8888 (255 when the file has none).
    config.output.colorspace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_BGRA : MODE_ARGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = static_cast<uint8_t*>(surface->pixels);
    config.output.u.RGBA.stride = surface->pitch;
    config.output.u.RGBA.size = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    const VP8StatusCode status = WebPDecode(bytes.data(), bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        SDL_FreeSurface(surface);
        out.error = status == VP8_STATUS_NOT_ENOUGH_DATA ? "damaged WebP file (cut short)"
                                                         : "damaged WebP file (error " + std::to_string(status) + ")";
        return;
    }
    out.fileWidth = w;
    out.fileHeight = h;
    out.opaque = IsOpaque(surface);
    out.surface = smaller && !scaleInDecoder ? FitToNeed(surface, w, h, needW, needH) : surface;
}

// ---------------------------------------------------------------- other formats

void DecodeOther(const std::vector<unsigned char>& bytes, int needW, int needH, bool fullSize, DecodedPicture& out) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    if (surface == nullptr) {
        out.error = IMG_GetError();
        return;
    }
    out.fileWidth = surface->w;
    out.fileHeight = surface->h;
    out.opaque = IsOpaque(surface);
    out.surface = fullSize ? surface : FitToNeed(surface, surface->w, surface->h, needW, needH);
}

}  // namespace

void InitPictureDecoding() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG);  // JPEG and WebP have decoders of their own here
        return true;
    }();
    (void)done;
}

DecodedPicture DecodePicture(const std::string& file, int needW, int needH, bool fullSize) {
    DecodedPicture out;
    if (file.empty()) {
        out.error = "no file";
        return out;
    }
    std::vector<unsigned char> bytes;
    if (!ReadFile(file, bytes, out.error)) return out;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        out.error = "the file is too large";
        return out;
    }
    if (IsJpeg(bytes)) {
        DecodeJpeg(bytes, needW, needH, fullSize, out);
    } else if (IsWebp(bytes)) {
        DecodeWebp(bytes, needW, needH, fullSize, out);
    } else {
        DecodeOther(bytes, needW, needH, fullSize, out);
    }
    return out;
}
