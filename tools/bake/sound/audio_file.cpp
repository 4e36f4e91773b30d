/*
 * Encodes clips to Ogg Vorbis in memory and decodes recordings into clips. On the way out, samples
 * enter the Vorbis analyser, blocks leave it as packets, packets gather into pages, and the pages
 * are appended to one string. The three headers go out before any sound, and an end mark follows
 * the last of it.
 */
#include "sound/audio_file.h"

#include <fmt/core.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>

namespace bake::sound {
namespace {

// The library structures build on one another, so they are set up in order and cleared in reverse.
// A copy would clear the same memory twice, hence no copying.
class OggWriter {
public:
    OggWriter(const Clip& clip, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, long(clip.channels.size()), clip.rate, quality) != 0)
            throw Fault(fmt::format("Vorbis cannot hold {} samples a second", clip.rate));
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        // A fixed serial number, where Ogg streams often get a random one, keeps the bytes equal
        // from run to run.
        ogg_stream_init(&stream, 1);
        write_headers();
    }
    OggWriter(const OggWriter&) = delete;
    ~OggWriter() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void write(const Clip& clip, std::size_t from, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&state, int(count));
        for (const Samples& channel : clip.channels)
            std::copy_n(channel.data() + from, count, *buffers++);
        encode(count);
    }

    std::string finish() {
        // Writing zero samples tells libvorbis that the stream ends, which releases the blocks it
        // still holds back.
        encode(0);
        take_pages(ogg_stream_flush);
        return bytes;
    }

private:
    void write_headers() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis wants its first sound on a fresh page, so the headers are flushed out now.
        take_pages(ogg_stream_flush);
    }

    void encode(std::size_t count) {
        vorbis_analysis_wrote(&state, int(count));
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            take_pages(ogg_stream_pageout);
        }
    }

    // ogg_stream_pageout gives a page only when enough has gathered, ogg_stream_flush gives
    // whatever is left. Both return 0 when there is nothing to take.
    void take_pages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next_page(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

} // namespace

std::string encode_ogg(const Clip& clip, float quality) {
    constexpr std::size_t chunk = 4096;
    OggWriter writer(clip, quality);
    // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t from = 0; from < clip.length(); from += chunk)
        writer.write(clip, from, std::min(chunk, clip.length() - from));
    return writer.finish();
}

Clip read_audio(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> opened(sf_open(file.c_str(), SFM_READ, &info),
                                                             sf_close);
    if (!opened)
        throw Fault(fmt::format("{} is not a sound file", file.filename().string()));
    Clip clip{.channels = std::vector<Samples>(std::size_t(info.channels)), .rate = info.samplerate};
    const std::size_t width = clip.channels.size();
    Samples chunk(4096 * width);
    // The count is of single values, not of frames. The buffer holds whole frames, so i % width
    // starts on channel 0 after each read.
    while (const auto count = std::size_t(sf_read_float(opened.get(), chunk.data(), std::ssize(chunk))))
        for (std::size_t i = 0; i < count; ++i)
            clip.channels[i % width].push_back(chunk[i]);
    return clip;
}

} // namespace bake::sound
