/*
 * Plays the wallpapers quest between a controller, which holds the stage, the modes and the
 * prompt, and a picture, which turns them into animations. A choice reaches the picture as a key
 * built from the controller's numbers and looked up in a table. When the chosen cartoon ends, the
 * picture raises the stage, returns to the same one for another try, or holds the finale and
 * closes the quest. The advertising check picks one of two layouts, and the rectangles, position,
 * scale and iris centres must all belong to the same one.
 */
#include "quests/wallpapers/wallpapers_quest.h"

#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/sound_manager.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/helpers.h"
#include "frame/scenes/screen_fit.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "quests/choice_arrow.h"
#include "quests/quest_blackout.h"
#include "quests/quest_end.h"

#include "assets/quests.h"
#include "assets/quests/wallpapers.h"
#include "assets/voice/wallpaper.h"
#include "assets/voice/windows.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr double controller_depth = 0;
constexpr double home_button_depth = -10;
constexpr double blackout_depth = -300;
constexpr double first_help = 10; ///< seconds
constexpr double later_help = 8;  ///< seconds
constexpr double finale_frame = 444;
constexpr double fast_forward = 4;
/// Below the smaller picture the banner has the strip to itself.
constexpr double banner_strip = 50;
constexpr double glow_scale = 1.9;
/// The lowest edge of the tins and rolls by the rug, in the room's units.
constexpr double floor_props_bottom = 500;
/// How far the tins and rolls may come nearer the wall, in the room's units, for a view that ends above them.
constexpr double floor_props_most_lift = 120;
/// Where each red glow's own origin is moved to, as it was drawn.
constexpr Vec2 glow_offsets[] = {{-80, -110}, {0, 0}, {27, 28}, {0, 0}, {-235, -395}};

constexpr QuestEnd wallpaper_end{.word = "wallpaper", .pass = saved::wallpaper_pass};

struct Layout {
    Vec2 place;
    double scale;
};
constexpr Layout full_layout_place{{512, 288}, 1};
// 230.4 is 288 * 0.8, so the picture shrinks toward the scene's top edge and the space it frees
// lies at the bottom, where the banner is.
constexpr Layout banner_layout_place{{512, 230.4}, 0.8};

// Each stage lists its sources first, then one group of targets for each source in turn. The last
// stage has two sources: the first has three targets, the second has one.
QuestStages full_stages() {
    return {
        {{{761, 293, 915, 567}}, {{77, 292, 276, 499}}},
        {{{57, 267, 236, 546}}, {{692, 280, 867, 550}}},
        {{{231, 272, 365, 547}}, {{805, 177, 941, 496}, {694, 284, 832, 541}, {341, 394, 524, 519}}},
        {{{529, 228, 654, 496}, {776, 253, 919, 492}},
         {{-6, 426, 143, 560}, {245, 382, 390, 519}, {436, 417, 570, 496}},
         {{-6, 426, 143, 560}}},
    };
}

// These places are measured separately, not scaled from the full table: the first source's left
// edge, 761, would come to 512 + 249 * 0.8 = 711, but stands at 674. A change to one table has to
// be carried to the other by hand.
QuestStages banner_stages() {
    return {
        {{{674, 220, 864, 473}}, {{145, 204, 347, 418}}},
        {{{110, 188, 336, 455}}, {{633, 218, 820, 451}}},
        {{{255, 199, 410, 447}}, {{753, 125, 866, 413}, {636, 199, 765, 448}, {381, 310, 509, 422}}},
        {{{494, 148, 664, 425}, {706, 165, 850, 404}},
         {{93, 328, 213, 455}, {295, 299, 397, 404}, {458, 323, 556, 402}},
         {{93, 328, 213, 455}}},
    };
}

// One outcome of a choice. `key` is matched against state_key(), `step` and `result` go only to
// analytics, and `animation` is the name that on_animation_end() later recognises.
struct Choice {
    std::string_view key;
    std::string_view animation;
    std::string_view step;
    std::string_view result;
    std::string_view sound;
};

// The reported step is numbered by the stage plus one, while the animations have a numbering of
// their own, and the wrong ones need not agree: "2:1:2:0" plays scene_2_wrong_1 but reports
// scene_3_wrong_2. Neither name can be derived from the other, so a new row needs both.
constexpr Choice choices[] = {
    {"0:1:1:0", "scene_1_right", "scene_1_right", "success", snd_wallpaper_scene_1_right_ogg},
    {"1:1:1:0", "scene_1_right_2", "scene_2_right", "success", snd_wallpaper_scene_1_right_2_ogg},
    {"2:1:1:0", "scene_2_right", "scene_3_right", "success", snd_wallpaper_scene_2_right_ogg},
    {"2:1:2:0", "scene_2_wrong_1", "scene_3_right", "scene_3_wrong_2", snd_wallpaper_scene_2_wrong_1_ogg},
    {"2:1:3:0", "scene_2_wrong_2", "scene_3_right", "scene_3_wrong_1", snd_wallpaper_scene_2_wrong_2_ogg},
    {"3:1:1:0", "scene_3_right", "scene_4_right", "success", snd_wallpaper_scene_3_right_ogg},
    {"3:1:2:0", "scene_3_wrong_2", "scene_4_right", "scene_4_wrong_2", snd_wallpaper_scene_3_wrong_2_ogg},
    {"3:1:3:0", "scene_3_wrong_1", "scene_4_right", "scene_4_wrong_1", snd_wallpaper_scene_3_wrong_1_ogg},
    {"3:1:1:1", "scene_3_wrong_3", "scene_4_right", "scene_4_wrong_3", snd_wallpaper_scene_3_wrong_3_ogg},
};

struct Idle {
    std::string_view key;
    std::string_view animation;
};

// Mode_0 at 1 picks the glowing picture. Stage 3 also has rows for mode_2 at 1, since
// prompt_hook() clears mode_0 but leaves mode_2 as it was. A key that is not listed leaves the
// current picture on.
constexpr Idle idles[] = {
    {"0:0:0", "scene_1_idle_1"},       {"0:1:0", "scene_1_idle_1_glow"}, {"1:0:0", "scene_1_idle_2"},
    {"1:1:0", "scene_1_idle_2_glow"},  {"2:0:0", "scene_1_idle_3"},      {"2:1:0", "scene_1_idle_3_glow"},
    {"3:0:0", "scene_2_idle_1"},       {"3:0:1", "scene_2_idle_1"},      {"3:1:0", "scene_2_idle_1_glow"},
    {"3:1:1", "scene_2_idle_1_glow2"},
};

/// Where the iris closes in a failure, and when the voice speaks.
struct FrameCue {
    std::string_view animation;
    double spawn = -1; ///< no iris before it
    Vec2 place;
    obj_quest_blackout::Step first;
    double rate_after = 0;
    Vec2 banner_centre;
    double voice;
    bool right = false;
};

constexpr FrameCue cues[] = {
    {"scene_2_wrong_1", 249, {731, 360}, {0.18, 0.28, 10}, 0.3, {665, 290}, 270},
    {"scene_2_wrong_2", 255, {721, 373}, {0.18, 0.25, 5}, 0.3, {665, 300}, 281},
    {"scene_3_wrong_1", 590, {600, 328}, {0.15, 0.35, 45}, 0.4, {620, 260}, 587},
    {"scene_3_wrong_2", 870, {480, 418}, {0.18, 0.35, 45}, 0.4, {495, 340}, 662},
    {"scene_3_wrong_3", 483, {401, 394}, {0.16, 0.35, 70}, 0.4, {460, 320}, 486},
    {"scene_2_right", -1, {}, {}, 0, {}, 150, true},
};
/// In the full layout the iris stops a little wider before it shuts.
constexpr double full_layout_widening = 0.1;
// The iris may open on a frame less than 2 away from its cue: for 249, between 247 and 251, ends
// excluded. An exact match could be stepped over when the cartoon runs fast.
constexpr double spawn_reach = 2;

/// Nothing of the picture is drawn outside the rectangle: left, top, right, bottom in scene units.
constexpr Shader shd_rectCutOut{"shd_rectCutOut", R"(
uniform vec4 v_rect;
vec4 shade() {
    vec2 inside = min(scene_position - v_rect.xy, v_rect.zw - scene_position);
    return min(inside.x, inside.y) < 0.0 ? vec4(0.0) : sprite_colour();
}
)"};

/// The room's far ends, which only a wide display sees, and only with the banner.
constexpr std::array<std::string_view, 3> room_end_slots{"room_ends_l", "room_ends_plant", "room_ends_r"};

/// The slots that the smaller picture leaves out.
std::vector<std::string> trimmed_slots() {
    constexpr int walls = 24;
    constexpr int floors = 16;
    constexpr std::array<std::string_view, 3> trims{"ledge_r", "ledge_l", "texture_on_wall"};
    std::vector<std::string> slots;
    slots.reserve(walls + floors + trims.size());
    for (int wall = 0; wall < walls; ++wall)
        slots.push_back(joined("wall_", wall));
    for (int floor = 0; floor < floors; ++floor)
        slots.push_back(joined("flor_", floor));
    for (const std::string_view trim : trims)
        slots.emplace_back(trim);
    return slots;
}

} // namespace

void set_up_wallpapers(Game& game) {
    setup_view_uw(game);
    game.world().create<obj_wallpaper_controller>({}, controller_depth);
    create_home_button(game).depth = home_button_depth;
}

// The controller.

obj_wallpaper_controller::obj_wallpaper_controller(const Birth& birth) : QuestController(birth) {
    help_voice = voice::windows::windows_task;
}

std::string obj_wallpaper_controller::state_key() const {
    return joined(stage, ":", mode_0, ":", mode_1, ":", mode_2);
}

std::string obj_wallpaper_controller::idle_key() const {
    return joined(stage, ":", mode_0, ":", mode_2);
}

void obj_wallpaper_controller::on_create() {
    // Only the place is used here; the picture asks the same question in its own on_create() and
    // sets its scale itself.
    const Layout& layout = scr_check_ad_enable(game()) ? banner_layout_place : full_layout_place;
    create<obj_wallpaper_anim>(layout.place, depth + 1);
    create<obj_wallpaper_arrow>({}, depth - 4);
    state().help_gui = false;
    greeting.start(1);
    is_first_help_counter = true;
    prompt_hook();
    stage = mode_0 = mode_1 = mode_2 = 0;
    coord_arr = scr_check_ad_enable(game()) ? banner_stages() : full_stages();
}

void obj_wallpaper_controller::greet() {
    play_file(game(), voice::wallpaper::windows_task_wallpaper);
    send_with_twin(game(), {"racing_script", "wallpaper", "enter", "tap_play"});
}

void obj_wallpaper_controller::prompt_hook() {
    mode_0 = 0;
    tips.switch_on();
    tip_s = snd_play(game(), snd_mg_windows_tip_arrow);
    // The first prompt waits 10 seconds and later ones 8: exchange() reads the flag and lowers it
    // in one go.
    help_counter = world().seconds(std::exchange(is_first_help_counter, false) ? first_help : later_help);
}

// The picture.

obj_wallpaper_anim::obj_wallpaper_anim(const Birth& birth)
    : QuestPicture(birth), spr(loadSprite(game(), wallpaper_json)) {
    // Each glow's picture stands in for its attachment ("character_glow", "glue_gloww", "hummer_glow",
    // "scotch_gloww", "taburetka_glow").
    attachment_red_glow_arr = {
        {.slot = "char_1_glow", .failure = "scene_2_wrong_1"},
        {.slot = "glue_glow", .failure = "scene_3_wrong_3"},
        {.slot = "hammer_glow", .failure = "scene_3_wrong_2"},
        {.slot = "scotch_glow", .failure = "scene_3_wrong_1"},
        {.slot = "tabouret_glow", .failure = "scene_2_wrong_2"},
    };
    // The order must follow attachment_red_glow_arr and glow_offsets, because on_draw() reads all
    // three by the same row number.
    const Sprite glows[] = {spr_wallp_glow_chr, spr_wallp_glue_glow, spr_wallp_hummer_glow,
                            spr_wallp_scotch_glow, spr_wallp_taburetka_glow};
    for (int row = 0; row < std::ssize(glows); ++row)
        red_glows[row] = glows[row];
}

obj_wallpaper_controller* obj_wallpaper_anim::controller() const {
    return world().first<obj_wallpaper_controller>();
}

obj_wallpaper_arrow* obj_wallpaper_anim::arrow() const {
    return world().first<obj_wallpaper_arrow>();
}

void obj_wallpaper_anim::on_create() {
    set_sprite(spr);
    banner_layout = scr_check_ad_enable(game());
    if (banner_layout) {
        scale = {banner_layout_place.scale, banner_layout_place.scale};
        banner_trim_hook();
    } else {
        // Seen from nearer, the room's far ends lie beyond every display.
        for (const std::string_view slot : room_end_slots)
            skeleton().empty_slot(slot);
    }
    set_animation("scene_1_idle_1");
}

void obj_wallpaper_anim::banner_trim_hook() {
    for (const std::string& slot : trimmed_slots())
        skeleton().empty_slot(slot);
    // The room's own floor meets the smaller picture's feet; the nearer floor is for the full size only.
    skeleton().empty_slot("floor_deep");
}

// With a listed key the touches are left as they are, and back_to_idle() opens them when the
// cartoon ends. An unlisted key has no cartoon whose end could do that, so the reset, the prompt
// and the unlocking happen here at once.
void obj_wallpaper_anim::choice_hook() {
    obj_wallpaper_controller* quest = controller();
    if (!quest)
        return;
    const std::string key = quest->state_key();
    quest->tips.switch_off();
    const auto found = std::ranges::find(choices, key, &Choice::key);
    if (found == std::end(choices)) {
        // Nothing to play: the child must not be left without touches.
        quest->mode_0 = 0;
        quest->mode_1 = 0;
        quest->prompt_hook();
        held_hook();
        if (obj_wallpaper_arrow* found_arrow = arrow())
            found_arrow->mt_enable = true;
        return;
    }
    game().sound_manager().play_file_snd(found->sound);
    set_animation(found->animation);
    // The handle is emptied as the sound is stopped, so a later choice does not stop it a second
    // time.
    snd_stop(game(), std::exchange(quest->tip_s, {}));
    send_with_twin(game(), {"racing_script", "wallpaper", found->step, found->result});
}

void obj_wallpaper_anim::held_hook() {
    const obj_wallpaper_controller* quest = controller();
    if (!quest)
        return;
    const std::string key = quest->idle_key();
    if (const auto found = std::ranges::find(idles, key, &Idle::key); found != std::end(idles))
        set_animation(found->animation);
}

// Called from the step, the draw and the animation's end, so it may run several times in a frame
// and has to give the same result each time.
void obj_wallpaper_anim::hold_finale() {
    if (skeleton().animation() != "scene_3_right")
        set_animation("scene_3_right");
    skeleton().set_frame(finale_frame);
    frame_speed = 0;
}

void obj_wallpaper_anim::on_step() {
    if (game_ended) {
        hold_finale();
        return;
    }
    // A speed of 0 belongs to a picture that is being held, and is left alone; otherwise this line
    // would set it moving again.
    if (game().device().is_desktop() && frame_speed != 0)
        frame_speed = game().input().shift() ? fast_forward : 1;
    frame_cues();
}

void obj_wallpaper_anim::frame_cues() {
    const double frame = skeleton().frame();
    const std::string_view playing = skeleton().animation();
    for (const FrameCue& cue : cues) {
        if (cue.animation != playing)
            continue;
        // The search for a living iris keeps this to one: the window can span several frames, and
        // without the search each of them would create another.
        if (cue.spawn >= 0 && std::abs(frame - cue.spawn) < spawn_reach &&
            !world().first<obj_quest_blackout>()) {
            auto& iris = world().create<obj_quest_blackout>(cue.place, blackout_depth);
            obj_quest_blackout::Step first = cue.first;
            if (banner_layout)
                iris.circle_position = cue.banner_centre;
            else
                first.radius += full_layout_widening;
            iris.array_time_and_speeds_sate = {first, {cue.rate_after, 0, 0}};
        }
        if (frame == cue.voice)
            play_file(game(), cue.right ? voice::windows::quest_right : voice::windows::quest_wrong);
    }
}

// Both paths open the touches again, or the child would be stuck after the cartoon. A right step
// raises the stage together with the arrow's stage_events; a failure clears mode_0 and mode_1, so
// the same stage is asked again. If the controller or the arrow is gone, nothing changes.
void obj_wallpaper_anim::back_to_idle(std::string_view idle, bool right) {
    obj_wallpaper_controller* quest = controller();
    obj_wallpaper_arrow* found_arrow = arrow();
    if (!quest || !found_arrow)
        return;
    set_animation(idle);
    if (right) {
        found_arrow->mt_enable = true;
        quest->prompt_hook();
        ++quest->stage;
        ++found_arrow->stage_events;
    } else {
        quest->mode_0 = 0;
        quest->mode_1 = 0;
        quest->prompt_hook();
        found_arrow->mt_enable = true;
    }
}

// The names follow the skeleton's numbering, not the stage: scene_1_right, scene_1_right_2 and
// scene_2_right close stages 0, 1 and 2. mark_failures() runs ahead of the branches, so after
// scene_2_right it is clear_marks_hook() that has the last word on the marks.
void obj_wallpaper_anim::on_animation_end() {
    const std::string ended(skeleton().animation());
    mark_failures(ended);
    if (ended == "scene_1_right") {
        back_to_idle("scene_1_idle_2", true);
    } else if (ended == "scene_1_right_2") {
        back_to_idle("scene_1_idle_3", true);
    } else if (ended == "scene_2_right") {
        back_to_idle("scene_2_idle_1", true);
        clear_marks_hook();
        // The glows go back to holding nothing, so stage 2's red cannot linger into stage 3.
        for (const RedMark& mark : attachment_red_glow_arr)
            skeleton().restore_slot(mark.slot);
    } else if (ended == "scene_2_wrong_1" || ended == "scene_2_wrong_2") {
        back_to_idle("scene_1_idle_3", false);
    } else if (ended.starts_with("scene_3_wrong_")) {
        back_to_idle("scene_2_idle_1", false);
    } else if (ended == "scene_3_right") {
        hold_finale();
        // `game_ended` freezes the picture and lets this happen once, while `leaving` is shared
        // with the space key. After a skip the finale still freezes if it is reached, but the
        // quest end is not run on top of it.
        if (!std::exchange(game_ended, true) && !std::exchange(leaving, true))
            run_quest_end(game(), wallpaper_end);
    }
    remove_blackouts();
}

void obj_wallpaper_anim::remove_blackouts() {
    for (obj_quest_blackout& iris : world().all<obj_quest_blackout>())
        iris.remove();
}

void obj_wallpaper_anim::on_key_down(Key key) {
    // Held or repeated, it leaves once; the cartoon plays on while the scene goes.
    if (game().device().is_desktop() && key == Key::space && !std::exchange(leaving, true))
        skip_quest(game(), wallpaper_end);
}

void obj_wallpaper_anim::on_draw(Painter& painter) {
    if (game_ended)
        hold_finale();
    const Rect camera = view();
    const double s = scale.x;
    painter.sprite(spr_wallpaper_fin_bg, {position.x + 55 * s, position.y}, {.scale = scale});
    // The tins and rolls by the rug come only where the view sees them whole; a shallower view sees them
    // lying a little nearer the wall.
    const double props_lift = std::max(0.0, position.y + floor_props_bottom * s - camera.bottom);
    // With the banner, the props' lowest edge is 230.4 + 500 * 0.8 = 630.4 and the limit is 120 *
    // 0.8 = 96. A view ending at 576 lifts them by 54.4; one ending at 530 would need 100.4, so
    // they are left out.
    if (banner_layout && props_lift <= floor_props_most_lift * s)
        painter.sprite(spr_wallpaper_floor_props, {position.x + 55 * s, position.y - props_lift},
                       {.scale = scale});
    {
        const double bottom = world().scene_size().y - (banner_layout ? banner_strip : 0);
        const auto scope = painter.shader(shd_rectCutOut);
        painter.set_uniform("v_rect", {camera.left, camera.top, camera.right, bottom});
        // The finale's last frames look as its frame 444 does, while they play on to its end.
        const double frame = skeleton().frame();
        const bool held = skeleton().animation() == "scene_3_right" && frame >= finale_frame;
        if (held)
            skeleton().set_frame(finale_frame);
        draw_self(painter);
        // Frame 450, for example, is drawn as 444 and then put back to 450. Without this the
        // animation would not get to its end, and on_animation_end() would not close the quest.
        if (held)
            skeleton().set_frame(frame);
    }
    // Set after the picture, so a new mark shows from the next frame on.
    const obj_wallpaper_controller* quest = controller();
    for (int row = 0; row < std::ssize(attachment_red_glow_arr); ++row) {
        const RedMark& mark = attachment_red_glow_arr[row];
        // Row 1 is the slot glue_glow. At stage 3 its red is held back while mode_2 is 0 and may
        // show when mode_2 is 1, the value with which its own failure, scene_3_wrong_3, is chosen.
        const bool glue_in_hand = row == 1 && quest && quest->stage == 3 && quest->mode_2 == 0;
        // The offset moves the picture's origin, so the position is its opposite, enlarged with
        // the glow: row 0's {-80, -110} at 1.9 gives {152, 209}.
        if (mark.marked && !glue_in_hand)
            skeleton().attach(
                mark.slot, red_glows[row], 0,
                {.position = -glow_offsets[row] * glow_scale, .scale = {glow_scale, glow_scale}});
        else
            // The slot's own picture comes back, so the right place never keeps a stale red.
            skeleton().restore_slot(mark.slot);
    }
    painter.sprite(spr_walp_wall_border, {position.x + 729 * s, position.y - 635 * s}, {.scale = {1, 150}});
    painter.sprite(spr_walp_wall_border, {position.x - 729 * s, position.y - 698 * s}, {.scale = {-1, 150}});
}
