/*
 * Streams one playback through an OpenAL source as a queue of short decoded buffers. update() sets
 * gain, pitch and place, frees the buffers already played, and decodes new ones behind them.
 * samples_before_queue counts what lies before the queue's front, so adding the source's own
 * offset gives the place in the whole sound, which report_to() passes to the playback.
 */
#include "platform/audio/channel.h"

#include <AL/al.h>

namespace {

constexpr double buffer_seconds = 0.2;
/// Enough to play on while a scene loads. It is built up over several frames.
constexpr std::size_t buffers_ahead = 10;
constexpr int buffers_per_frame = 2;
/// A mono sound is shared between the two speakers; this keeps a stereo one level with it.
constexpr double stereo_gain = 0.596;
/// Where the left and right speakers stand.
constexpr double widest_pan = to_radians(30);

} // namespace

Channel::Channel(const Playback& playback)
    : instance(playback.instance), jumps(playback.jumps), data(playback.data), loop(playback.how.loop),
      reader(data->bytes), samples_before_queue(std::llround(playback.position * data->rate)) {
    alGenSources(1, &source);
    if (samples_before_queue > 0)
        reader.seek(std::min(samples_before_queue, data->samples));
}

Channel::~Channel() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &source);
    for (const Buffer& buffer : queue)
        alDeleteBuffers(1, &buffer.name);
}

bool Channel::follows(const Playback& playback) const {
    return playback.instance == instance && playback.jumps == jumps;
}

void Channel::update(const Playback& playback, Vec2 listener, double master_gain) {
    const double gain = playback.gain_at(listener) * master_gain * (data->channels == 2 ? stereo_gain : 1);
    const double angle = playback.pan_at(listener) * widest_pan;
    // OpenAL clamps the gain to AL_MAX_GAIN, 1 by default, so the ceiling is raised for louder
    // sounds.
    alSourcef(source, AL_MAX_GAIN, float(std::max(gain, 1.0)));
    alSourcef(source, AL_GAIN, float(gain));
    alSourcef(source, AL_PITCH, float(playback.how.pitch));
    // The source sits on a unit circle before OpenAL's default listener, who faces down negative
    // z: a pan of 1 is 30 degrees, at (0.5, 0, -0.87).
    alSource3f(source, AL_POSITION, float(std::sin(angle)), 0, float(-std::cos(angle)));

    // The state is read first: a source that runs dry later must not start its old buffers over.
    const bool running = query(AL_SOURCE_STATE) == AL_PLAYING;
    drop_played_buffers();
    for (int i = 0; i < buffers_per_frame && queue.size() < buffers_ahead && !all_decoded; ++i)
        queue_buffer();
    if (playback.paused)
        alSourcePause(source);
    else if (!running && !queue.empty())
        alSourcePlay(source);
}

void Channel::report_to(Playback& playback) const {
    // The offset is read before the state: a source that stops in between takes the first branch,
    // and its reset offset goes unused. A looping sound of 100 samples with 250 heard stands at
    // 50.
    const std::int64_t heard = samples_before_queue + query(AL_SAMPLE_OFFSET);
    if (query(AL_SOURCE_STATE) == AL_STOPPED || queue.empty())
        playback.finished = all_decoded;
    else
        playback.position = double(loop ? heard % data->samples : heard) / data->rate;
}

void Channel::hush() {
    alSourcef(source, AL_GAIN, 0);
}

int Channel::query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Channel::drop_played_buffers() {
    const bool ran_dry = query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source, 1, &name);
        alDeleteBuffers(1, &name);
        // OpenAL returns buffers in the order they were queued, so the front entry is the one just
        // freed.
        samples_before_queue += queue.front().samples;
        queue.pop_front();
    }
    // A stopped source would count whatever is queued next as played.
    if (ran_dry)
        alSourceRewind(source);
}

void Channel::queue_buffer() {
    std::vector<std::int16_t> samples(std::size_t(std::ceil(buffer_seconds * data->rate) * data->channels));
    std::size_t filled = 0;
    // One read may fall short of the buffer, so reads repeat. A looping sound that ends mid-buffer
    // goes on from sample 0 without a gap; if even that read gives nothing, all_decoded ends the
    // loop.
    while (filled < samples.size() && !all_decoded) {
        std::size_t count = reader.read(std::span(samples).subspan(filled));
        if (count == 0 && loop) {
            reader.seek(0);
            count = reader.read(std::span(samples).subspan(filled));
        }
        all_decoded = count == 0;
        filled += count;
    }
    if (filled == 0)
        return;
    Buffer buffer{0, std::int64_t(filled) / data->channels};
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, data->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(filled * sizeof(std::int16_t)), data->rate);
    alSourceQueueBuffers(source, 1, &buffer.name);
    queue.push_back(buffer);
}
