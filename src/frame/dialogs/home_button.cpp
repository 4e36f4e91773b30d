/*
 * Takes the child out of the current scene by a tap or the back key, which share one path through
 * `on_tap`. That path clears the state meant for the next scene, asks for the scene change and
 * then reports the exit. Both entries ignore input while a change is already running, so one
 * departure is neither requested nor reported twice.
 */
#include "frame/dialogs/home_button.h"

#include "frame/analytics/events.h"
#include "frame/dialogs/gate.h"
#include "frame/dialogs/no_internet.h"
#include "frame/helpers.h"
#include "frame/scenes/scene_change.h"

#include "assets/frame/controls.h"

namespace {

bool is_parents_sub_page(Scene scene) {
    return is_among(scene, std::array{rm_change_lvl_difficulty, rm_lang, rm_parental_roadmap});
}

} // namespace

obj_home_btn& create_home_button(Game& game, double inset) {
    obj_home_btn& button = game.world().create<obj_home_btn>();
    button.pin_to_camera(inset);
    // Pinning sets `position` after creation, so the start has to be brought along.
    button.start_position = button.position;
    return button;
}

void obj_home_btn::pin_to_camera(double inset) {
    constexpr Edges corner{.across = Edges::Across::right, .down = Edges::Down::top};
    const Vec2 shifted = world().camera.shift_of(corner, game().device().display);
    position = Vec2{view().right - inset, view().top + inset} + shifted;
    keep_to_edges(corner, shifted);
}

void obj_home_btn::on_create() {
    set_sprite(is_parents_sub_page(world().scene()) ? spr_btn_back : spr_home_btn);
}

void obj_home_btn::on_tap() {
    if (scene_is_changing(game()))
        return;
    state().after_fix = false;
    state().next_tran = false;
    if (in_scene(rm_mulcher_service))
        state().returned_with_assembly = {};

    // The checks below still ask for the scene being left, so they rely on this call not switching
    // scenes at once.
    room_goto_f(game(), is_parents_sub_page(world().scene()) ? rm_parent_control : rm_main);

    if (in_scene(rm_game) && state().endless) {
        // Progress within a level is dropped: 3.7 is reported as level 3.
        const double level = std::floor(progress()[saved::race_level[vehicle()]]);
        send_with_twin(game(), {"racing_free", vehicle(), joined("level_", level), "exit"});
    }
    if (on_leave)
        on_leave();
}

void obj_home_btn::on_key_up(Key key) {
    if (key != Key::back || scene_is_changing(game()))
        return;
    // Each press closes one layer, the popup before the gate, and only with neither open does it
    // leave.
    if (world().exists<obj_no_internet>())
        world().remove_all<obj_no_internet>();
    else if (world().exists<GrownUpGate>())
        world().remove_all<GrownUpGate>();
    else
        on_tap();
}
