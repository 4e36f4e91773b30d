/*
 * Feeds the pilot random touches, presses of the back key and spells in the background. In each
 * frame in front, every finger goes on with its gesture or may start a new one, and then the back
 * key and leaving the game get their chance. A gesture is fixed when the finger lands, and its
 * countdown carries it to the lift.
 */
#include "pilot/toddler.h"

#include "frame/dialogs/exit_dialog.h"
#include "frame/dialogs/home_button.h"
#include "pilot/pilot.h"

namespace {

// Chances in each frame.
constexpr double first_finger_lands = 0.15;
constexpr double other_finger_lands = 0.02;
constexpr double presses_back = 1.0 / seconds(40);
constexpr double leaves_the_game = 1.0 / seconds(30);

/// Long enough for an exit dialog that the last press opened to be seen.
constexpr Frames back_key_rest = 10;
/// Around the home button, for a toddler that stays; in scene units.
constexpr double home_margin = 12;
constexpr int tries_to_miss_home = 20;

} // namespace

// The same seed repeats the same choices only while the draws are made in the same order.
Toddler::Toddler(Pilot& pilot) : pilot(pilot), dice(pilot.options().seed + 2) {}

void Toddler::act() {
    if (background_left > 0) {
        // The frame that brings the game back gives no touches; those start again with the next
        // one.
        if (--background_left == 0)
            pilot.resume();
        return;
    }
    for (int index = 0; index < finger_count; ++index) {
        if (fingers[index].left > 0)
            carry_on(index);
        else if (dice.chance(index == 0 ? first_finger_lands : other_finger_lands))
            put_down(index);
    }
    maybe_press_back();
    // The wait keeps the game in front for a while after a back press. It also holds for the first
    // frames of a run, as the count starts at 0.
    if (since_back > back_key_rest && dice.chance(leaves_the_game)) {
        fingers = {};
        background_left = dice.whole(1, seconds(2));
        pilot.pause();
    }
}

// The countdown is cleared as well, so a later `act` does not resume the game a second time.
void Toddler::let_go() {
    fingers = {};
    background_left = 0;
    pilot.resume();
    for (int index = 0; index < finger_count; ++index)
        pilot.up(index);
}

Vec2 Toddler::pick_pixel() {
    const World& world = pilot.world();
    const Rect view = world.camera.view();
    const auto is_home = [&](const mtObj& receiver) {
        return pilot.toddler_stays && dynamic_cast<const obj_home_btn*>(&receiver);
    };
    std::vector<Rect> touchable;
    for (const mtObj& receiver : world.all<mtObj>())
        if (receiver.mt_enable && receiver.overlaps(view) && !is_home(receiver))
            touchable.push_back(receiver.box());
    // Half the time the point is sought within one touchable thing, otherwise anywhere in view.
    const Rect area = !touchable.empty() && dice.chance(0.5) ? dice.pick(touchable) : view;
    const auto lands_on_home = [&](Vec2 point) {
        return pilot.toddler_stays && world.first<obj_home_btn>([&](const obj_home_btn& home) {
            return home.box().grown(home_margin).contains(point);
        });
    };
    Vec2 point;
    // The first try is always made, and more follow only while the point falls on the home button.
    // After the last try the point is kept wherever it is. A box may reach beyond the view, hence
    // `nearest_to`.
    for (int tries = 0; tries < tries_to_miss_home && (tries == 0 || lands_on_home(point)); ++tries)
        point = view.nearest_to({dice.real(area.left, area.right), dice.real(area.top, area.bottom)});
    return pilot.on_display(point);
}

void Toddler::put_down(int index) {
    enum Gesture { tap, hold, drag };
    // Repeated entries set the odds: two in five for a tap, one for a hold, two for a drag.
    const Gesture gesture = dice.pick({tap, tap, hold, drag, drag});
    Finger& finger = fingers[index];
    finger.at = pick_pixel();
    finger.goal = gesture == drag ? pick_pixel() : finger.at;
    finger.left = gesture == tap ? dice.whole(1, 4) : dice.whole(5, seconds(2));
    pilot.down(index, finger.at);
}

void Toddler::carry_on(int index) {
    Finger& finger = fingers[index];
    // Dividing by the frames left gives even steps that end on the goal: with 4 left the finger
    // covers a quarter of the way, then a third of the rest, a half, and all of it.
    finger.at = mix(finger.at, finger.goal, 1.0 / finger.left);
    pilot.move(index, finger.at);
    if (--finger.left == 0)
        pilot.up(index);
}

void Toddler::maybe_press_back() {
    // The count comes first in the condition, so it grows even in frames where no press is
    // allowed.
    if (++since_back < back_key_rest || pilot.toddler_stays || pilot.world().exists<obj_menu_dialog>() ||
        !dice.chance(presses_back))
        return;
    since_back = 0;
    pilot.key(Key::back, true);
    pilot.key(Key::back, false);
}
