// Ogg Vorbis files, held in memory as they are packaged and decoded a little at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct OggVorbis_File;

struct StreamData {
    std::string name; ///< of the asset, or the path less ".ogg"
    std::string bytes;
    int channels = 0;
    int rate = 0;
    std::int64_t samples = 0; ///< in each channel

    double seconds() const { return double(samples) / rate; }
};

/// Null unless `bytes` are one whole, undamaged sound in mono or stereo.
std::shared_ptr<const StreamData> load_ogg(std::string name, std::string bytes);

class OggReader {
public:
    /// `bytes` must outlive the reader.
    explicit OggReader(std::string_view bytes);
    OggReader(const OggReader&) = delete;
    ~OggReader();

    /// Fills in the format and length; false when the bytes are not Vorbis.
    bool describe(StreamData& data) const;
    void seek(std::int64_t sample);
    /// Decodes some interleaved samples and returns their number, 0 at the end.
    std::size_t read(std::span<std::int16_t> into);

private:
    std::string_view bytes;
    std::size_t offset = 0;
    std::unique_ptr<OggVorbis_File> file; ///< null when it did not open
};
