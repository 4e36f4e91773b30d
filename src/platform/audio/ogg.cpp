/*
 * Checks and decodes Ogg Vorbis held in memory. load_ogg() walks the pages, then opens the sound
 * with a temporary OggReader that fills in its format and length. A reader passes itself to
 * vorbisfile as the data source, and the callbacks move its offset through the bytes. When opening
 * fails, file is null and the other methods do nothing or return false or 0.
 */
#include "platform/audio/ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace {

/// The decoder skips bad pages and takes a cut-off file for a short one, so the pages are checked first.
bool pages_are_whole(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, long(bytes.size())));
    ogg_sync_wrote(&sync, long(bytes.size()));
    ogg_page page;
    bool ended = false;
    // ogg_sync_pageout verifies each page's checksum and gives 1 only when no bytes had to be
    // skipped, so damage, or data that stops before the last page, leaves ended false.
    while (!ended && ogg_sync_pageout(&sync, &page) == 1)
        ended = ogg_page_eos(&page) != 0;
    ogg_sync_clear(&sync);
    return ended;
}

} // namespace

std::shared_ptr<const StreamData> load_ogg(std::string name, std::string bytes) {
    // The bytes move to their final place first, because the reader keeps only a view of them.
    auto data = std::make_shared<StreamData>(StreamData{std::move(name), std::move(bytes)});
    const bool sound = pages_are_whole(data->bytes) && OggReader(data->bytes).describe(*data);
    return sound && data->channels <= 2 && data->samples > 0 ? data : nullptr;
}

OggReader::OggReader(std::string_view bytes) : bytes(bytes), file(std::make_unique<OggVorbis_File>()) {
    const ov_callbacks from_memory{
        .read_func =
            [](void* into, std::size_t size, std::size_t count, void* source) {
                auto& self = *static_cast<OggReader*>(source);
                const std::size_t copied =
                    self.bytes.copy(static_cast<char*>(into), size * count, self.offset);
                self.offset += copied;
                return copied / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t by, int whence) {
                auto& self = *static_cast<OggReader*>(source);
                const std::size_t from = whence == SEEK_SET   ? 0
                                         : whence == SEEK_CUR ? self.offset
                                                              : self.bytes.size();
                // A negative step wraps in unsigned arithmetic and comes out right: from 100 by
                // -30 gives 70. The cap keeps offset within what copy() accepts.
                self.offset = std::min(from + std::size_t(by), self.bytes.size());
                return 0;
            },
        .tell_func = [](void* source) { return long(static_cast<OggReader*>(source)->offset); }};
    if (ov_open_callbacks(this, file.get(), nullptr, 0, from_memory) != 0)
        file.reset();
}

OggReader::~OggReader() {
    if (file)
        ov_clear(file.get());
}

bool OggReader::describe(StreamData& data) const {
    // Chained streams may each have their own rate and channels, and StreamData has room for one
    // set.
    if (!file || ov_streams(file.get()) != 1)
        return false;
    const vorbis_info& info = *ov_info(file.get(), 0);
    data.channels = info.channels;
    data.rate = int(info.rate);
    data.samples = ov_pcm_total(file.get(), 0);
    return true;
}

void OggReader::seek(std::int64_t sample) {
    if (file)
        ov_pcm_seek(file.get(), sample);
}

std::size_t OggReader::read(std::span<std::int16_t> into) {
    if (!file)
        return 0;
    const long count = ov_read(file.get(), reinterpret_cast<char*>(into.data()), int(into.size_bytes()),
                               std::endian::native == std::endian::big, sizeof(std::int16_t), true, nullptr);
    // ov_read counts bytes and reports errors as negative numbers, which become 0 here and so read
    // as the end.
    return std::size_t(std::max(count, 0L)) / sizeof(std::int16_t);
}
