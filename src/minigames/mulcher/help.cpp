/*
 * Teaches the pedals one plank at a time, and later hints when the child is idle. While the
 * tutorial lasts, each early step locks the controls that the lesson does not need and shows the
 * hand when its timer is due; each finished plank moves on to the next lesson. Once it has been
 * shown, the idle timer brings a hand and a voice instead. Working a pedal goes through
 * reset_counter, which clears the hand and starts both waits afresh.
 */
#include "minigames/mulcher/help.h"

#include "assets/voice/mini_game.h"
#include "frame/audio/voice.h"
#include "frame/help/help_hand.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/machine.h"
#include "minigames/mulcher/wood_drawer.h"

namespace {

// In teaching order. The story stops after the first two, so the mix comes last, where it can be
// cut off.
constexpr Wood lessons[] = {Wood::brown, Wood::white, Wood::mix};
constexpr int story_lessons = 2;

constexpr double taught_pedal_depth = -5000;
constexpr double full_shade = 0.8;
constexpr double shade_clearing = 0.2, shade_darkening = 0.1; ///< of the way, a frame
constexpr Frames fade_out_time = 31;
constexpr Frames hand_after_release = 21;
constexpr Frames hint_after_slide_in = 111;
constexpr double nearly_eaten = 30;

Handle<obj_help_hand> point_at(const Actor& control, bool replace) {
    // High on the pedal and a little smaller than elsewhere, so that the hand's cuff stays above the
    // screen's bottom edge, which the pedals stand against.
    constexpr Vec2 fingertip{0, -44};
    constexpr double hand_size = 0.85;
    return set_help(control.game(), control.position + fingertip, {.replace = replace, .size = hand_size});
}

} // namespace

Wood obj_mulcher_help::lesson() const {
    // Past the end of the full list there is no lesson, and noone stands for that instead of a
    // read out of range.
    return now_show_pedals < std::ssize(lessons) ? lessons[now_show_pedals] : Wood::noone;
}

std::span<const Wood> obj_mulcher_help::lesson_planks() const {
    return std::span(lessons).first(state().endless ? std::size(lessons) : story_lessons);
}

void obj_mulcher_help::on_early_step() {
    if (!state().help_show_mulcher)
        teach();
    else if (idle_help.due())
        hint();
}

void obj_mulcher_help::teach() {
    for (obj_mulcher_UI& control : world().all<obj_mulcher_UI>()) {
        control.lock_with_help = !Pedals::of(lesson()).cover(control.colour());
        // The taught control comes to the front, and goes back to its own depth when the lesson
        // changes.
        control.depth = control.lock_with_help ? control.start_depth : taught_pedal_depth;
    }
    // The count is checked against the planks of this mode because lesson() uses the full list:
    // after two story lessons it would answer mix, and the hand would point at both pedals.
    if (tutorial_hand.due() && now_show_pedals < std::ssize(lesson_planks()))
        point_at_pedals(lesson());
}

void obj_mulcher_help::hint() {
    const obj_wood_drawer& row = the<obj_wood_drawer>(*this);
    // Metal comes before wood: while it blocks the saws the hint is about the magnet, whatever
    // plank lies there.
    const bool blocked = the<obj_mulcher_minigame>(*this).now_colide_with_metal;
    if (blocked)
        // The magnet's hand is the right one, aimed at its button: magnet_help_hand.
        point_at(the<obj_mulcher_magnet_btn>(*this), true);
    else
        point_at_pedals(row.current_width_wood_sprite > nearly_eaten ? row.current_mode : row.next_mode);

    // The hand appears even during the opening voice, but the spoken hint is left out so that the
    // two do not overlap.
    if (!the<obj_mulcher_controller>(*this).is_introducing())
        help_voice = play_file(game(), blocked ? voice::mini_game::mulcher_game_magnet
                                               : voice::mini_game::mulcher_game_info);
}

void obj_mulcher_help::point_at_pedals(Wood kind) {
    const Pedals wanted = Pedals::of(kind);
    // A single hand replaces the one before. For a mix neither may replace, or the second would
    // take away the first.
    const bool alone = kind != Wood::mix;
    if (wanted.mulch_yellow)
        right_help_hand = point_at(the<obj_mulcher_right_btn>(*this), alone);
    if (wanted.mulch_red)
        left_help_hand = point_at(the<obj_mulcher_left_btn>(*this), alone);
}

void obj_mulcher_help::on_step() {
    const Pedals touched{the<obj_mulcher_left_btn>(*this).pressed, the<obj_mulcher_right_btn>(*this).pressed};
    // The shade clears faster than it gathers: from 0.8 it goes 0.64, 0.512, and from 0 it goes
    // 0.08, 0.152. Holding exactly the lesson's pedals also clears it, at the slower rate.
    if (fade_out.running() || state().help_show_mulcher)
        start_help_alpha = mix(start_help_alpha, 0, shade_clearing);
    else
        start_help_alpha =
            mix(start_help_alpha, touched.colour() == lesson() ? 0 : full_shade, shade_darkening);
}

void obj_mulcher_help::tutorial_plank_eaten() {
    tutorial_hand.restart(hand_after_release);
    // Tests for equality after the increment, so the fade is started by the last lesson's plank
    // and not by later ones.
    if (++now_show_pedals == std::ssize(lesson_planks()))
        start_fading_out();
}

void obj_mulcher_help::start_fading_out() {
    // A fade under way is not started again, which would put off its end by up to another 31
    // frames.
    if (!fade_out.running())
        fade_out.start(fade_out_time);
}

void obj_mulcher_help::reset_counter(Wood pedal) {
    (pedal == Wood::brown ? left_help_hand : right_help_hand).remove();
    // Pushed back on every worked step, so the hand returns 21 frames after the pedal is released.
    tutorial_hand.restart(hand_after_release);
    idle_help.restart();
    if (file_is_playing(game(), help_voice))
        stop_file(game(), help_voice);
    help_voice = {};
}

void obj_mulcher_help::postpone_hint() {
    // Gives a newly arrived plank a wait of 111 frames before the hint.
    idle_help.restart(hint_after_slide_in);
}

void obj_mulcher_help::on_key_down(Key key) {
    // The O key ends the tutorial early by the same fade as its last lesson.
    if (key == Key::o)
        start_fading_out();
}
