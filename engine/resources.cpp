// Resources by path under one root: pictures (PNG, JPEG or WebP; size from the file header,
// nine-slice sidecar), fonts, audio clips (WAV or Ogg; length from the header) and registered
// templates, each cached for the process. A ".link" file stands for the resource it names.
#include "engine/resources.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {

// Turns resource paths into cached pictures, fonts, clips and templates. A load for one of the
// first three looks in its own map, then has Resolve find the file by trying extensions and
// following links; for pictures and clips a header reader then supplies the size or length without
// decoding the content. The map entry stays null when a load fails, so a failure is remembered
// like a success. Templates have no file: RegisterTemplate has to supply the builder before
// LoadTemplate can find it. The header readers report failure as false or -1.0 and leave their
// outputs untouched.
std::string LastPiece(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Resource paths are relative and stay under the root: no leading '/', no ".." piece, not empty.
bool IsSafePath(const std::string& path)
{
    // A null byte is refused because file calls taking C strings would stop at it and open a
    // different name from the one checked.
    if (path.empty() || path[0] == '/' || path.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // Checks whole pieces between slashes, so "a/../b" is refused while "a..b" passes. The <=
    // allows one more round for the empty piece after a trailing slash, where start equals the
    // size, which compare still accepts.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (path.compare(start, slash - start, "..") == 0 && slash - start == 2) {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

std::vector<unsigned char> ReadBytes(std::ifstream& in, size_t count)
{
    // The result is cut to what was really read, so callers detect a short file by its size, and
    // an unopened stream gives an empty vector. A short read also leaves the stream in a failed
    // state, which must be cleared before seeking again.
    std::vector<unsigned char> bytes(count, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

uint32_t BigEndian32(const unsigned char* p)
{
    // Each byte is widened to unsigned before the shift; as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign bit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t LittleEndian32(const unsigned char* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t LittleEndian16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint64_t LittleEndian64(const unsigned char* p)
{
    return uint64_t{LittleEndian32(p)} | (uint64_t{LittleEndian32(p + 4)} << 32);
}

bool ReadPngSize(std::ifstream& in, int* width, int* height)
{
    // Signature (8), then the IHDR chunk: length (4), "IHDR", width and height, big-endian.
    static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // These 24 bytes end exactly after the height: 8 of signature, 4 of length, 4 of chunk name,
    // then 4 each for width and height.
    const std::vector<unsigned char> head = ReadBytes(in, 24);
    if (head.size() < 24 || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), head.begin())) {
        return false;
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        return false;
    }
    // For example, the bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
    const uint32_t w = BigEndian32(&head[16]);
    const uint32_t h = BigEndian32(&head[20]);
    // The upper limit is the largest int, since the sizes are handed out as int.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

bool IsStartOfFrame(int marker)
{
    // C0..CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic tables).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool ReadJpegSize(std::ifstream& in, int* width, int* height)
{
    const std::vector<unsigned char> start = ReadBytes(in, 2);
    if (start.size() < 2 || start[0] != 0xFF || start[1] != 0xD8) {
        return false;
    }
    // Hops from segment to segment by their stated lengths, so bytes inside a segment, such as an
    // embedded thumbnail, are never mistaken for a marker.
    while (true) {
        int byte = in.get();
        if (byte != 0xFF) {
            return false;  // segments follow each other directly until the first scan
        }
        while (byte == 0xFF) {  // any number of fill bytes may precede a marker
            byte = in.get();
        }
        // The end of the file also ends the fill byte loop above, as EOF differs from 0xFF.
        if (byte == EOF) {
            return false;
        }
        const int marker = byte;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            continue;  // markers without a length
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return false;  // image end or scan data before any frame header
        }
        const std::vector<unsigned char> lengthBytes = ReadBytes(in, 2);
        if (lengthBytes.size() < 2) {
            return false;
        }
        // The length includes its own two bytes, hence the minimum of 2 here and the skip of
        // length - 2 below.
        const int length = (lengthBytes[0] << 8) | lengthBytes[1];
        if (length < 2) {
            return false;
        }
        if (IsStartOfFrame(marker)) {
            const std::vector<unsigned char> frame = ReadBytes(in, 5);  // precision, height, width
            // Seven is the two length bytes plus the five read here.
            if (frame.size() < 5 || length < 7) {
                return false;
            }
            // Height is stored before width. The bytes 07 80 04 38 after the precision byte mean
            // 1920 high and 1080 wide.
            const int h = (frame[1] << 8) | frame[2];
            const int w = (frame[3] << 8) | frame[4];
            if (w == 0 || h == 0) {
                return false;  // a height given later in a DNL segment is not supported
            }
            *width = w;
            *height = h;
            return true;
        }
        // Seeking beyond the end of a file may succeed; the next get then returns EOF and the loop
        // ends with false.
        in.seekg(length - 2, std::ios::cur);
        if (!in) {
            return false;
        }
    }
}

// RIFF "WEBP" with one of its three first chunks: lossy "VP8 ", lossless "VP8L", extended "VP8X".
bool ReadWebpSize(std::ifstream& in, int* width, int* height)
{
    // 12 bytes of RIFF header, 8 of chunk header and 10 of chunk data, which covers the furthest
    // byte read below, data[9], in each of the three layouts.
    const std::vector<unsigned char> head = ReadBytes(in, 30);
    if (head.size() < 30 || !std::equal(head.begin(), head.begin() + 4, "RIFF")
        || !std::equal(head.begin() + 8, head.begin() + 12, "WEBP")) {
        return false;
    }
    const unsigned char* chunk = &head[12];
    const unsigned char* data = &head[20];
    uint32_t w = 0;
    uint32_t h = 0;
    if (std::equal(chunk, chunk + 4, "VP8 ")) {
        if (data[3] != 0x9D || data[4] != 0x01 || data[5] != 0x2A) {
            return false;  // the key frame's start code
        }
        // The low 14 bits are the size; the two bits above them are a scaling hint and must be
        // masked off.
        w = LittleEndian16(&data[6]) & 0x3FFFu;
        h = LittleEndian16(&data[8]) & 0x3FFFu;
    } else if (std::equal(chunk, chunk + 4, "VP8L")) {
        if (data[0] != 0x2F) {
            return false;
        }
        // Both sizes are packed into one word as value minus one: 14 bits of width, then 14 bits
        // of height. A stored 1079 means 1080.
        const uint32_t bits = LittleEndian32(&data[1]);
        w = (bits & 0x3FFFu) + 1;
        h = ((bits >> 14) & 0x3FFFu) + 1;
    } else if (std::equal(chunk, chunk + 4, "VP8X")) {
        // Three-byte sizes, again stored minus one: 37 04 00 is 1079, so 1080 wide. The largest
        // result, 16777216, still fits an int.
        w = (uint32_t{data[4]} | (uint32_t{data[5]} << 8) | (uint32_t{data[6]} << 16)) + 1;
        h = (uint32_t{data[7]} | (uint32_t{data[8]} << 8) | (uint32_t{data[9]} << 16)) + 1;
    } else {
        return false;
    }
    // Can only trigger for "VP8 ", since the other two layouts add one.
    if (w == 0 || h == 0) {
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// The identification header gives the rate, the last page of the stream its total granule.
double ReadOggSeconds(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return -1.0;
    }
    // A page header is 27 bytes plus a segment table of up to 255. A shorter file leaves the
    // stream failed, so it is cleared before the seek below.
    const std::vector<unsigned char> first = ReadBytes(in, 27 + 255);
    if (first.size() < 27 || first[0] != 'O' || first[1] != 'g' || first[2] != 'g' || first[3] != 'S') {
        return -1.0;
    }
    // Names the logical stream, so that the search for the last page can pass over pages of other
    // streams in the same file.
    const uint32_t serial = LittleEndian32(&first[14]);
    const size_t segments = first[26];
    in.clear();
    // The first packet follows the segment table, whose length is byte 26: with one segment it
    // starts at offset 28.
    in.seekg(static_cast<std::streamoff>(27 + segments), std::ios::beg);
    const std::vector<unsigned char> packet = ReadBytes(in, 19);
    double rate = 0.0;
    uint64_t preSkip = 0;
    // After the type byte and "vorbis" come 4 bytes of version and 1 of channel count, which puts
    // the rate at byte 12.
    if (packet.size() >= 16 && packet[0] == 0x01 && std::equal(packet.begin() + 1, packet.begin() + 7, "vorbis")) {
        rate = LittleEndian32(&packet[12]);
    } else if (packet.size() >= 12 && std::equal(packet.begin(), packet.begin() + 8, "OpusHead")) {
        rate = 48000.0;  // Opus granules always count 48 kHz samples
        // Samples the decoder discards at the start; they are counted in the granule and must come
        // off the length.
        preSkip = LittleEndian16(&packet[10]);
    }
    if (rate <= 0.0) {
        return -1.0;
    }

    // A page is at most 27 + 255 + 255 * 255 bytes, so the last one starts inside this tail.
    constexpr std::streamoff TAIL = 27 + 255 + 255 * 255 + 27;
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff tailStart = size > TAIL ? size - TAIL : 0;
    in.seekg(tailStart, std::ios::beg);
    const std::vector<unsigned char> tail = ReadBytes(in, static_cast<size_t>(size - tailStart));
    // Goes backwards, so the first match is the last page. The start value is decremented before
    // use: 100 bytes start at 74 and test offset 73 first, the last place where a 27-byte header
    // fits. A tail under 27 bytes skips the loop.
    for (size_t i = tail.size() >= 27 ? tail.size() - 26 : 0; i-- > 0;) {
        const unsigned char* page = &tail[i];
        const bool header = page[0] == 'O' && page[1] == 'g' && page[2] == 'g' && page[3] == 'S' && page[4] == 0;
        // The serial also filters out most chance occurrences of "OggS" inside audio data.
        if (header && LittleEndian32(page + 14) == serial) {
            const uint64_t granule = LittleEndian64(page + 6);
            if (granule != UINT64_MAX) {  // all ones: no packet ends on this page
                // With a granule of 480312, a pre-skip of 312 and a rate of 48000 this is 10
                // seconds. The comparison keeps the unsigned subtraction from wrapping when the
                // granule is the smaller one.
                return granule > preSkip ? static_cast<double>(granule - preSkip) / rate : 0.0;
            }
        }
    }
    return -1.0;
}

double ReadClipSeconds(const std::filesystem::path& file)
{
    const std::string extension = file.extension().string();
    // Matches the lower-case extensions that LoadClip gives to Resolve. Whatever is not ".ogg" is
    // read as WAV, and both readers return -1.0 on failure.
    return extension == ".ogg" ? ReadOggSeconds(file) : ReadWavSeconds(file);
}

// "left top right bottom" in picture pixels; anything else is ignored with a log line.
void ReadSlice(const std::filesystem::path& file, Picture& picture)
{
    // The suffix is added to the full file name: panel.png has panel.png.slice. As file is the
    // resolved one, a picture reached through a link uses the sidecar of its target.
    std::filesystem::path sidecar = file;
    sidecar += ".slice";
    std::error_code error;
    // Most often a missing sidecar just means a picture without insets, so nothing is logged.
    if (!std::filesystem::is_regular_file(sidecar, error)) {
        return;
    }
    std::ifstream in(sidecar);
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    std::array<float, 4> values = {};
    size_t count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    bool valid = true;
    while (valid) {
        // Separators are skipped by hand because from_chars does not skip leading white space.
        // Commas count as separators too.
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ',')) {
            ++p;
        }
        if (p == end) {
            break;
        }
        float value = 0.0f;
        const std::from_chars_result result = std::from_chars(p, end, value);
        // The count is tested before the store, so a fifth number makes the file invalid instead
        // of writing past the array. Writing !(value >= 0) rather than value < 0 also catches NaN,
        // which from_chars can parse.
        if (result.ec != std::errc() || count == values.size() || !(value >= 0.0f)) {
            valid = false;
            break;
        }
        values[count++] = value;
        p = result.ptr;
    }
    // Opposite insets may meet but not overlap. For a picture 100 wide, left 50 with right 50
    // passes and left 60 with right 50 fails. An infinite value fails here as well.
    valid = valid && count == values.size()
        && values[0] + values[2] <= static_cast<float>(picture.Width())
        && values[1] + values[3] <= static_cast<float>(picture.Height());
    if (!valid) {
        Log("Ignored nine-slice file " + sidecar.string() + ": expected four numbers \"left top right bottom\" within "
            + std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
        return;
    }
    picture.slice = Insets{values[0], values[1], values[2], values[3]};
}

}  // namespace

// The name is taken from path_, as the parameter has been moved from by then. Members are
// initialised in declaration order, so path_ must stay declared before name_; the same holds for
// Font and AudioClip.
Picture::Picture(std::string path, std::filesystem::path file, int width, int height)
    : path_(std::move(path)), name_(LastPiece(path_)), file_(std::move(file)), width_(width), height_(height)
{
}

Font::Font(std::string path, std::filesystem::path file)
    : path_(std::move(path)), name_(LastPiece(path_)), file_(std::move(file))
{
}

AudioClip::AudioClip(std::string path, std::filesystem::path file, double seconds)
    : path_(std::move(path)), name_(LastPiece(path_)), file_(std::move(file)), seconds_(seconds)
{
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root))
{
}

std::filesystem::path Resources::Resolve(const std::string& path, std::initializer_list<const char*> extensions) const
{
    // A resource with the bytes of another (a font under three names, a painting in two places)
    // is a ".link" file naming that other resource; a few steps of links are followed, no loops.
    constexpr int MAX_LINKS = 4;
    std::string current = path;
    // Step 0 tries the path itself and the later steps up to four link targets. A longer cycle,
    // such as a to b to a, has no check of its own and ends at this limit.
    for (int step = 0; step <= MAX_LINKS; ++step) {
        // Runs again for each target, so the text of a link file obeys the same rules as a
        // caller's path.
        if (!IsSafePath(current)) {
            return {};
        }
        // The order of the list decides when several files share a name: for pictures .png wins
        // over .jpg. A real file also wins over a .link of the same name.
        for (const char* extension : extensions) {
            std::filesystem::path candidate = root_ / current;
            candidate += extension;
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) {
                return candidate;
            }
        }
        // Targets are joined to the root again, so a link names its target from the root and not
        // from the link's own folder.
        std::filesystem::path link = root_ / current;
        link += ".link";
        std::error_code error;
        if (!std::filesystem::is_regular_file(link, error)) {
            return {};
        }
        std::ifstream in(link, std::ios::binary);
        // Reads at most 256 bytes, white space included, so a target has to fit within that.
        std::string target(256, '\0');
        in.read(target.data(), static_cast<std::streamsize>(target.size()));
        target.resize(static_cast<size_t>(in.gcount()));
        // Trims both ends, so a final newline does not become part of the name. Text of nothing
        // but white space becomes empty and is rejected below.
        const size_t end = target.find_last_not_of(" \t\r\n");
        target.resize(end == std::string::npos ? 0 : end + 1);
        const size_t start = target.find_first_not_of(" \t\r\n");
        target.erase(0, start == std::string::npos ? target.size() : start);
        if (target.empty() || target == current) {
            Log("Ignored link " + link.string() + ": it names no other resource");
            return {};
        }
        current = target;
    }
    Log("Gave up on resource " + path + ": more than " + std::to_string(MAX_LINKS) + " links in a row");
    return {};
}

void Resources::Missing(const std::string& kind, const std::string& path)
{
    // A new entry starts as false, so each kind and path pair is logged once however often it is
    // requested. The newline keeps kind and path apart in the key.
    bool& reported = reported_[kind + "\n" + path];
    if (reported) {
        return;
    }
    reported = true;
    // Resolve returns an empty path for a refused name as well as for an absent file, so the name
    // is tested again to choose the message.
    if (!IsSafePath(path)) {
        Log("Refused " + kind + " path (must be relative, without \"..\"): " + path);
    } else {
        Log("Missing " + kind + ": " + path);
    }
}

const Picture* Resources::LoadPicture(const std::string& path)
{
    // A hit may hold null from an earlier failure. It is returned as it is, with no new disk
    // access, so a file added after a failed load is not picked up.
    const auto cached = pictures_.find(path);
    if (cached != pictures_.end()) {
        return cached->second.get();
    }
    // The entry is created before anything can fail, so each early return below leaves a null
    // behind as the remembered failure.
    std::unique_ptr<Picture>& slot = pictures_[path];
    const std::filesystem::path file = Resolve(path, {".png", ".jpg", ".jpeg", ".webp"});
    if (file.empty()) {
        Missing("picture", path);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    if (!ReadImageSize(file, &width, &height)) {
        Log("Unreadable picture (not a PNG, JPEG or WebP): " + file.string());
        return nullptr;
    }
    slot = std::make_unique<Picture>(path, file, width, height);
    // Needs the finished picture, because the insets are checked against its width and height. A
    // bad sidecar costs only the insets, not the picture.
    ReadSlice(file, *slot);
    return slot.get();
}

const Font* Resources::LoadFont(const std::string& path)
{
    const auto cached = fonts_.find(path);
    if (cached != fonts_.end()) {
        return cached->second.get();
    }
    std::unique_ptr<Font>& slot = fonts_[path];
    // Only the file's existence is established; its content is not looked at, so a damaged font
    // still yields a Font.
    const std::filesystem::path file = Resolve(path, {".ttf", ".otf", ".ttc"});
    if (file.empty()) {
        Missing("font", path);
        return nullptr;
    }
    slot = std::make_unique<Font>(path, file);
    return slot.get();
}

const AudioClip* Resources::LoadClip(const std::string& path)
{
    const auto cached = clips_.find(path);
    if (cached != clips_.end()) {
        return cached->second.get();
    }
    std::unique_ptr<AudioClip>& slot = clips_[path];
    const std::filesystem::path file = Resolve(path, {".wav", ".ogg"});
    if (file.empty()) {
        Missing("clip", path);
        return nullptr;
    }
    const double seconds = ReadClipSeconds(file);
    // Zero is a valid length, so a clip without samples still loads; only a negative value means
    // failure.
    if (seconds < 0.0) {
        Log("Unreadable clip (not a PCM WAV or an Ogg Vorbis/Opus file): " + file.string());
        return nullptr;
    }
    slot = std::make_unique<AudioClip>(path, file, seconds);
    return slot.get();
}

const Prefab* Resources::LoadTemplate(const std::string& path)
{
    // Uses find, not operator[], so a failed lookup leaves no entry. HasTemplate stays false for
    // that path, and a later registration is seen by the next load.
    const auto found = templates_.find(path);
    if (found != templates_.end()) {
        return found->second.get();
    }
    Missing("template", path);
    return nullptr;
}

void Resources::RegisterTemplate(const std::string& path, Prefab::Builder builder)
{
    std::unique_ptr<Prefab>& slot = templates_[path];
    // The slot is null on the first registration and filled on a repeat.
    if (slot) {
        // Replaced in place: pointers handed out earlier stay valid and build the new tree.
        Log("Template registered again, the newer builder wins: " + path);
        *slot = Prefab(path, std::move(builder));
        return;
    }
    slot = std::make_unique<Prefab>(path, std::move(builder));
}

bool Resources::HasTemplate(const std::string& path) const
{
    return templates_.count(path) != 0;
}

bool ReadImageSize(const std::filesystem::path& file, int* width, int* height)
{
    // Locals take the result, so the caller's values change only after a successful read.
    int w = 0;
    int h = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    // Peeking leaves the byte in the stream, since each reader checks its signature from the
    // start. An empty file peeks as EOF and matches no format.
    const int first = in.peek();
    const bool ok = first == 0x89 ? ReadPngSize(in, &w, &h)
        : first == 0xFF           ? ReadJpegSize(in, &w, &h)
        : first == 'R'            ? ReadWebpSize(in, &w, &h)
                                  : false;
    if (!ok) {
        return false;
    }
    // Either pointer may be null when the caller wants only the other size or just the check.
    if (width != nullptr) {
        *width = w;
    }
    if (height != nullptr) {
        *height = h;
    }
    return true;
}

double ReadWavSeconds(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that did not open gives no bytes and fails the size test, so it needs no check of its
    // own.
    const std::vector<unsigned char> riff = ReadBytes(in, 12);
    if (riff.size() < 12 || !std::equal(riff.begin(), riff.begin() + 4, "RIFF") || !std::equal(riff.begin() + 8, riff.end(), "WAVE")) {
        return -1.0;
    }
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    bool haveFormat = false;
    while (true) {
        const std::vector<unsigned char> chunk = ReadBytes(in, 8);
        // Reaching the end without a "data" chunk counts as failure.
        if (chunk.size() < 8) {
            return -1.0;
        }
        const uint32_t size = LittleEndian32(&chunk[4]);
        if (std::equal(chunk.begin(), chunk.begin() + 4, "fmt ")) {
            // Only the 16 bytes common to the accepted formats are needed. A chunk stating fewer
            // is rejected next, which keeps size - 16 below from wrapping.
            const std::vector<unsigned char> format = ReadBytes(in, size < 16 ? size : 16);
            if (format.size() < 16) {
                return -1.0;
            }
            const uint16_t tag = LittleEndian16(&format[0]);
            if (tag != 1 && tag != 3 && tag != 0xFFFE) {  // integer PCM, float PCM, extensible
                return -1.0;
            }
            sampleRate = LittleEndian32(&format[4]);
            blockAlign = LittleEndian16(&format[12]);
            if (sampleRate == 0 || blockAlign == 0) {
                return -1.0;
            }
            haveFormat = true;
            // Skips the rest of the chunk and the pad byte of an odd size: a 40-byte extensible
            // format moves on by 24.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::equal(chunk.begin(), chunk.begin() + 4, "data")) {
            // The data size means nothing without the rate and block size, so "fmt " has to come
            // first.
            if (!haveFormat) {
                return -1.0;
            }
            // A writer that never came back to fill the size leaves 0 or all ones: use the file's length.
            uint64_t bytes = size;
            const std::streamoff here = in.tellg();
            in.seekg(0, std::ios::end);
            const std::streamoff end = in.tellg();
            const uint64_t available = end > here ? static_cast<uint64_t>(end - here) : 0;
            // A stated size larger than the rest of the file, as in a truncated recording, is cut
            // to what is there.
            if (bytes == 0 || bytes == UINT32_MAX || bytes > available) {
                bytes = available;
            }
            // The first division is in whole numbers and drops an incomplete last sample frame.
            // 176400 bytes in blocks of 4 are 44100 frames, which at 44100 Hz last 1 second.
            return static_cast<double>(bytes / blockAlign) / static_cast<double>(sampleRate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);  // chunks are padded to even sizes
        }
        if (!in) {
            return -1.0;
        }
    }
}

}  // namespace engine
