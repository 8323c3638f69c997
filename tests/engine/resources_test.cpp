// Tests of resource loading: extension order, sizes and lengths read from file headers, the
// nine-slice sidecar, links, caching, missing and refused paths, and registered templates.
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Braced bytes choose this overload and text the one below, which adds no terminating zero; chunk
// tags such as IHDR must be exactly four bytes.
void Append(Bytes& out, std::initializer_list<unsigned char> bytes) { out.insert(out.end(), bytes); }
void Append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
// Writes the low bytes of v, highest first, as PNG and JPEG store numbers: 300 in 4 bytes gives 00
// 00 01 2C.
void BigEndian(Bytes& out, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void LittleEndian(Bytes& out, uint64_t v, int bytes)
{
    // Shifting a 64-bit value by 64 or more is undefined, so bytes past the eighth are plain
    // zeros. The Vorbis header relies on that to write 12 zero bytes in one call.
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<unsigned char>(v >> (8 * i)) : 0);
}

// The signature and IHDR chunk of a PNG: all a size reader needs.
Bytes Png(uint32_t width, uint32_t height)
{
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length covers the chunk's data alone, without tag and CRC: 4 for the width, 4 for the
    // height and the 5 bytes after them.
    BigEndian(out, 13, 4);
    Append(out, "IHDR");
    BigEndian(out, width, 4);
    BigEndian(out, height, 4);
    Append(out, {8, 6, 0, 0, 0});
    BigEndian(out, 0, 4);  // CRC, not checked
    return out;
}

// SOI, a JFIF APP0, a quantisation table, fill bytes, then the frame header (baseline C0 or
// progressive C2).
Bytes Jpeg(uint16_t width, uint16_t height, unsigned char frameMarker = 0xC0)
{
    // The APP0 length 0x10 counts its own two bytes: 2 + 4 for JFIF + the 10 that follow = 16. A
    // reader skips segments by these lengths, so they must match the bytes written.
    Bytes out = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
    Append(out, "JFIF");
    Append(out, {0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    Append(out, {0xFF, 0xDB, 0x00, 0x43, 0x00});
    out.insert(out.end(), 64, 1);
    // A marker may be preceded by extra 0xFF bytes, which a reader must skip to reach frameMarker.
    // Length 0x11 is 17: 2 + 1 for the precision + 4 for the sizes + 1 component count + 3 x 3.
    Append(out, {0xFF, 0xFF, 0xFF, frameMarker, 0x00, 0x11, 0x08});
    // JPEG stores the height before the width.
    BigEndian(out, height, 2);
    BigEndian(out, width, 2);
    Append(out, {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    Append(out, {0xFF, 0xD9});
    return out;
}

// The RIFF header and first chunk of a WebP: lossy "VP8 ", lossless "VP8L" or extended "VP8X".
Bytes Webp(const std::string& kind, uint32_t width, uint32_t height)
{
    Bytes chunk;
    if (kind == "VP8 ") {
        // Three bytes of frame tag, then the start code 9D 01 2A, which a reader checks before the
        // two sizes.
        Append(chunk, {0x30, 0x01, 0x00, 0x9D, 0x01, 0x2A});
        LittleEndian(chunk, width, 2);
        LittleEndian(chunk, height, 2);
    } else if (kind == "VP8L") {
        chunk.push_back(0x2F);
        // Both sizes are stored less one in 14 bits each, the width lowest: 1040 x 1540 becomes
        // 1039 | 1539 << 14. Zero cannot be written this way, so the zero-size test uses the lossy
        // kind.
        LittleEndian(chunk, (width - 1) | ((height - 1) << 14), 4);
    } else {
        Append(chunk, {0x10, 0, 0, 0});  // alpha flag
        LittleEndian(chunk, width - 1, 3);
        LittleEndian(chunk, height - 1, 3);
    }
    // Gives each kind the same even length, so no pad byte is needed after the chunk; the headers
    // above take at most 10 bytes.
    chunk.resize(16, 0);
    Bytes out;
    Append(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 4 for WEBP, 8 for the chunk header and 16 for
    // its data make 28.
    LittleEndian(out, 4 + 8 + chunk.size(), 4);
    Append(out, "WEBP");
    Append(out, kind);
    LittleEndian(out, chunk.size(), 4);
    out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

// A PCM WAV of the given frames; an odd-sized LIST chunk sits before the data (padding test).
Bytes Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames, uint16_t tag = 1)
{
    // Bytes of one frame over all channels: 2 channels of 16 bits give 4, so 33075 frames take
    // 132300 bytes.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    const uint32_t dataBytes = frames * blockAlign;
    Bytes out;
    Append(out, "RIFF");
    // WAVE 4, fmt chunk 8 + 16, LIST header 8 with 5 data bytes and a pad, data header 8, then the
    // samples.
    LittleEndian(out, 4 + 24 + 8 + 6 + 8 + dataBytes, 4);
    Append(out, "WAVEfmt ");
    LittleEndian(out, 16, 4);
    LittleEndian(out, tag, 2);
    LittleEndian(out, channels, 2);
    LittleEndian(out, rate, 4);
    LittleEndian(out, rate * blockAlign, 4);
    LittleEndian(out, blockAlign, 2);
    LittleEndian(out, bits, 2);
    Append(out, "LIST");
    // The size field holds 5 and leaves out the pad byte, so a reader that steps by 5 instead of 6
    // lands one byte early and misses the data chunk.
    LittleEndian(out, 5, 4);
    Append(out, "INFOx");
    out.push_back(0);  // pad byte of the odd chunk
    Append(out, "data");
    LittleEndian(out, dataBytes, 4);
    out.insert(out.end(), dataBytes, 0);
    return out;
}

// Writes a page with one segment. Its length is a single lacing byte, where 255 means the packet
// goes on, so packets here must stay below 255 bytes.
void OggPage(Bytes& out, uint64_t granule, uint32_t serial, uint32_t sequence, const Bytes& packet)
{
    Append(out, "OggS");
    out.push_back(0);
    // Flag 2 marks the first page of a logical stream.
    out.push_back(sequence == 0 ? 2 : 0);
    LittleEndian(out, granule, 8);
    LittleEndian(out, serial, 4);
    LittleEndian(out, sequence, 4);
    LittleEndian(out, 0, 4);  // CRC, not checked
    out.push_back(1);
    out.push_back(static_cast<unsigned char>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

// An Ogg stream of a Vorbis (or Opus) identification page, audio pages, and a last page.
Bytes Ogg(bool opus, uint32_t rate, uint64_t lastGranule, uint16_t preSkip = 0)
{
    Bytes id;
    if (opus) {
        Append(id, "OpusHead");
        // Version 1 and two channels follow the tag; the three zeros after the rate are the output
        // gain and the mapping family.
        Append(id, {1, 2});
        LittleEndian(id, preSkip, 2);
        LittleEndian(id, rate, 4);
        Append(id, {0, 0, 0});
    } else {
        id.push_back(1);
        Append(id, "vorbis");
        LittleEndian(id, 0, 4);
        id.push_back(2);
        LittleEndian(id, rate, 4);
        // The three bitrate fields, 4 bytes each, left unset.
        LittleEndian(id, 0, 12);
        id.push_back(0xB8);
        id.push_back(1);
    }
    Bytes out;
    const uint32_t serial = 0x1234;
    OggPage(out, 0, serial, 0, id);
    // Half the final position, so a reader that stops at the first audio page reports half the
    // length.
    OggPage(out, lastGranule / 2, serial, 1, Bytes(200, 7));
    OggPage(out, UINT64_MAX, serial, 2, Bytes(50, 7));  // a page where no packet ends
    OggPage(out, lastGranule, serial, 3, Bytes(100, 7));
    // The stream's last page has no position of its own, so the reader has to fall back on the
    // page before it to find lastGranule.
    OggPage(out, UINT64_MAX, serial, 4, Bytes(10, 7));
    // A page of another logical stream must not be taken for ours.
    OggPage(out, lastGranule * 10, serial + 1, 0, Bytes(10, 7));
    return out;
}

// The running test's name, usable as one folder name (parameterised names contain '/').
std::string TestName()
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) if (c == '/') c = '_';
    return name;
}

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep runs at the same time out of each other's files.
        root_ = fs::temp_directory_path() / ("marvessa-res-" + std::to_string(::getpid()) + "-"
            + TestName());
        // Clears what a run that ended before TearDown may have left under the same name.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Creates the parent folders and replaces an existing file. The stream closes on return, so
    // the bytes are written out before the caller reads the path it gets back.
    fs::path Write(const std::string& relative, const Bytes& bytes)
    {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    fs::path Write(const std::string& relative, const std::string& text)
    {
        return Write(relative, Bytes(text.begin(), text.end()));
    }

    fs::path root_;
};

TEST_F(ResourcesTest, PictureSizeNameAndExtensionOrder)
{
    Write("img/cards/kedi.png", Png(300, 200));
    Write("img/cards/kedi.jpg", Jpeg(10, 10));
    Write("img/photo.jpeg", Jpeg(640, 480));
    engine::Resources resources(root_);

    const engine::Picture* cat = resources.LoadPicture("img/cards/kedi");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->Name(), "kedi");
    EXPECT_EQ(cat->Path(), "img/cards/kedi");
    EXPECT_EQ(cat->File(), root_ / "img/cards/kedi.png") << ".png comes before .jpg";
    EXPECT_EQ(cat->Width(), 300);
    EXPECT_EQ(cat->Height(), 200);
    EXPECT_TRUE(cat->slice.Empty());

    const engine::Picture* photo = resources.LoadPicture("img/photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->File(), root_ / "img/photo.jpeg");
    EXPECT_EQ(photo->NativeSize(), (engine::Vec2{640.0f, 480.0f}));
}

TEST_F(ResourcesTest, EverythingIsCachedByPath)
{
    Write("img/a.png", Png(4, 4));
    Write("fonts/Lato.ttf", std::string("font bytes"));
    Write("audio/click.wav", Wav(8000, 1, 8, 800));
    engine::Resources resources(root_);
    const engine::Picture* picture = resources.LoadPicture("img/a");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(resources.LoadPicture("img/a"), picture);
    const engine::Font* font = resources.LoadFont("fonts/Lato");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/Lato"), font);
    const engine::AudioClip* clip = resources.LoadClip("audio/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(resources.LoadClip("audio/click"), clip);

    // A file changed on disk after the first load does not change the handle.
    Write("img/a.png", Png(8, 8));
    EXPECT_EQ(resources.LoadPicture("img/a")->Width(), 4);
    int pictures = 0;
    resources.ForEachPicture([&](const engine::Picture&) { ++pictures; });
    // Three loads of one path made one entry; fonts and clips are not visited.
    EXPECT_EQ(pictures, 1);
}

TEST_F(ResourcesTest, MissingResourcesAreLoggedOncePerPath)
{
    engine::Resources resources(root_);
    engine::LogCapture log;
    EXPECT_EQ(resources.LoadPicture("img/none"), nullptr);
    EXPECT_EQ(resources.LoadPicture("img/none"), nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/none"), nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/none"), nullptr);
    EXPECT_EQ(resources.LoadClip("audio/none"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("prefabs/none"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("prefabs/none"), nullptr);
    // Seven failed loads, four distinct paths. The lines come in the order of the first failures.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0], "Missing picture: img/none");
    EXPECT_EQ(log.Lines()[1], "Missing font: fonts/none");
    EXPECT_EQ(log.Lines()[2], "Missing clip: audio/none");
    EXPECT_EQ(log.Lines()[3], "Missing template: prefabs/none");
    // A file with a name the loader does not try is not found either.
    Write("img/other.gif", std::string("GIF89a"));
    EXPECT_EQ(resources.LoadPicture("img/other"), nullptr);
    EXPECT_TRUE(log.Contains("Missing picture: img/other"));
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefused)
{
    const fs::path inside = root_ / "inner";
    fs::create_directories(inside);
    Write("secret.png", Png(2, 2));  // one level above the resource root given below
    engine::Resources resources(inside);
    engine::LogCapture log;
    // Climbing at the start, climbing through a subfolder, an absolute path and an empty one. The
    // secret.png file does exist, so the null for the first three comes from the refusal and not
    // from a missing file.
    for (const std::string& path : std::vector<std::string>{"../secret", "img/../../secret", (root_ / "secret").string(), ""}) {
        EXPECT_EQ(resources.LoadPicture(path), nullptr) << path;
        EXPECT_TRUE(resources.Resolve(path, {".png"}).empty()) << path;
    }
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Refused picture path"));
    // A name that merely contains two dots is an ordinary name.
    Write("inner/img/a..b.png", Png(2, 3));
    EXPECT_NE(resources.LoadPicture("img/a..b"), nullptr);
}

TEST_F(ResourcesTest, NineSliceSidecar)
{
    Write("ui/panel.png", Png(100, 60));
    // The sidecar's name is the picture's full file name plus .slice, and its numbers run left,
    // top, right, bottom, fractions allowed.
    Write("ui/panel.png.slice", std::string("12 8 14.5 10\n"));
    engine::Resources resources(root_);
    const engine::Picture* panel = resources.LoadPicture("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->slice.left, 12.0f);
    EXPECT_EQ(panel->slice.top, 8.0f);
    EXPECT_EQ(panel->slice.right, 14.5f);
    EXPECT_EQ(panel->slice.bottom, 10.0f);
}

TEST_F(ResourcesTest, MalformedSidecarIsIgnoredWithALogLine)
{
    // In turn: too few numbers, no numbers, too many, a negative one, left + right = 120 over the
    // width of 100, top + bottom = 80 over the height of 60, an empty file, and text stuck to the
    // last number.
    const char* const sidecars[] = {"1 2 3", "a b c d", "1 2 3 4 5", "-1 2 3 4", "60 0 60 0", "0 40 0 40", "", "1 2 3 4x"};
    for (const char* text : sidecars) {
        // A new instance per pass, because the cached handle of ui/button would keep the slice of
        // the first sidecar.
        engine::Resources resources(root_);
        Write("ui/button.png", Png(100, 60));
        Write("ui/button.png.slice", std::string(text));
        engine::LogCapture log;
        const engine::Picture* button = resources.LoadPicture("ui/button");
        ASSERT_NE(button, nullptr) << text;
        EXPECT_TRUE(button->slice.Empty()) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("button.png.slice")) << text;
    }
}

TEST_F(ResourcesTest, ImageSizeFromHeaders)
{
    int width = -1;
    int height = -1;
    EXPECT_TRUE(engine::ReadImageSize(Write("a.png", Png(1080, 1920)), &width, &height));
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 1920);
    EXPECT_TRUE(engine::ReadImageSize(Write("b.jpg", Jpeg(4032, 3024)), &width, &height));
    EXPECT_EQ(width, 4032);
    EXPECT_EQ(height, 3024);
    EXPECT_TRUE(engine::ReadImageSize(Write("c.jpg", Jpeg(77, 55, 0xC2)), &width, &height)) << "progressive";
    EXPECT_EQ(width, 77);
    EXPECT_EQ(height, 55);

    for (const char* kind : {"VP8 ", "VP8L", "VP8X"}) {
        EXPECT_TRUE(engine::ReadImageSize(Write("d.webp", Webp(kind, 1040, 1540)), &width, &height)) << kind;
        EXPECT_EQ(width, 1040) << kind;
        EXPECT_EQ(height, 1540) << kind;
    }

    // Any write by a failing read would replace this value, which is checked after the loop.
    width = -1;
    Bytes truncatedPng = Png(5, 5);
    Bytes badStartCode = Webp("VP8 ", 10, 10);
    // Offset 23 is the first start code byte: 12 for the RIFF header, 8 for the chunk header, 3 of
    // frame tag.
    badStartCode[23] = 0;
    Bytes truncatedWebp = Webp("VP8X", 10, 10);
    // The width sits at bytes 24 to 26 and the height at 27 to 29, so this cuts inside the width
    // although the signature and chunk tag are whole.
    truncatedWebp.resize(26);
    // Starts with RIFF like a WebP, but the form type after the size is WAVE.
    Bytes wavNotWebp = Wav(8000, 1, 8, 100);
    // The width ends at byte 19 and the height starts at byte 20, so the width can still be read
    // and the height cannot.
    truncatedPng.resize(20);
    Bytes scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xD9};
    // 0xC4 lies among the frame markers 0xC0 to 0xCF but starts a Huffman table, so a reader must
    // not take that whole range for frame headers.
    Bytes huffmanOnly = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00};
    for (const auto& [name, bytes] : {std::pair{"text.png", Bytes{'h', 'e', 'l', 'l', 'o'}}, std::pair{"short.png", truncatedPng},
                                      std::pair{"scan.jpg", scanFirst}, std::pair{"dht.jpg", huffmanOnly},
                                      std::pair{"zero.png", Png(0, 10)}, std::pair{"empty.png", Bytes{}},
                                      std::pair{"start.webp", badStartCode}, std::pair{"short.webp", truncatedWebp},
                                      std::pair{"riff.webp", wavNotWebp}, std::pair{"zero.webp", Webp("VP8 ", 0, 7)}}) {
        EXPECT_FALSE(engine::ReadImageSize(Write(name, bytes), &width, &height)) << name;
    }
    EXPECT_EQ(width, -1) << "a failed read leaves the outputs alone";
    EXPECT_FALSE(engine::ReadImageSize(root_ / "absent.png", &width, &height));
}

TEST_F(ResourcesTest, WebpPicturesComeAfterPngAndJpeg)
{
    Write("img/frame.webp", Webp("VP8X", 360, 460));
    Write("img/both.jpg", Jpeg(20, 20));
    Write("img/both.webp", Webp("VP8 ", 30, 30));
    engine::Resources resources(root_);
    const engine::Picture* frame = resources.LoadPicture("img/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->File(), root_ / "img/frame.webp");
    EXPECT_EQ(frame->NativeSize(), (engine::Vec2{360.0f, 460.0f}));
    ASSERT_NE(resources.LoadPicture("img/both"), nullptr);
    EXPECT_EQ(resources.LoadPicture("img/both")->File(), root_ / "img/both.jpg");
}

// A ".link" file holds the path of the resource whose bytes stand in for it.
TEST_F(ResourcesTest, LinksResolveToTheResourceTheyName)
{
    Write("img/Big/kedi.jpg", Jpeg(1050, 1400));
    Write("img/Big/kedi.jpg.slice", std::string("1 2 3 4"));
    Write("img/Show/Cat/1.link", std::string("img/Big/kedi\n"));
    // The spaces around the path are trimmed, as is the line end of the link above.
    Write("img/Show/Cat/2.link", std::string("  img/Show/Cat/1  "));  // a link to a link
    Write("fonts/eng.ttf", std::string("font"));
    Write("fonts/tr.link", std::string("fonts/eng"));
    Write("audio/a.ogg", Ogg(false, 44100, 44100));
    Write("audio/b.link", std::string("audio/a"));
    engine::Resources resources(root_);

    const engine::Picture* shown = resources.LoadPicture("img/Show/Cat/1");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Path(), "img/Show/Cat/1") << "the handle keeps the path it was asked by";
    EXPECT_EQ(shown->Name(), "1");
    EXPECT_EQ(shown->File(), root_ / "img/Big/kedi.jpg");
    EXPECT_EQ(shown->Width(), 1050);
    EXPECT_EQ(shown->slice.left, 1.0f) << "the target's sidecar";
    ASSERT_NE(resources.LoadPicture("img/Show/Cat/2"), nullptr);
    EXPECT_EQ(resources.LoadPicture("img/Show/Cat/2")->File(), root_ / "img/Big/kedi.jpg");
    EXPECT_NE(resources.LoadPicture("img/Show/Cat/2"), shown) << "one handle per path";
    ASSERT_NE(resources.LoadFont("fonts/tr"), nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/tr")->File(), root_ / "fonts/eng.ttf");
    EXPECT_EQ(resources.LoadFont("fonts/tr")->Name(), "tr");
    ASSERT_NE(resources.LoadClip("audio/b"), nullptr);
    EXPECT_DOUBLE_EQ(resources.LoadClip("audio/b")->Seconds(), 1.0);
    EXPECT_EQ(resources.Resolve("img/Show/Cat/1", {".jpg"}), root_ / "img/Big/kedi.jpg");
    EXPECT_TRUE(resources.Resolve("img/Show/Cat/1", {".png"}).empty()) << "the target too is tried by the given extensions";
    // A real file beside a link wins.
    Write("fonts/ru.ttf", std::string("own"));
    Write("fonts/ru.link", std::string("fonts/eng"));
    EXPECT_EQ(resources.LoadFont("fonts/ru")->File(), root_ / "fonts/ru.ttf");
}

TEST_F(ResourcesTest, BrokenLinksFindNothing)
{
    const fs::path inside = root_ / "inner";
    // A real file above the resource root: a link to it must be refused just as a direct path is.
    Write("secret.png", Png(2, 2));
    Write("inner/img/out.link", std::string("../secret"));
    Write("inner/img/abs.link", (root_ / "secret").string());
    Write("inner/img/empty.link", std::string(" \n"));
    Write("inner/img/self.link", std::string("img/self"));
    // Two links that name each other; the limit of 4 links checked at the end is what stops the
    // search.
    Write("inner/img/loopA.link", std::string("img/loopB"));
    Write("inner/img/loopB.link", std::string("img/loopA"));
    Write("inner/img/gone.link", std::string("img/nothing"));
    engine::Resources resources(inside);
    engine::LogCapture log;
    for (const char* path : {"img/out", "img/abs", "img/empty", "img/self", "img/loopA", "img/gone"}) {
        EXPECT_EQ(resources.LoadPicture(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(std::string("Missing picture: ") + path)) << path;
    }
    EXPECT_TRUE(log.Contains("more than 4 links"));
}

TEST_F(ResourcesTest, UnreadablePictureIsNullWithALogLine)
{
    Write("img/broken.png", std::string("not a picture"));
    engine::Resources resources(root_);
    engine::LogCapture log;
    EXPECT_EQ(resources.LoadPicture("img/broken"), nullptr);
    EXPECT_EQ(resources.LoadPicture("img/broken"), nullptr);
    // The second load adds no line: a failure is remembered per path.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("broken.png"));
}

TEST_F(ResourcesTest, FontExtensions)
{
    // One byte is enough because loading a font does not check its contents.
    Write("fonts/a.otf", std::string("x"));
    Write("fonts/b.ttc", std::string("x"));
    Write("fonts/c.ttc", std::string("x"));
    // Written after c.ttc and still chosen, so the order comes from the extensions and not from
    // which file came first.
    Write("fonts/c.ttf", std::string("x"));
    engine::Resources resources(root_);
    ASSERT_NE(resources.LoadFont("fonts/a"), nullptr);
    EXPECT_EQ(resources.LoadFont("fonts/a")->File(), root_ / "fonts/a.otf");
    EXPECT_EQ(resources.LoadFont("fonts/b")->Name(), "b");
    EXPECT_EQ(resources.LoadFont("fonts/c")->File(), root_ / "fonts/c.ttf");
}

TEST_F(ResourcesTest, ClipLengths)
{
    // Frames over rate: 33075 / 22050 = 1.5. The two channels must not double it.
    EXPECT_DOUBLE_EQ(engine::ReadWavSeconds(Write("a.wav", Wav(22050, 2, 16, 33075))), 1.5);
    EXPECT_DOUBLE_EQ(engine::ReadWavSeconds(Write("b.wav", Wav(8000, 1, 8, 2000))), 0.25);
    EXPECT_DOUBLE_EQ(engine::ReadWavSeconds(Write("f.wav", Wav(48000, 1, 32, 4800, 3))), 0.1) << "float samples";
    // Below zero means no length could be given; format tag 2 is compressed ADPCM, unlike the PCM
    // (1) and float (3) files above.
    EXPECT_LT(engine::ReadWavSeconds(Write("adpcm.wav", Wav(8000, 1, 4, 2000, 2))), 0.0);
    EXPECT_LT(engine::ReadWavSeconds(Write("text.wav", std::string("RIFF...."))), 0.0);
    EXPECT_LT(engine::ReadWavSeconds(root_ / "absent.wav"), 0.0);

    Write("audio/music.ogg", Ogg(false, 44100, 44100 * 3));
    // The end position is 96312 and the pre-skip 312, which leaves 96000 / 48000 = 2 seconds.
    // Dividing by the header's 24000 would give 4.
    Write("audio/voice.ogg", Ogg(true, 24000, 48000 * 2 + 312, 312));
    Write("audio/music.wav", Wav(8000, 1, 8, 8000));
    // Has the RIFF and WAVE marks but no chunk a length could be read from.
    Write("audio/broken.wav", std::string("RIFF1234WAVEjunk"));
    engine::Resources resources(root_);
    const engine::AudioClip* music = resources.LoadClip("audio/music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->File(), root_ / "audio/music.wav") << ".wav comes before .ogg";
    EXPECT_DOUBLE_EQ(music->Seconds(), 1.0);
    fs::remove(root_ / "audio/music.wav");
    // The first instance still holds the .wav handle in its cache; a new one has to search the
    // disk and finds the .ogg.
    engine::Resources fresh(root_);
    ASSERT_NE(fresh.LoadClip("audio/music"), nullptr);
    EXPECT_DOUBLE_EQ(fresh.LoadClip("audio/music")->Seconds(), 3.0);
    ASSERT_NE(fresh.LoadClip("audio/voice"), nullptr);
    EXPECT_DOUBLE_EQ(fresh.LoadClip("audio/voice")->Seconds(), 2.0) << "Opus: 48 kHz granules less the pre-skip";
    EXPECT_EQ(fresh.LoadClip("audio/voice")->Name(), "voice");

    engine::LogCapture log;
    EXPECT_EQ(fresh.LoadClip("audio/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.wav"));
}

TEST_F(ResourcesTest, Templates)
{
    engine::Resources resources(root_);
    EXPECT_FALSE(resources.HasTemplate("Prefabs/Uyari"));
    // The builder returns null and the prefab is still given out, so LoadTemplate does not judge
    // what a builder makes.
    resources.RegisterTemplate("Prefabs/Uyari", [](engine::World&) { return static_cast<engine::Object*>(nullptr); });
    EXPECT_TRUE(resources.HasTemplate("Prefabs/Uyari"));
    const engine::Prefab* prefab = resources.LoadTemplate("Prefabs/Uyari");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->Path(), "Prefabs/Uyari");
    EXPECT_EQ(prefab->Name(), "Uyari");
    // Registering again keeps the handle that was given out.
    resources.RegisterTemplate("Prefabs/Uyari", [](engine::World&) { return static_cast<engine::Object*>(nullptr); });
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Uyari"), prefab);
    EXPECT_EQ(prefab->Name(), "Uyari");
}

}  // namespace
