/*
 * Turns touches and keys on the pedals and the action button into orders for the vehicle. In the
 * early step each control first notes whether the race is over, then passes the vehicle to its own
 * operate(), so the orders are there before the vehicle's step. endRace is a latch that makes the
 * press tests fail from then on. Hints consist of a hand and a voice, which the shared base class
 * starts and ends.
 */
#include "stages/drive/hud/controls.h"

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "stages/drive/cars/car.h"
#include "stages/drive/drive_stage.h"
#include "stages/drive/race_events.h"
#include "stages/drive/scenery/extras.h"

#include "assets/frame/audio.h"
#include "assets/frame/controls.h"
#include "assets/stages/drive.h"
#include "assets/voice/race_story.h"

namespace {

/// The screw on the pedals' plate; the picture's first frame is the aerial platform's pedal axle.
constexpr double pedal_plate_screw = 1;
constexpr Vec2 bottom_left{0, 1};
constexpr Vec2 bottom_right{1, 1};
constexpr double hand_reach = 200;
constexpr ByDifficulty<Frames> first_hint{seconds(5), seconds(8), seconds(12)};
constexpr Frames help_timer = seconds(8);

struct PressScales {
    double up;
    double down;

    double operator()(bool pressed) const { return pressed ? down : up; }
};

constexpr PressScales accelerator_scales{0.65, 0.6};
constexpr PressScales action_scales{1.2, 1.15};
constexpr PressScales reverse_scales{1, 0.92};
constexpr double accelerator_touch_scale = 0.8;
/// The hint's hand taps the accelerator's middle, so near the corner that it would be cut off at full size.
constexpr double accelerator_hand_size = 0.75;

void rev_smoke(const World& world) {
    if (auto* smoke = world.first<obj_smoke>())
        smoke->acc = true;
}

} // namespace

obj_raceUI::obj_raceUI(const Birth& birth, Sprite picture, Vec2 corner, Vec2 inset)
    : mtObj(birth), corner(corner), inset(inset) {
    set_sprite(picture);
}

// Has to run again whenever the camera has moved, as the position is worked out from the view.
// Corner {1, 1} with inset {-90, -95} gives a point 90 left of the view's lower right corner and
// 95 above it, before the display's shift.
void obj_raceUI::pin_to_camera() {
    // Past the view's corner, to that of all that the display shows, a resized window's too.
    const Edges edges{corner.x > 0 ? Edges::Across::right : Edges::Across::left,
                      corner.y > 0 ? Edges::Down::bottom : Edges::Down::top};
    position = view().corner() + scaled(view().size(), corner) + inset +
               world().camera.shift_of(edges, game().device().display);
    if (hand)
        hand->position = position + hand_offset;
}

bool obj_raceUI::pressed_or(Key key) const {
    // pressed() checks endRace for the finger only, so the key needs its own check.
    return pressed() || (game().input().key(key).held && !endRace);
}

void obj_raceUI::on_touch_down() {
    snd_play(game(), snd_system_click_button);
    stop_file(game(), voice);
}

void obj_raceUI::on_early_step() {
    // With |= the flag stays set, whatever finished() says later.
    if (const auto* control = world().first<obj_control>())
        endRace |= control->finished();
    if (auto* car = world().first<obj_car>())
        operate(*car);
}

void obj_raceUI::show_hint(Cue cue) {
    hand = set_help(game(), position + hand_offset, {.size = hand_size});
    voice = play_file(game(), cue);
}

void obj_raceUI::dismiss_hands() {
    // Goes through all hands, not just its own, and compares only the distance across, so a hand
    // at the far side of a wide view stays.
    for (obj_help_hand& any_hand : world().all<obj_help_hand>())
        if (std::abs(any_hand.position.x - position.x) < hand_reach)
            any_hand.remove();
}

obj_raceAcc::obj_raceAcc(const Birth& birth)
    : obj_raceUI(birth, spr_climbAcced, bottom_right, {-90, -95}),
      hint(first_hint[difficulty()], help_timer) {
    // on_draw() does not use this scale: the pedal is drawn at 0.65, or at 0.6 while down.
    scale = uniform(accelerator_touch_scale);
    hand_size = accelerator_hand_size;
}

void obj_raceAcc::operate(obj_car& car) {
    down = pressed_or(Key::g);
    // After the finish the pedal gives no more orders, not even to let go, and shows no hint.
    if (endRace)
        return;
    car.accelerate(down);
    if (down) {
        // The exchange lets the step be sent at the first press only.
        if (!std::exchange(first_tap, true))
            send_race_step(game(), "start_move");
        rev_smoke(world());
        // Restarted in each frame that the pedal is down, so the hint's wait counts from its
        // release.
        hint.restart();
        dismiss_hands();
    }
    if (hint.due())
        show_hint(voice::race_story::race_task2);
}

void obj_raceAcc::on_draw(Painter& painter) {
    painter.sprite(sprite(), position, {.scale = uniform(accelerator_scales(down))});
}

obj_RaceAct::obj_RaceAct(const Birth& birth) : obj_raceUI(birth, spr_RaceAct, bottom_left, {100, -160}) {
    scale = uniform(action_scales.up);
    hand_offset = {0, 20};
}

void obj_RaceAct::operate(obj_car& car) {
    const bool down = pressed_or(Key::w);
    if (down)
        dismiss_hands();
    // car.acting still holds the last frame's state here, which tells a fresh press from a hold;
    // it must be overwritten only afterwards.
    if (down && !car.acting)
        car.on_action_pressed();
    car.acting = down;
    scale = uniform(endRace ? 1 : action_scales(down));
    if (std::exchange(help, false))
        show_hint(voice::race_story::race_task3);
}

obj_raceDec::obj_raceDec(const Birth& birth)
    : obj_raceUI(birth, spr_pedals_button188, bottom_right, {-130, -160}) {}

void obj_raceDec::operate(obj_car& car) {
    car.accR = pressed();
    car.gear.reverse(car.accR);
    scale = uniform(reverse_scales(car.accR));
    if (car.accR)
        rev_smoke(world());
}

void obj_raceDec::on_draw(Painter& painter) {
    draw_self(painter);
    // Drawn after the pedal and without its scale, so the plate does not shrink with a press.
    painter.sprite(spr_pedals_button, position, {.frame = pedal_plate_screw});
}

void scr_objects_camera_race_update(World& world) {
    if (auto* home = world.first<obj_home_btn>())
        home->pin_to_camera();
    for (obj_raceUI& control : world.all<obj_raceUI>())
        control.pin_to_camera();
}
