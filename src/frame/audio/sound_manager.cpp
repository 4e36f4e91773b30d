/*
 * Plays packaged audio files by name, with voices and other sounds in separate caches. A request
 * passes the sound switch, then the cache, then a search of the package, and an opened stream
 * stays cached until its name is stopped. Stopping goes by name and first asks the persistence
 * list whether that name is spared in the current scene. The drawing code at the end lists what is
 * playing when the debug flag is on.
 */
#include "frame/audio/sound_manager.h"

#include "frame/audio/voice.h"
#include "frame/debug_output.h"
#include "frame/helpers.h"
#include "platform/graphics/graphics.h"
#include "platform/log.h"
#include "platform/storage/package.h"

namespace {

constexpr int priority = 10;
// The groups are tried in this order and the first file found wins, so the order matters when two
// groups share a cue name.
constexpr std::string_view searched_groups[] = {"loader",    "action", "assembly", "gas",
                                                "mini_game", "race",   "welcome",  "windows"};
constexpr std::string_view load_failure = "AUDIO_MENEDGER FUNCTION _load_file ";

} // namespace

SoundManager::SoundManager(Game& game)
    : game(game), streams_voices(game.audio()), streams_sounds(game.audio()) {
    _init();
}

void SoundManager::_init() {
    // This assignment replaces the whole list, so calling it again drops entries added since. The
    // empty scene list means that the name persists in every scene.
    persistent_sound_map = {{"snd_click", {}}};
}

SoundInstance SoundManager::play_file_snd(std::string_view name, const StreamRequest& request) {
    const Stream stream = load_file_snd(name, request);
    // Without restart, a stream that is still playing gives an empty instance. With it, play is
    // called again, and nothing here stops the earlier instance.
    if (!stream || (!request.restart && game.audio().is_playing(stream)))
        return {};
    return game.audio().play(stream,
                             {.priority = priority,
                              .loop = request.loop,
                              .under_voice = request.is_voice ? UnderVoice::kept : UnderVoice::effect});
}

Stream SoundManager::load_file_snd(std::string_view name, const StreamRequest& request) {
    // The switch is tested before the cache, so with sound off even a stream that is already open
    // is withheld, unless one of the two flags overrides it.
    if (!game.state().sound && !request.play_when_off && !request.ignore_switch)
        return nullptr;
    // The kind of request picks the cache, so one name asked for both as a voice and as a sound is
    // opened once in each.
    StreamCache& cache = request.is_voice ? streams_voices : streams_sounds;
    if (Stream known = cache.find(name))
        return known;

    const std::optional<std::string> file = find_file(name);
    if (!file) {
        game.log().missing(name);
        sd(game, joined(load_failure, "CANT FIND FILE FILE NAME : ", name));
        return nullptr;
    }
    Stream stream = cache.open(name, *file);
    if (!stream)
        sd(game, joined(load_failure, "CANT CREATE STREAM FILE NAME : ", name, " FILE PATH : ", *file));
    return stream;
}

std::optional<std::string> SoundManager::find_file(std::string_view name) const {
    // A name x is tried as voiceover/loader/, the language and x.ogg, then in the other groups,
    // and only at the end as plain x.ogg.
    for (const std::string_view group : searched_groups)
        if (std::string file = voice_path(game, {group, name}) + ".ogg"; game.package().exists(file))
            return file;
    if (std::string file = joined(name, ".ogg"); game.package().exists(file))
        return file;
    return {};
}

bool SoundManager::_is_playing(std::string_view name) const {
    return !streams_voices.playing(name).empty() || !streams_sounds.playing(name).empty();
}

void SoundManager::set_sound_gain(std::string_view name, double gain, double milliseconds) {
    for (const StreamCache* cache : {&streams_voices, &streams_sounds})
        for (const SoundInstance instance : cache->playing(name))
            game.audio().set_gain(instance, gain, milliseconds);
}

bool SoundManager::persists(std::string_view name) const {
    // Only the first entry with this name counts, so to add scenes for a name, extend its entry
    // instead of adding a second one.
    const auto entry = std::ranges::find(persistent_sound_map, name, &Persistence::name);
    return entry != persistent_sound_map.end() &&
           (entry->scenes.empty() || is_among(game.world().scene(), entry->scenes));
}

void SoundManager::_stop(std::string_view name, bool force) {
    // Only a name that one of the maps holds is looked at, so a caller that stops a loop in every frame in
    // which it should be quiet writes a line once, when the loop is let go, and not in every frame after.
    if (!streams_voices.find(name) && !streams_sounds.find(name))
        return;
    const bool stays = !force && persists(name);
    sd(game, joined("persistent_sound_map ", name, " ", stays));
    if (stays)
        return;
    if (_is_playing(name))
        sd(game, joined("stop_sound ", name));
    // Both caches are asked, as either may hold the name, and release ignores a name it lacks. A
    // stream that has already finished is let go here too.
    streams_voices.release(name);
    streams_sounds.release(name);
}

void SoundManager::_stop_voice() {
    // The loop runs over a copy of the names, because _stop erases entries from the cache itself.
    for (const std::string& name : streams_voices.names())
        _stop(name);
}

void SoundManager::_stop_sound() {
    for (const std::string& name : streams_sounds.names())
        _stop(name);
}

void SoundManager::_stop_all() {
    _stop_voice();
    _stop_sound();
}

std::vector<std::string> SoundManager::playing_sounds() const {
    std::vector<std::string> names = streams_sounds.names();
    // A cached stream may have finished long ago, so names with no playing instance are dropped.
    // Voices are not listed.
    std::erase_if(names, [this](const std::string& name) { return streams_sounds.playing(name).empty(); });
    return names;
}

void obj_new_sound_manager::on_draw(Painter& painter) {
    if (!game().sound_manager().draw_debug_audio)
        return;

    constexpr double list_depth = -10000;
    constexpr double row_height = 30;
    depth = list_depth;
    // The row height doubles as the margin, so the first name starts 30 in from the view's corner
    // and each further one lies 30 lower.
    Vec2 at = view().corner() + uniform(row_height);
    for (const std::string& name : game().sound_manager().playing_sounds()) {
        painter.rectangle(Rect::at(at, game().graphics().measure_text(name, {})), {colours::black, 0.5});
        painter.text(name, at, {});
        at.y += row_height;
    }
}
