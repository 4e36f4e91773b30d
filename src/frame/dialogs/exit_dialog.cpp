/*
 * Asks the player to confirm leaving the game, and is either dismissed or turned into a goodbye.
 * Until the back key comes, a countdown or a tap removes the dialog, and its destruction takes the
 * touch blocker away and tells `on_closed`. The back key sets `quit`, which stops the countdown
 * and makes the late step wait for the voice to end before the device quits.
 */
#include "frame/dialogs/exit_dialog.h"

#include "frame/audio/voice.h"
#include "frame/dialogs/gate.h"
#include "frame/dialogs/notice.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/painter.h"

#include "assets/frame/controls.h"
#include "assets/voice/welcome.h"

namespace {

constexpr double tap_travel = 30;
constexpr double plate_height_share = 1.2;
constexpr double plate_margin = 16; ///< a text sprite ends where its letters do
constexpr double plate_radius = 24;

} // namespace

void obj_menu_dialog::on_create() {
    world().remove_all<GrownUpGate>();
    mt_global = true;
    set_sprite(spr_menu_dialog);
    create<obj_block>(world().scene_centre(), depth + 1);
    sprite_text = render_notice(*this, SystemText::out);
}

void obj_menu_dialog::on_destroy() {
    world().remove_all<obj_block>();
    if (on_closed)
        on_closed();
}

void obj_menu_dialog::on_key_up(Key key) {
    // The exchange lets only the first back key start the voice; another would begin the goodbye
    // again and put off the exit.
    if (key == Key::back && !std::exchange(quit, true))
        voice = play_file(game(), voice::welcome::goodbye_1);
}

void obj_menu_dialog::on_late_step() {
    position = start_position + view().corner();
    if (!quit && --counter == 0)
        remove();
    else if (quit && !file_is_playing(game(), voice))
        game().device().quit();
}

void obj_menu_dialog::on_global_touch_down() {
    if (!press_point && !file_is_playing(game(), voice))
        press_point = touch();
}

void obj_menu_dialog::on_global_touch_up() {
    const std::optional<Vec2> pressed_at = std::exchange(press_point, {});
    // A press that travels 30 or more is a drag and leaves the dialog open.
    if (pressed_at && distance(*pressed_at, touch()) < tap_travel)
        remove();
}

void obj_menu_dialog::on_draw_overlay(Painter& painter) {
    const Vec2 plate = scaled(game().sprites().size(sprite_text), {1, plate_height_share});
    painter.rounded_rectangle(Rect::around(start_position, plate).grown(plate_margin), plate_radius,
                              {colours::black});
    painter.sprite(sprite_text, start_position, {.scale = scale, .tint = colours::yellow});
}
