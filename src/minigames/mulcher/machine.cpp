/*
 * Moves the mulcher in along its route, lets it grind, and sends it back out once it is broken. In
 * each frame work takes the pedals, lets forgiveness adjust them, judges the bite and then either
 * grinds or stands still. Grinding shortens the front plank in obj_wood_drawer and moves belt and
 * scrap along with it, while lamp, sounds, chips and saw wear follow from the same bite. The
 * arrival of the route ends a drive: the first one unlocks the controls, and the one after
 * break_down leaves the scene.
 */
#include "minigames/mulcher/machine.h"

#include "assets/frame/motion.h"
#include "assets/minigames/mulcher.h"
#include "assets/vehicles.h"
#include "frame/analytics/events.h"
#include "frame/audio/sound_manager.h"
#include "frame/debug_output.h"
#include "frame/scenes/scene_change.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/conveyor.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/lamp.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/saws.h"
#include "minigames/mulcher/scrap.h"
#include "minigames/mulcher/wear.h"
#include "minigames/mulcher/wood_drawer.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"

#include <utility>

namespace {

constexpr double drive_speed = 0.02;
constexpr double move_to_x = 232;
constexpr double mouth_offset = 120;
constexpr double scrap_stops_within = 50;
constexpr double wear_of_a_hit = 0.25;

// right_speed and wrong_speed are max_start_speed_distruction_wood and min_start_speed_distruction_wood;
// times distruction_factor they give max_speed_distruction_wood and min_speed_distruction_wood each frame.
constexpr double right_speed = 3;
constexpr double wrong_speed = 0.5;
constexpr double developer_speed = 40;
constexpr double developer_factor_step = 0.25;
constexpr int last_slow_level = 7;
constexpr double factor_per_level = 0.18;
constexpr double greatest_factor = 3.75;

// The first number of the right and wrong belts equals right_speed and wrong_speed, so the belt
// keeps pace with the plank on it.
constexpr BeltSpeed right_belt{3, 8};
constexpr BeltSpeed wrong_belt{0.5, 1.5};
constexpr BeltSpeed slide_in_belt{7, 21};

void send_funnel(Game& game, std::string_view step) {
    if (game.state().endless)
        send_event(game, "funnel", {"endless", rm_mulcher_minigame, step});
    else
        send_event(game, "funnel", {rm_mulcher_minigame, step});
}

} // namespace

obj_mulcher_minigame::obj_mulcher_minigame(const Birth& birth)
    : Actor(birth), route(crv_ease, drive_speed),
      engine(game(),
             {.idle_sound_file = snd_all_caterpillars_idle, .move_sound_file = snd_all_caterpillars_move}) {}

void obj_mulcher_minigame::on_create() {
    set_sprite(spr_mulcherAnim);
    scale = {-0.5, 0.5};
    fit_saws(*this, spr_saw_big_new, spr_saw_small_new);
    set_animation(mulcher_animation::driving);
    added_factor_destruction(progress()[saved::mulcher_minigame_lvl]);
    route.start(position.x, move_to_x);
}

void obj_mulcher_minigame::set_animation(std::string_view name) {
    skeleton().keep_playing(name);
}

// The phase is checked because work also runs during a drive, and stand_still would otherwise
// replace the driving animation.
void obj_mulcher_minigame::rest() {
    if (phase == Phase::working)
        set_animation(mulcher_animation::standing);
}

// Level 8 gives 1.18 and level 22 gives 3.7; from level 23 on greatest_factor holds it at 3.75.
void obj_mulcher_minigame::added_factor_destruction(int level) {
    if (level > last_slow_level)
        distruction_factor = std::min(1 + factor_per_level * (level - last_slow_level), greatest_factor);
}

// A second call returns at once, so it cannot restart the way out or set the phase back from gone.
// The phase changes before the route ends, since drive asks broked() on arrival whether to leave
// or to start work.
void obj_mulcher_minigame::break_down() {
    if (broked())
        return;
    phase = Phase::backing_out;
    route.start(position.x, start_position.x);
    chips.break_apart();
}

void obj_mulcher_minigame::on_step() {
    if (route.moving())
        drive();
    // This runs in every phase, also on the way in, where start_lck_btn keeps the belt still until
    // a pedal is down.
    work();
}

void obj_mulcher_minigame::drive() {
    set_animation(mulcher_animation::driving);
    engine.play_move_sound();
    if (!route.step(position.x))
        return;
    if (broked())
        return leave();
    phase = Phase::working;
    lock_controls(world(), false);
    rest();
    engine.play_engine_sound();
}

// Breaking costs one life. With num at 1 the child still goes to the service room, with 0 lives
// left; with num at 0 the result is -1 and the game goes back to the main room.
void obj_mulcher_minigame::leave() {
    phase = Phase::gone;
    // The child is already on the way elsewhere, where a record would spoil the next game.
    if (scene_is_changing(game()))
        return;

    // The scene may have no lives counter, so this does not use the<>, and without one the record
    // gets full lives.
    const auto* saws = world().first<obj_mulcher_saw_lives>();
    const int lives = saws ? saws->num - 1 : obj_mulcher_saw_lives::full;
    if (lives < 0) {
        send_funnel(game(), "all_lives_end");
        room_goto_f(game(), rm_main);
        return;
    }

    send_funnel(game(), "go_to_mulcher_service");
    const auto& controller = the<obj_mulcher_controller>(*this);
    state().returned_with_assembly = {true, controller.mulcher_lvl,
                                      the<obj_wood_drawer>(*this).lvl_create_wood, lives,
                                      controller.magnet_voice_played};
    // Emptied first, or pieces from an earlier breakdown would be kept beside those on the belt
    // now.
    state().saved_list_metall.clear();
    for (const obj_mulcher_metal& piece : world().all<obj_mulcher_metal>())
        state().saved_list_metall.push_back(piece.record());
    room_goto_f(game(), rm_mulcher_service);
}

// The order matters: forgiveness may put pedals down, the developer key overrides that, and
// judge_bite, which may lift them again, sees the result. Any pedal that is down by then releases
// the start lock.
void obj_mulcher_minigame::work() {
    const obj_wood_drawer& row = the<obj_wood_drawer>(*this);
    forgiveness.step(pedals, row.current_mode);
    obey_developer_keys();
    if (pedals.colour() != Wood::noone)
        start_lck_btn = false;
    const Bite bite = judge_bite(pedals, row.current_mode, row.next_mode, row.current_width_wood_sprite);

    now_colide_with_metal = meet_scrap();
    // A new plank slides in at its own speed, and its scrap moves by the same step so that it
    // stays in place on the wood.
    if (row.sliding_in()) {
        auto& conveyor = the<obj_mulcher_platform>(*this);
        conveyor.speed = slide_in_belt;
        conveyor.move_conveyor();
        carry_scrap(row.slide_step());
    }

    // While locked, the machine only falls silent, and the lamp keeps its light. Once the tutorial
    // is over, a wrong pedal or none still grinds, slowly and at the saw's cost; during the
    // tutorial it just stands. A sliding plank or scrap at the mouth overrides both and leads to
    // stand_still.
    const bool held_up = row.sliding_in() || now_colide_with_metal;
    if (!held_up && (start_lck_btn || the<obj_mulcher_left_btn>(*this).lock_btn))
        sound_grinding({});
    else if (!held_up && (bite.matched || state().help_show_mulcher))
        grind(bite);
    else
        stand_still();
}

// Looks for the piece nearest to the mouth, 120 to the right of the machine, and leaves out those
// with magnet set. At x 232 the mouth is at 352, so a piece coming from the right holds the saw
// from just under 402. It goes on holding it until the piece has magnet set or is gone.
bool obj_mulcher_minigame::meet_scrap() {
    const auto gap = [&](const Entity& piece) {
        return std::abs(piece.position.x - position.x - mouth_offset);
    };
    obj_mulcher_metal* nearest = nullptr;
    for (obj_mulcher_metal& piece : world().all<obj_mulcher_metal>())
        if (!piece.magnet && (!nearest || gap(piece) < gap(*nearest)))
            nearest = &piece;
    if (!nearest || gap(*nearest) >= scrap_stops_within)
        return false;

    // Marks the piece at its first touch, so sparks, sound and wear come once, though the piece
    // may block the saw for many frames.
    if (!std::exchange(nearest->saw_destr, true)) {
        chips.strike_sparks();
        game().sound_manager().play_file_snd(snd_mulcher_metal_hit_ogg);
        the<obj_mulcher_progressbar>(*this).progressAdd += wear_of_a_hit;
    }
    return true;
}

// The right pedals take 3 times the factor off the plank, 3.54 a frame at level 8. The wrong ones
// take 0.5 at any level, wear the saw and push the lamp towards red.
void obj_mulcher_minigame::grind(const Bite& bite) {
    auto& conveyor = the<obj_mulcher_platform>(*this);
    auto& lamp = the<obj_mulcher_lighter>(*this);
    double speed = wrong_speed;
    if (bite.matched) {
        speed = game().input().key(Key::keypad_1).held ? developer_speed : right_speed * distruction_factor;
        conveyor.speed = {right_belt.shift_speed * distruction_factor,
                          right_belt.rot_speed * distruction_factor};
        lamp.show_green();
    } else {
        conveyor.speed = wrong_belt;
        lamp.lean_to_red();
        the<obj_mulcher_saw_wear>(*this).destruction = true;
        chips.smoke(the<obj_mulcher_progressbar>(*this).wear);
    }
    // The plank, the belt and the scrap have to move together here; changing the speed of one
    // alone would make the scrap drift along the wood.
    the<obj_wood_drawer>(*this).current_width_wood_sprite -= speed;
    conveyor.move_conveyor();
    carry_scrap(speed);
    chips.spray(bite);
    sound_grinding(bite.matched ? snd_mulcher_normal_gr_ogg : snd_mulcher_wrong_ogg);
    set_animation(mulcher_animation::grinding);
}

// Setting the lamp to neutral also ends a running alarm, since its glow only pulses while it is
// red.
void obj_mulcher_minigame::stand_still() {
    the<obj_mulcher_lighter>(*this).show_neutral();
    sound_grinding({});
    rest();
}

void obj_mulcher_minigame::carry_scrap(double distance) {
    for (obj_mulcher_metal& piece : world().all<obj_mulcher_metal>())
        if (!piece.magnet)
            piece.position.x -= distance;
}

// One grinding loop at a time, the right or the wrong one: sound_grinding_right, sound_grinding_wrong.
void obj_mulcher_minigame::sound_grinding(std::string_view wanted) {
    // This is called every frame, so a loop that is already playing is left alone instead of being
    // started again. A wanted name that is neither of the two stops both.
    SoundManager& sounds = game().sound_manager();
    for (const std::string_view loop : {snd_mulcher_normal_gr_ogg, snd_mulcher_wrong_ogg}) {
        if (loop != wanted)
            sounds._stop(loop);
        else if (!sounds._is_playing(loop))
            sounds.play_file_snd(loop, {.loop = true});
    }
}

void obj_mulcher_minigame::obey_developer_keys() {
    const auto held = [&](Key key) { return game().input().key(key).held; };
    if (held(Key::keypad_1))
        pedals = Pedals::of(the<obj_wood_drawer>(*this).current_mode);
    if (held(Key::up) || held(Key::down)) {
        // These lie beside the pedals' keys, so a slip must not stop or reverse the belt.
        const double change = developer_factor_step * (held(Key::up) - held(Key::down));
        // There is no upper bound here, so a held key can take the factor past greatest_factor, by
        // 0.25 a frame.
        distruction_factor = std::max(distruction_factor + change, 1.0);
        sd(game(), distruction_factor);
    }
    if (held(Key::space)) {
        // The saved level and the controller's running copy are set together, or the two would
        // disagree.
        progress().set(saved::mulcher_minigame_lvl, 1);
        the<obj_mulcher_controller>(*this).mulcher_lvl = 1;
    }
}
