// JPEG (libjpeg) and WebP (libwebp) writers of the generators.
#include "tools/common/encode.h"

#include <jpeglib.h>
#include <webp/encode.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace enc {

namespace {

// Runs before any encoding, so the picture's other formats are gone even if the encoder or the
// write fails later. A bare file name has no parent and skips folder creation.
bool prepare(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        *error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    remove_other_formats(file);
    return true;
}

bool write_bytes(const std::filesystem::path& file, const void* data, size_t size, std::string* error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // A failed open leaves the stream in a fail state that turns this write into a no-op, so the
    // one test below catches both cases.
    out.write(static_cast<const char*>(data), std::streamsize(size));
    if (!out) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// Straight (not premultiplied) colour of a pixel.
inline void straight(uint32_t p, unsigned char* o) {
    const uint32_t a = p >> 24;
    const uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (a == 255) {
        o[0] = (unsigned char)r, o[1] = (unsigned char)g, o[2] = (unsigned char)b;
    } else if (a == 0) {
        // Also keeps a zero alpha out of the divisions below.
        o[0] = o[1] = o[2] = 0;
    } else {
        // Divides alpha back out, adding a / 2 to round to nearest: red 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128. The clamp is for a channel larger than its alpha: 200 at alpha
        // 100 would give 510.
        o[0] = (unsigned char)std::min<uint32_t>(255, (r * 255 + a / 2) / a);
        o[1] = (unsigned char)std::min<uint32_t>(255, (g * 255 + a / 2) / a);
        o[2] = (unsigned char)std::min<uint32_t>(255, (b * 255 + a / 2) / a);
    }
}

// libjpeg reports errors through error_exit, which must not return: jump back to the writer.
struct JpegError {
    // Must stay the first member: jpeg_fail casts libjpeg's pointer to this manager back to the
    // whole JpegError.
    jpeg_error_mgr mgr{};
    jmp_buf back{};
};
void jpeg_fail(j_common_ptr c) { longjmp(reinterpret_cast<JpegError*>(c->err)->back, 1); }

}  // namespace

// Stops at the first pixel with alpha below 255; a picture without pixels counts as opaque.
bool opaque(const Pixels& px) {
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if ((px.at(x, y) >> 24) != 255) return false;
    return true;
}

bool write_jpeg(const Pixels& px, const std::filesystem::path& file, int quality, std::string* error) {
    if (!prepare(file, error)) return false;
    std::vector<unsigned char> rgb(size_t(px.width) * size_t(px.height) * 3);
    // Forcing alpha to 255 makes straight() copy the stored channels undivided, so a
    // half-transparent 0x80400000 would come out as red 64, not 128.
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) straight(px.at(x, y) | 0xFF000000u, &rgb[(size_t(y) * size_t(px.width) + size_t(x)) * 3]);

    unsigned char* buffer = nullptr;   // before setjmp: nothing is skipped
    unsigned long size = 0;
    jpeg_compress_struct cinfo{};
    JpegError jerr;
    // Installed before jpeg_create_compress, which can itself report errors. jpeg_std_error fills
    // the whole table, so error_exit has to be replaced after it.
    cinfo.err = jpeg_std_error(&jerr.mgr);
    jerr.mgr.error_exit = jpeg_fail;
    // The direct call returns 0 and goes on; a fatal error in a libjpeg call below comes back here
    // with 1 through jpeg_fail.
    if (setjmp(jerr.back)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        *error = "JPEG encoder failed on " + file.string();
        return false;
    }
    jpeg_create_compress(&cinfo);
    // Given a null buffer, libjpeg allocates the output itself; the caller releases it with
    // free().
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(px.width);
    cinfo.image_height = JDIMENSION(px.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space set first, and resets the other parameters, so the quality and coding
    // choices must follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = TRUE;
    cinfo.write_JFIF_header = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &rgb[size_t(cinfo.next_scanline) * size_t(px.width) * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool ok = write_bytes(file, buffer, size, error);
    std::free(buffer);
    return ok;
}

bool write_webp(const Pixels& px, const std::filesystem::path& file, float quality, std::string* error) {
    if (!prepare(file, error)) return false;
    std::vector<unsigned char> rgba(size_t(px.width) * size_t(px.height) * 4);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const uint32_t p = px.at(x, y);
            unsigned char* o = &rgba[(size_t(y) * size_t(px.width) + size_t(x)) * 4];
            // WebP takes straight colour, so alpha is divided out here and stored separately in
            // the fourth byte.
            straight(p, o);
            o[3] = (unsigned char)(p >> 24);
        }
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
        *error = "libwebp version mismatch";
        return false;
    }
    config.quality = quality;
    config.method = 2;              // as small and as clean as 4 on these pictures, in half the time
    config.alpha_compression = 1;   // lossless alpha
    config.alpha_quality = 100;
    config.thread_level = 0;
    config.use_sharp_yuv = 1;       // keeps red and blue edges crisp at 4:2:0
    // Keeps the imported pixels as ARGB, leaving the conversion to YUV to WebPEncode, where
    // use_sharp_yuv applies.
    picture.use_argb = 1;
    picture.width = px.width;
    picture.height = px.height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    bool ok = WebPValidateConfig(&config) && WebPPictureImportRGBA(&picture, rgba.data(), px.width * 4) &&
              WebPEncode(&config, &picture);
    // Read before the picture is freed. A rejected config shows as error 0, because validation
    // never touches the picture.
    if (!ok) *error = "WebP encoder failed on " + file.string() + " (error " + std::to_string(int(picture.error_code)) + ")";
    WebPPictureFree(&picture);
    if (ok) ok = write_bytes(file, writer.mem, writer.size, error);
    // Comes after write_bytes because the encoded bytes live in the writer's memory; it also runs
    // when encoding failed.
    WebPMemoryWriterClear(&writer);
    return ok;
}

void remove_other_formats(const std::filesystem::path& file) {
    for (const char* ext : {".png", ".jpg", ".jpeg", ".webp", ".link"}) {
        std::filesystem::path other = file;
        other.replace_extension(ext);
        if (other == file) continue;
        std::error_code ec;
        // Most of these files usually don't exist, which is no error for remove; real failures
        // land in ec and are ignored.
        std::filesystem::remove(other, ec);
        std::filesystem::path sidecar = other;   // a nine-slice sidecar belongs to its picture
        sidecar += ".slice";
        std::filesystem::remove(sidecar, ec);
    }
}

bool write_link(const std::filesystem::path& link, const std::string& target, std::string* error) {
    // Also deletes real pictures of the same name, so a link replaces them.
    if (!prepare(link, error)) return false;
    const std::string text = target + "\n";
    return write_bytes(link, text.data(), text.size(), error);
}

}  // namespace enc
