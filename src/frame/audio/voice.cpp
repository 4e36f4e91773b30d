/*
 * Speaks lines from packaged files, through the stream cache that the persistent controller owns.
 * A cue becomes a path, and that path is also the cache key, so a repeated line reuses its open
 * stream until the controller releases it at the scene's end. Stopping, pausing and resuming walk
 * over the lines that the cache reports. The praise and encouragement at the end build on these,
 * with counters kept in the shared state.
 */
#include "frame/audio/voice.h"

#include "frame/audio/sound_controller.h"
#include "frame/debug_output.h"
#include "platform/log.h"
#include "platform/storage/package.h"

#include "assets/voice/welcome.h"

namespace {

constexpr int priority = 5;
constexpr int mistakes_per_answer = 3;

/// Null until start-up has made the controller.
StreamCache* streams(const Game& game) {
    obj_sound_controller* controller = game.world().first<obj_sound_controller>();
    return controller ? &controller->streams : nullptr;
}

std::vector<SoundInstance> playing_lines(const Game& game) {
    const StreamCache* cache = streams(game);
    return cache ? cache->playing() : std::vector<SoundInstance>{};
}

Stream open_line(Game& game, StreamCache& cache, std::string_view path) {
    if (Stream known = cache.find(path))
        return known;

    const std::string file = joined(path, ".ogg");
    // A missing file leaves nothing in the cache, so each new request for it is looked up and
    // logged again.
    if (!game.package().exists(file)) {
        game.log().missing(file);
        sd(game, "ERRORE AUDIO no file " + file);
        return nullptr;
    }
    Stream stream = cache.open(path, file);
    if (!stream)
        sd(game, " FAILD audio load .ogg");
    return stream;
}

} // namespace

std::string voice_path(const Game& game, Cue cue) {
    // With the language "en", a cue x in the group welcome gives voiceover/welcome/en/x. As the
    // language is part of the key, a change of language never finds the old recording.
    return joined("voiceover/", cue.group, "/", game.state().local, "/", cue.name);
}

SoundInstance play_file(Game& game, Cue cue) {
    return play_file(game, voice_path(game, cue));
}

SoundInstance play_file(Game& game, std::string_view path) {
    StreamCache* cache = streams(game);
    // The cache is missing until the controller exists, and a line asked for before then is
    // dropped, not queued.
    if (!cache || !game.state().sound)
        return {};
    const Stream stream = open_line(game, *cache, path);
    if (!stream || game.audio().is_playing(stream))
        return {};
    // Words never make way for themselves; the one tune played as a file, the intro's, makes way for them as
    // the music does.
    return game.audio().play(stream, {.priority = priority, .under_voice = UnderVoice::music});
}

bool file_is_playing(const Game& game, SoundInstance instance) {
    return game.state().sound && game.audio().is_playing(instance);
}

double file_frames(const Game& game, SoundInstance instance) {
    // The length in seconds times the frame rate: 2.5 seconds at 60 frames a second make 150
    // frames.
    return game.audio().length(instance) * game.world().frame_rate();
}

void stop_file(Game& game, SoundInstance instance) {
    game.audio().stop(instance);
}

bool is_voice_play(const Game& game) {
    return game.state().sound && !playing_lines(game).empty();
}

void off_voice(Game& game) {
    // The streams stay in the cache, so a line stopped here can be played again without opening
    // its file.
    for (const SoundInstance line : playing_lines(game))
        game.audio().stop(line);
}

void voice_stop(Game& game) {
    if (game.state().sound)
        off_voice(game);
}

void voice_pause(Game& game) {
    if (game.state().sound)
        for (const SoundInstance line : playing_lines(game))
            game.audio().pause(line);
}

void voice_resume(Game& game) {
    if (game.state().sound)
        for (const SoundInstance line : playing_lines(game))
            game.audio().resume(line);
}

SoundInstance insp_voice(Game& game) {
    // The counter rises before the test, so the first call takes the first line, the second call
    // the other, and so on in turn.
    const bool odd = ++game.state().insp_cnt % 2 == 1;
    // The stop must come first, because play_file refuses a line that is still playing.
    voice_stop(game);
    return play_file(game, odd ? voice::welcome::inspiration_yes_1 : voice::welcome::inspiration_yes_2);
}

SoundInstance dism_voice(Game& game) {
    // The count rises even while a voice speaks. Mistakes 1 and 2 pass in silence and 3 is
    // answered, but if something is being said at that moment, the next chance is mistake 6.
    if (++game.state().dism_cnt % mistakes_per_answer != 0 || is_voice_play(game))
        return {};
    return play_file(
        game, game.random().pick({voice::welcome::inspiration_no_1, voice::welcome::inspiration_no_2}));
}
