#include "frame/start/intro.h"

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/hooks.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/audio.h"
#include "assets/voice/dress_up.h"
#include "assets/voice/intro.h"
#include "assets/voice/welcome.h"

namespace {

constexpr std::string_view cut_scene = "spr/cut_scene.json";
constexpr std::string_view cut_scene_animation = "action_1";
constexpr double intro_depth = -80;
constexpr double intro_scale = 0.95;
constexpr Frames deaf_time = 5;
/// How far ahead the pictures are read, one a frame, so that none is read as it comes on.
constexpr Frames reading_ahead = seconds(1);
/// Every vehicle is in the line-up, as small as it will be drawn. Reading its pictures from the first
/// frames on, while the picture is still light, keeps their reading out of the busy frames of the
/// arrivals, and reads each once, already with the copies that it needs when drawn small. Once the
/// line-up stands it is no longer rehearsed, so that its pictures go when the clouds hide it.
constexpr Frames line_up = 370;
/// How finely the arrival is rehearsed for the sizes of its pictures.
constexpr Frames arrival_step = 10;
/// As the clouds clip of the cut-scene shuts them and begins to part them.
constexpr Frames clouds_shut = 402;
constexpr Frames clouds_part = 408;

} // namespace

bool start_intro_if_due(Game& game) {
    if (!game.state().start_intro)
        return false;
    game.world().create<obj_intro_player>(game.world().scene_centre(), intro_depth);
    return true;
}

void read_intro_ahead(Game& game) {
    if (!game.state().start_intro)
        return;
    const Sprite cut_scene_skeleton = game.sprites().named(cut_scene);
    game.sprites().read_ahead({&cut_scene_skeleton, 1});
    if (const Hooks::Builder read = game.hooks().read_new_menu)
        read(game);
}

bool obj_intro_player::behind_clouds() const {
    return frame() >= clouds_shut && frame() < clouds_part;
}

void obj_intro_player::on_create() {
    mt_global = true;
    spr = loadSprite(game(), cut_scene);
    set_sprite(spr);
    scale = uniform(intro_scale);
    if (!skeleton().has_animation(cut_scene_animation))
        return finish();

    skeleton().play(cut_scene_animation);
    // While the curtain is still down, rather than when the intro hands over.
    if (const Hooks::Builder read = game().hooks().read_new_menu)
        read(game());
    intro_bg_snd = play_file(game(), sm_intro_ogg);
    intro_voice_snd = play_file(game(), voice::intro::sm_intro);
}

void obj_intro_player::on_destroy() {
    if (!create_dress_up)
        greet();
    else if (!state().show_presentation)
        play_file(game(), voice::dress_up::ai_learn_intro);

    state().start_intro = false;
    keep_music(game(), snd_bg);
    stop_sounds();
    progress().set(saved::skip_intro, true);
    progress().save_setting();
}

void obj_intro_player::on_early_step() {
    ++counter_play;
}

void obj_intro_player::on_draw(Painter& painter) {
    draw_self(painter);
    if (!painter.fills_pixels())
        return;
    const auto rehearsal = painter.rehearse();
    Look ahead = look();
    ahead.frame = std::min(frame() + reading_ahead, frame_count());
    painter.skeleton(spr, cut_scene_animation, {}, position, ahead);
    // In the first, light frames the whole arrival is rehearsed too, so that each picture is read at
    // the largest size at which it comes on, and never again while it is seen.
    if (frame() < reading_ahead)
        for (Frames at = frame() + arrival_step; at < line_up; at += arrival_step) {
            ahead.frame = at;
            painter.skeleton(spr, cut_scene_animation, {}, position, ahead);
        }
    if (frame() >= line_up)
        return;
    ahead.frame = std::min<double>(line_up, frame_count());
    painter.skeleton(spr, cut_scene_animation, {}, position, ahead);
}

// A tap ends the cut-scene (`is_destroyed`).
void obj_intro_player::on_global_touch_up() {
    if (counter_play > deaf_time && progress()[saved::skip_intro])
        finish();
}

void obj_intro_player::on_animation_event(std::string_view name) {
    if (name != "start")
        return;
    stop_sounds();
    hand_over();
    if (!create_dress_up)
        greet();
}

void obj_intro_player::finish() {
    hand_over();
    remove();
}

void obj_intro_player::hand_over() {
    if (std::exchange(handed_over, true))
        return;
    create_dress_up =
        progress()[saved::show_dress_up] == saved::dress_up_offered && !progress()[saved::ud_flag];

    const Hooks& hooks = game().hooks();
    const Hooks::Builder menu = progress()[saved::show_new_menu] ? hooks.create_new_menu : hooks.create_menu;
    if (const Hooks::Builder build = create_dress_up ? hooks.create_dress_up_instances : menu)
        build(game());
    // Behind the clouds the line-up is gone for good, though the scene goes on: its pictures go now,
    // rather than stay beside the menu's.
    game().graphics().end_scene();
}

void obj_intro_player::greet() {
    if (!std::exchange(play_welcome, true) && !state().show_presentation)
        state().welcome_voice = play_file(game(), voice::welcome::welcome_1);
}

void obj_intro_player::stop_sounds() {
    stop_file(game(), std::exchange(intro_voice_snd, {}));
    stop_file(game(), std::exchange(intro_bg_snd, {}));
}
