/*
 * Turns a tap on a settings row into its action: flipping a saved switch, changing the scene or
 * opening an outside page. Touching down only arms the tap and clicks; the action waits until the
 * finger goes up and the tap watch accepts it. The rows keep no on or off of their own. They read
 * the shared game state at every step and draw, so flipping sound changes the music row as well.
 */
#include "menus/parents/settings_button.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/no_internet.h"
#include "frame/drawing/outlines.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "menus/parents/page.h"
#include "platform/extensions/extensions.h"

#include "assets/frame/audio.h"
#include "assets/menus/parents.h"

namespace {

/// By `Setting`.
constexpr std::string_view caption_keys[] = {"sound",   "music",    "lang",
                                             "roadmap", "lvl_diff", "another_games"};

constexpr double tap_travel = 60;
constexpr double pressed_scale = 0.95;
constexpr double press_easing = 0.4;

constexpr double size_text = 20;
constexpr double size_text_italian = 17;
constexpr Vec2 caption_offset{20, 3};
constexpr Vec2 centred_caption_offset{0, 3};
constexpr double caption_room = 230;
constexpr double switch_caption_room = 150; ///< clear of the switch at the bar's right end
constexpr Vec2 switch_offset{134, 1};
constexpr Vec2 icon_offset{-148, 1.5};
constexpr double knob_travel = 15;
constexpr double knob_easing = 0.3;
constexpr Colour grey_caption = rgb(0x575757);

} // namespace

// The value of type picks both the caption key and the sprite frame, so the enum, caption_keys and
// the sprite's frames must keep one order. For example, difficulty is 4 and takes "lvl_diff" and
// frame 4.
obj_parental_btn_new::obj_parental_btn_new(const Birth& birth, Setting type)
    : mtObj(birth), type(type), text(text_method_draw(game(), caption_keys[int(type)],
                                                      {.size = 20, .max_height = 25, .max_width = 400})),
      tap(tap_travel) {
    set_sprite(spr_parental_btn_new);
    set_frame(int(type));
    frame_speed = 0;
    // The knob starts at the end that fits the state, so it does not slide when the page opens.
    knob = is_switch() && !is_deseture() ? 1 : 0;
}

bool obj_parental_btn_new::is_switch() const {
    return type == Setting::sound || type == Setting::music;
}

// Music counts as off whenever sound is off, whatever its own flag says. With sound off and music
// on both rows are grey, and turning sound on again brings the music row back without touching its
// flag.
bool obj_parental_btn_new::is_deseture() const {
    return (type == Setting::sound && !state().sound) ||
           (type == Setting::music && !(state().sound && state().music));
}

void obj_parental_btn_new::on_step() {
    // Each step covers 0.4 of the way that is left: a press takes the scale from 1 to 0.98, then
    // 0.968, towards 0.95.
    drawn_scale = mix(drawn_scale, tap.held() && mt_over ? pressed_scale : 1, press_easing);
    knob = mix(knob, is_deseture() ? 0 : 1, knob_easing);
}

void obj_parental_btn_new::on_touch_down() {
    // The tap is not armed while a blocker exists or the scene is already changing, so a late
    // touch cannot start a second change.
    if (world().exists<obj_block>() || scene_is_changing(game()))
        return;
    tap.press(touch());
    snd_play(game(), snd_system_click_button);
}

void obj_parental_btn_new::on_global_touch_up() {
    if (tap.release(touch()))
        act();
}

void obj_parental_btn_new::act() {
    switch (type) {
    case Setting::sound:
        if (!world().exists<obj_no_internet>())
            toggle(state().sound, saved::sound);
        break;
    case Setting::music:
        // With sound off the music row is inert, and its saved flag stays as it was.
        if (state().sound)
            toggle(state().music, saved::music);
        break;
    case Setting::language: room_goto_f(game(), rm_lang); break;
    case Setting::roadmap:
        room_goto_f(game(), rm_parental_roadmap);
        send_event(game(), "new_mnt", {"press", "roadmap"});
        break;
    case Setting::difficulty: room_goto_f(game(), rm_change_lvl_difficulty); break;
    case Setting::other_games:
        game().device().open_page(game().extensions().more_games_address());
        send_event(game(), "new_mnt", {"press", "other_games"});
        break;
    }
}

// The flag comes by reference to the game state itself, so flipping it is what the rows see at
// their next step. The same value is then stored under key and saved at once.
void obj_parental_btn_new::toggle(bool& is_on, saved::Flag key) {
    Audio& audio = game().audio();
    is_on = !is_on;
    if (is_on) {
        state().bg_sound = snd_play_music(game(), snd_bg);
        audio.set_position(state().bg_sound, state().bg_track_pos);
    } else {
        // The position has to be read before stop_all ends the track, as switching on resumes from
        // it. If nothing is playing, the earlier position is kept.
        if (audio.is_playing(state().bg_sound))
            state().bg_track_pos = audio.position(state().bg_sound);
        audio.stop_all();
    }
    progress().set(key, is_on);
    progress().save_setting();
}

void obj_parental_btn_new::on_draw(Painter& painter) {
    const bool grey = is_deseture();
    painter.sprite(
        sprite(), position,
        {.frame = frame(), .scale = uniform(drawn_scale), .paint = grey ? shd_desaturate : Paint::normal});
    draw_button_caption(game(), painter, text,
                        position + (type == Setting::difficulty ? centred_caption_offset : caption_offset),
                        {.height = state().local == "it" ? size_text_italian : size_text,
                         .max_width = is_switch() ? switch_caption_room : caption_room,
                         .scale = drawn_scale,
                         .colour = grey ? grey_caption : caption_colour});
    if (!is_switch())
        return;
    // A switch that is off crosses its picture out, and its knob rests at the left of a grey track.
    const Vec2 scaled = uniform(drawn_scale);
    if (grey)
        painter.sprite(spr_parental_muted, position + icon_offset * drawn_scale, {.scale = scaled});
    // Offsets are multiplied by the drawn scale so that the parts stay in place on a shrinking
    // bar: at 0.95 the switch sits 127.3 from the centre instead of 134.
    const Vec2 track = position + switch_offset * drawn_scale;
    // The track changes its picture as the knob passes the middle. Switching off moves the knob
    // through 1, 0.7 and 0.49, so the picture changes on the second step.
    painter.sprite(spr_parental_switch, track, {.frame = knob > 0.5 ? 0.0 : 1.0, .scale = scaled});
    // A knob of 0 gives x −15, 0.5 gives 0 and 1 gives +15, measured from the track.
    painter.sprite(spr_parental_knob, track + Vec2{mix(-knob_travel, knob_travel, knob), -1} * drawn_scale,
                   {.scale = scaled});
}
