// An OpenAL source, fed with one playback's samples. Its context must be current for every call.
#pragma once

#include "platform/audio/ogg.h"
#include "platform/audio/playback.h"

#include <deque>

class Channel {
public:
    /// Starts from where the playback stands.
    explicit Channel(const Playback& playback);
    Channel(const Channel&) = delete;
    ~Channel();

    /// False once the playback has jumped elsewhere.
    bool follows(const Playback& playback) const;
    /// Takes over the playback's gain, pitch and pause, and decodes ahead.
    void update(const Playback& playback, Vec2 listener, double master_gain);
    /// Tells the playback how far it has really been heard.
    void report_to(Playback& playback) const;
    /// Fades out within a frame.
    void hush();

private:
    struct Buffer {
        unsigned name;
        std::int64_t samples;
    };

    int query(int property) const;
    void drop_played_buffers();
    void queue_buffer();

    SoundInstance instance;
    int jumps;
    Stream data;
    bool loop;
    OggReader reader;
    unsigned source = 0;
    std::deque<Buffer> queue;
    std::int64_t samples_before_queue;
    bool all_decoded = false;
};
