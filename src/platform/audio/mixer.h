// Makes playbacks heard through OpenAL, on a sound card or into memory.
#pragma once

#include "platform/audio/channel.h"

#include <list>

class Mixer {
public:
    /// Both are null when there is no such device.
    static std::unique_ptr<Mixer> on_sound_card();
    static std::unique_ptr<Mixer> in_memory();

    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// False once the sound card has been unplugged.
    bool connected() const;

    /// Starts, changes and ends channels to match the playbacks. Those not `heard` play at no gain.
    void follow(std::span<const Playback> playbacks, Vec2 listener, double master_gain,
                const std::function<bool(std::string_view name)>& heard);
    /// Sets each playback's position to what the sound card has played of it.
    void report_to(std::span<Playback> playbacks) const;
    /// In memory only: appends one frame of interleaved stereo.
    void mix_frame(std::vector<std::int16_t>& recording, double seconds);

private:
    struct Device;

    explicit Mixer(std::unique_ptr<Device> opened);
    static std::unique_ptr<Mixer> with(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
    std::list<Channel> channels;
    std::list<Channel> fading; ///< kept for one more frame, as a sudden stop would click
};
