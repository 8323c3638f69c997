// Ogg Vorbis writer: libvorbisenc in variable-bit-rate mode, pages collected in memory and
// written in one go. Nothing in the output depends on the time or the machine's state.
#include "tools/soundgen/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/soundgen/wav.h"

namespace snd {

namespace {

// Encodes a clip by pushing clamped float samples through libvorbis in chunks and gathering the
// finished Ogg pages in one string, which goes to write_file at the very end, so a refused encoder
// setup writes no file. The three header packets are flushed first, then the chunks are submitted
// and drained in turn, and a zero-length submission ends the stream. These steps share one
// analysis state, block and stream, which are cleared in the reverse order of their setup.
void append_page(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// Moves every finished block through the encoder and the packetiser into `out`.
void drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::string& out) {
    ogg_packet packet;
    ogg_page page;
    // The encoder returns 1 here while it has enough buffered samples for another block; when it
    // needs more input the loop ends and the caller submits the next chunk.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // With a null packet the result stays in the block for the bitrate manager, which hands
        // packets out in the inner loop.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) append_page(out, page);
        }
    }
}

}  // namespace

bool write_ogg(const Clip& clip, const std::filesystem::path& file, float quality, uint32_t serial) {
    const int channels = clip.channels == 2 ? 2 : 1;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, RATE, quality) != 0) {
        vorbis_info_clear(&info);
        std::fprintf(stderr, "soundgen: the Vorbis encoder refused %d channels at quality %.2f\n", channels, quality);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, int(serial));

    std::string out;
    {
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codeHeader);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);   // audio starts on a new page
    }

    // A clip of 10000 frames goes in as 4096, 4096 and 1808 frames.
    constexpr size_t CHUNK = 4096;
    const size_t frames = clip.frames();
    for (size_t start = 0; start < frames; start += CHUNK) {
        const size_t n = std::min(CHUNK, frames - start);
        // The buffer belongs to the encoder and must be requested again for each chunk.
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        for (size_t i = 0; i < n; ++i) {
            buffer[0][i] = std::clamp(clip.left[start + i], -1.0f, 1.0f);
            if (channels == 2) buffer[1][i] = std::clamp(clip.right[start + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&dsp, int(n));
        drain(dsp, block, stream, out);
    }
    // Without this call the last samples would stay buffered and no packet would carry the
    // end-of-stream mark.
    vorbis_analysis_wrote(&dsp, 0);   // end of stream
    drain(dsp, block, stream, out);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);

    return write_file(out, file);
}

}  // namespace snd
