/*
 * Writes 16-bit stereo samples as a WAV file, a heading of sizes and format followed by the
 * samples.
 */
#include "pilot/wav.h"

#include <fstream>

bool save_wav(const std::string& file, const std::vector<std::int16_t>& samples, int sample_rate) {
    constexpr int channels = 2;
    constexpr int sample_bytes = 2;
    constexpr int plain_samples = 1;
    constexpr int format_bytes = 16;
    constexpr int heading_bytes = 36;

    std::ofstream out(file, std::ios::binary);
    // Puts the lowest byte first, as the format asks, whatever the machine's own order.
    const auto put = [&out](std::size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            out.put(char(value >> (8 * byte)));
    };
    out << "RIFF";
    // The size leaves out the first 8 bytes of the file.
    put(heading_bytes + samples.size() * sample_bytes, 4);
    out << "WAVEfmt ";
    put(format_bytes, 4);
    put(plain_samples, 2);
    put(channels, 2);
    put(sample_rate, 4);
    put(std::size_t(sample_rate) * channels * sample_bytes, 4);
    put(std::size_t(channels) * sample_bytes, 2);
    put(std::size_t(8) * sample_bytes, 2);
    out << "data";
    put(samples.size() * sample_bytes, 4);
    for (const std::int16_t sample : samples)
        put(std::uint16_t(sample), sample_bytes);
    // Flushing first makes a late write error show; a file that did not open gives false too.
    return bool(out.flush());
}
