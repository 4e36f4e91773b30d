/*
 * Shows three buttons, one for each difficulty, and stores the level that is tapped. The set-up
 * gives each button its level and its caption, and the level also picks the frame of the shared
 * sprite. A tap on another level writes the settings, saves them and goes to the parents'
 * settings, while on_draw compares each button's level with the one in force to place the tick.
 */
#include "menus/parents/difficulty_screen.h"

#include "frame/analytics/events.h"
#include "frame/dialogs/home_button.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "menus/parents/page.h"
#include "text/tables.h"

#include "assets/menus/parents.h"
#include "assets/text.h"

namespace {

constexpr ByDifficulty<SizedText (*)(const Game&)> captions{t_level_difficulty_low, t_level_difficulty_medium,
                                                            t_level_difficulty_hard};
constexpr ByDifficulty<double> rows{-90, 0, 90};
constexpr Vec2 caption_offset{0, 3};
constexpr double size_text = 29;
constexpr double caption_room = 200; ///< between the stars and the tick
constexpr double board_depth = 0;    ///< made after the street and before the buttons, so between them
constexpr double tick_inset = 30;

} // namespace

void set_up_difficulty_screen(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    world.create<obj_parental_back>(world.scene_centre(), 0, world.scene());
    create_home_button(game);
    world.create<obj_parental_decor>(world.scene_centre(), board_depth, spr_difficulty_board);
    for (const Difficulty level : {Difficulty::low, Difficulty::medium, Difficulty::hard})
        world.create<obj_complexity_btn_change>(world.scene_centre() + Vec2{0, rows[level]}, 0, level,
                                                captions[level](game).text);
}

obj_complexity_btn_change::obj_complexity_btn_change(const Birth& birth, Difficulty lvl_difficulty,
                                                     std::string self_set_text)
    : obj_button(birth), lvl_difficulty(lvl_difficulty) {
    set_sprite(spr_difficulty_level);
    set_frame(int(lvl_difficulty));
    // The frames of this sprite stand for levels, so the one chosen above must not play on.
    frame_speed = 0;
    text = text_method_draw(
        game(), "",
        {.size = 28, .max_height = 45, .max_width = 400, .self_set_text = std::move(self_set_text)});
}

void obj_complexity_btn_change::on_tap() {
    // A tap on the level already in force does nothing, and the screen stays open.
    if (lvl_difficulty == difficulty() || scene_is_changing(game()))
        return;
    // Has to be read before the flag is set below, so that the event goes out for the first change
    // only.
    if (!progress()[saved::user_changed_dif])
        send_event(game(), "ai_learn", {state().seed, "data", "change_lvl"});
    progress().set(saved::user_changed_dif, true);
    progress().set(saved::dif_lvl, int(lvl_difficulty));
    // Both keys take the chosen level, so neither is left holding an earlier one.
    progress().set(saved::random_generated_diff, int(lvl_difficulty));
    progress().save_setting();
    room_goto_f(game(), rm_parent_control);
}

void obj_complexity_btn_change::on_draw(Painter& painter) {
    draw_self(painter);
    draw_button_caption(game(), painter, text, position + caption_offset,
                        {.height = size_text, .max_width = caption_room, .scale = scale.x});
    // The tick is drawn to sit on a corner, where it would seem to belong to the button above as well.
    const Vec2 off_centre = game().sprites().hit_box(spr_sl).centre();
    // Taking off the hit box's centre puts the middle of the tick 30 units inside the button's
    // right edge. With that edge at 700 and a hit box centre of (12, -10), the sprite is drawn at
    // x 658 and 10 below the button's middle.
    if (lvl_difficulty == difficulty())
        painter.sprite(spr_sl, Vec2{box().right - tick_inset, position.y} - off_centre);
}
