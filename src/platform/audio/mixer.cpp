#include "platform/audio/mixer.h"

#include "platform/device/muted_errors.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

ALCdevice* open_sound_card() {
    // The sound drivers complain at length about each card that is not there.
    const MutedErrors muted;
    return alcOpenDevice(nullptr);
}

} // namespace

struct Mixer::Device {
    ALCdevice* handle;
    ALCcontext* context;

    Device(ALCdevice* handle, const ALCint* attributes)
        : handle(handle), context(handle ? alcCreateContext(handle, attributes) : nullptr) {}
    Device(const Device&) = delete;
    ~Device() {
        alcSetThreadContext(nullptr);
        if (context)
            alcDestroyContext(context);
        if (handle)
            alcCloseDevice(handle);
    }

    /// Called before every use, because another game's mixer may have been used since.
    void select() const { alcSetThreadContext(context); }
};

std::unique_ptr<Mixer> Mixer::on_sound_card() {
    constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    std::unique_ptr<Mixer> mixer = with(std::make_unique<Device>(open_sound_card(), attributes));
    if (!mixer)
        std::fputs("There is no sound card, so the game is silent.\n", stderr);
    return mixer;
}

std::unique_ptr<Mixer> Mixer::in_memory() {
    constexpr ALCint attributes[] = {ALC_FREQUENCY,
                                     Audio::sample_rate, //
                                     ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT, //
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT, //
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
    return with(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
}

std::unique_ptr<Mixer> Mixer::with(std::unique_ptr<Device> device) {
    return std::unique_ptr<Mixer>(device->context ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> opened) : device(std::move(opened)) {
    device->select();
    // Each emitter has its own reach, which is already in a playback's gain.
    alDistanceModel(AL_NONE);
}

Mixer::~Mixer() {
    device->select();
}

bool Mixer::connected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device->handle, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void Mixer::follow(std::span<const Playback> playbacks, Vec2 listener, double master_gain,
                   const std::function<bool(std::string_view name)>& heard) {
    device->select();
    fading.clear();
    fading.swap(channels);
    // The same sound played many times over at once, as rubble landing by the dozen, would clip: together
    // they are only as loud as uncorrelated sounds add up to, each turned down by the root of their number.
    std::map<const void*, int> at_once;
    for (const Playback& playback : playbacks)
        ++at_once[playback.data.get()];
    for (const Playback& playback : playbacks) {
        const auto own = std::ranges::find_if(fading, [&](const Channel& c) { return c.follows(playback); });
        if (own == fading.end())
            channels.emplace_back(playback);
        else
            channels.splice(channels.end(), fading, own);
        const bool muted = heard && !heard(playback.data->name);
        const double shared = 1 / std::sqrt(double(at_once[playback.data.get()]));
        channels.back().update(playback, listener, muted ? 0 : master_gain * shared);
    }
    for (Channel& channel : fading)
        channel.hush();
}

void Mixer::report_to(std::span<Playback> playbacks) const {
    device->select();
    for (Playback& playback : playbacks)
        for (const Channel& channel : channels)
            if (channel.follows(playback))
                channel.report_to(playback);
}

void Mixer::mix_frame(std::vector<std::int16_t>& recording, double seconds) {
    const int length = int(std::lround(Audio::sample_rate * seconds));
    std::vector<float> mixed(2 * std::size_t(length));
    alcRenderSamplesSOFT(device->handle, mixed.data(), length);
    for (const float sample : mixed)
        recording.push_back(std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
}
