#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/roller.h"
#include "minigames/roller_race/runner.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

constexpr Frames look_first = seconds(1);
/// How far the runner goes before the road is closed.
constexpr double run_before_closing = 40 * obj_roadPart::width;
constexpr Frames between_jumps = seconds(2);
/// The second jump of a pair comes when the first has come down this low over the road.
constexpr double low_over_road = 50;
constexpr Frames look_ahead = 1;
/// It races the roller from behind, close on its heels but never inside it, so that both stand in the
/// picture.
constexpr double behind_roller = 330;
/// Further behind than this, or this far below the road, where it has driven off the end of the road
/// laid so far while the runner stood, the roller is lost, and it runs on alone to the road's end.
constexpr double roller_lost = 400;
constexpr double roller_fallen = 400;
/// Slower than this, in units a frame, the roller has stopped at the end of the closed road.
constexpr double roller_at_rest = 0.5;
/// How far a jump, and a second one low at its end, carry the runner beside the roller, and how far the
/// road may fall within that before it would leave the picture.
constexpr double jump_reach = 600;
/// The camera follows the runner up: a second jump lifts it this far over the road at most, and the picture
/// must still show the road and the roller on it below that. A low picture has no room for it.
constexpr double second_jump_rise = 170;
constexpr double road_and_roller_below = 60;
constexpr double dip_for_a_jump = 20;
/// A jump lifts the camera with the runner by this much at its top, and brings the road ahead and the
/// roller on it as much lower in the picture; the roller's drum reaches this far below the road's top, and
/// the picture keeps a margin under it. Through the jump the roller, on whose heels the runner keeps, stands
/// on the road between these reaches ahead of the runner.
constexpr double single_jump_rise = 120;
constexpr double roller_below_road = 10;
constexpr double margin_below_roller = 40;
constexpr double under_roller_from = 200;
constexpr double under_roller_to = 500;
constexpr double take_off_before = 40;
/// It stops on the last piece of a closed road this far in, just short of the road block.
constexpr double short_of_road_block = 20;
constexpr double roller_top_under_box = 50;
/// A jump rises this far: its speed of 15 falls by one a frame.
constexpr double jump_rise = 120;
/// The feet come this far over the lamp at the top of the leap.
constexpr double over_lamp_by = 10;

struct Run {
    bool looked = false;
    double start_x = 0;
    bool at_end = false;
    int jumps = 0;
    bool second_jump = false;
    std::int64_t next_jump = 0;
};

/// The lowest and the highest the road's top comes between those reaches ahead of the runner, as y values:
/// the lowest is the greatest.
std::pair<double, double> road_ahead(const World& world, const obj_dumDrv& runner, double from, double to) {
    double lowest = -1e9;
    double highest = 1e9;
    for (const obj_roadPart& piece : world.all<obj_roadPart>())
        if (piece.position.x + obj_roadPart::width > runner.position.x + from &&
            piece.position.x < runner.position.x + to)
            for (const double height : piece.py) {
                lowest = std::max(lowest, height);
                highest = std::min(highest, height);
            }
    return {lowest, highest};
}

const obj_roadPart* last_piece(const World& world) {
    const obj_roadPart* last = nullptr;
    for (const obj_roadPart& piece : world.all<obj_roadPart>())
        if (!last || piece.position.x > last->position.x)
            last = &piece;
    return last;
}

/// Leaping over the roller at rest: it takes off this far before the roller's back, rises there with a
/// second jump, and goes on once its feet are higher than the roller's lamp, so that it never runs into the
/// cab. The lamp stands this far under the top of the roller's box. The camera follows it up and the road
/// sinks in the picture as it rises, so the second jump comes as low as it may: on the way up, as soon as a
/// jump from there lifts the feet just over the lamp, and at the top of the first at the latest. Where the
/// roller has come to rest up a rise, two jumps from the road below do not reach so high: through the
/// second it keeps the up key held until its feet are over the lamp.
void leap_over(Child& child, const obj_dumDrv& runner, const Rect& roller) {
    const Rect own = runner.box();
    const double lamp = roller.top + roller_top_under_box;
    const bool over_lamp = own.bottom < lamp;
    if (runner.state == obj_dumDrv::double_jumping && !over_lamp)
        child.hold_key(Key::up);
    else
        child.release_key(Key::up);
    if (runner.state == obj_dumDrv::on_road) {
        if (own.right < roller.left - take_off_before) {
            child.hold_key(Key::right);
            return child.wait(look_ahead);
        }
        child.release_key(Key::right);
        return child.press_key(Key::space);
    }
    if (runner.state == obj_dumDrv::jumping &&
        (runner.imp >= 0 || own.bottom - jump_rise < lamp - over_lamp_by))
        return child.press_key(Key::space);
    if (over_lamp || own.right >= roller.left)
        child.hold_key(Key::right);
    else
        child.release_key(Key::right);
    child.wait(look_ahead);
}

} // namespace

void play_roller_race(Child& child) {
    const auto* race = child.world().first<obj_MGRaceMain>();
    if (!race || !race->dum)
        return;
    const obj_dumDrv& runner = *race->dum;
    Run& run = child.memory<Run>();
    if (!std::exchange(run.looked, true)) {
        run.start_x = runner.position.x;
        return child.wait(look_first);
    }
    // At the end of the race, back to the developers' menu.
    if (run.at_end)
        return child.press_key(Key::back);
    if (race->finish) {
        // Past the roller, or without it, it runs on to the road block at the end of the closed road.
        const obj_roadPart* last = last_piece(child.world());
        if (!last || runner.position.x >= last->position.x + short_of_road_block) {
            // Once down from its last jump, a jump for joy, with the stars at its top.
            child.release_key(Key::right);
            child.release_key(Key::up);
            if (runner.state != obj_dumDrv::on_road)
                return child.wait(look_ahead);
            child.wait(seconds(0.4));
            child.press_key(Key::space);
            child.wait(seconds(0.2));
            child.press_key(Key::f);
            child.wait(seconds(1.4));
            run.at_end = true;
            return;
        }
    } else if (runner.position.x - run.start_x > run_before_closing) {
        return child.press_key(Key::d);
    }

    // It keeps on the roller's heels while the roller is with it, on the closed road too, until the roller
    // comes to rest among the onlookers: there the race ends.
    const obj_MGroller* roller = race->roller.get();
    const bool with_roller = roller && roller->position.x > runner.position.x - roller_lost &&
                             roller->position.y < runner.center + roller_fallen &&
                             !(race->finish && roller->body.speed() < roller_at_rest);
    // The roller has come to rest before the closed road: the runner leaps over it and runs on to the road
    // block.
    if (race->finish && roller && roller->body.speed() < roller_at_rest &&
        roller->position.y < runner.center + roller_fallen && roller->box().right > runner.box().left)
        return leap_over(child, runner, roller->box());
    if (!with_roller || runner.position.x < roller->position.x - behind_roller)
        child.hold_key(Key::right);
    else
        child.release_key(Key::right);
    // The second jump of a pair comes as the first comes down, low over the road: the camera follows the
    // runner up, and from the top of the first a second would lift the road out of the picture.
    if (run.second_jump && runner.state == obj_dumDrv::jumping && runner.imp > 0 &&
        runner.center - runner.position.y < low_over_road) {
        run.second_jump = false;
        return child.press_key(Key::space);
    }
    if (runner.state == obj_dumDrv::on_road)
        run.second_jump = false;
    // While the roller slows before the end it only looks where it is going.
    const std::int64_t now = child.game().frame_number();
    if (run.next_jump == 0)
        run.next_jump = now + between_jumps;
    if ((race->finish && with_roller) || runner.state != obj_dumDrv::on_road || now < run.next_jump)
        return child.wait(look_ahead);
    run.next_jump = now + between_jumps;
    // Now and then a jump, but never where the road ahead falls away, and every other one with a second.
    const double lowest_ahead = road_ahead(child.world(), runner, 0, jump_reach).first;
    const double under_roller = road_ahead(child.world(), runner, under_roller_from, under_roller_to).first;
    const Rect view = child.world().camera.view();
    const bool roller_in_sight = roller && roller->box().right > view.left;
    if (lowest_ahead > runner.center + dip_for_a_jump ||
        (roller_in_sight &&
         under_roller + single_jump_rise + roller_below_road + margin_below_roller > view.bottom))
        return child.wait(look_ahead);
    child.press_key(Key::space);
    const double room_below = view.bottom - runner.center;
    run.second_jump = ++run.jumps % 2 == 0 && room_below > second_jump_rise + road_and_roller_below;
}
