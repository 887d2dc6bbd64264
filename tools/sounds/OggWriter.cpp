/*
 * Encodes mono float samples into an in-memory Ogg Vorbis file. Samples go block by block into the
 * Vorbis analyser, whose packets go into an Ogg stream, and the finished pages are appended to the
 * returned bytes. The three header packets must come first, and a zero-length write must close the
 * audio before the last flush. The quality and stream number are constants, so neither varies
 * between runs.
 */
#include "OggWriter.hpp"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace {
// Modest: short effects heard in a firefight lose nothing a player would miss.
constexpr float Quality = 0.2f;
constexpr int StreamNumber = 0x7a2e5101;
constexpr int Block = 1024;

// Copies the page at once, because its pointers lead into the stream's own buffers, which later
// calls reuse.
void Append(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}
} // namespace

std::vector<unsigned char> EncodeOgg(const Signal& samples, int sampleRate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, Quality) != 0)
        throw std::runtime_error("the Vorbis encoder refused its settings");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "tarnvale make_sounds");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, StreamNumber);

    std::vector<unsigned char> out;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // Flushing rather than waiting for full pages makes the audio start on a fresh page, as the
    // format requires.
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    Append(out, page);
            }
        }
    };
    // The last block may be short: 2500 samples go in as 1024, 1024 and 452.
    for (std::size_t at = 0; at < samples.size(); at += Block) {
        const int count = static_cast<int>(std::min<std::size_t>(Block, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i)
            buffer[0][i] = samples[at + static_cast<std::size_t>(i)];
        vorbis_analysis_wrote(&dsp, count);
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0); // the end
    drain();
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    // The info goes last, since the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
