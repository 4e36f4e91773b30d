/*
 * Builds a street of scenery and goals, then keeps it going around the moving camera. The
 * constructor makes the actors, fills the map and lays the first street; each step runs the help
 * countdown and sets the limits that the pedals read, and each late step pins the controls and
 * trims the scenery. Streets lie copy_spacing apart, and sprites_coordinates_offset is the start
 * of the newest. Scenery is taken down and laid again as the camera moves, while goals are made
 * once for each call of lay_street. The controls share help_counter, which they stop and restart.
 */
#include "minigames/aerial_platform/aerial_game.h"

#include "assets/voice/mini_game.h"
#include "frame/audio/voice.h"
#include "frame/debug_output.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/sky.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/push_button.h"
#include "minigames/aerial_platform/controls.h"
#include "minigames/aerial_platform/editor.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/scenery.h"
#include "minigames/aerial_platform/worker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double home_depth = -500;
constexpr Vec2 editor_place{1056, -64};
constexpr Vec2 controller_at{-64, 32};

constexpr double sky_depth = 20;
constexpr Vec2 platform_place{220, 450};
constexpr double platform_depth = -20;
constexpr double road_y = 500, road_depth = 17;
constexpr double town_y = 250, town_depth = 18;
constexpr double far_cloud_depth = 19, near_cloud_depth = 17;
constexpr double bush_depth = -23;
// The back pedal is nearer the viewer than the forward one, because it also draws the hinge that
// covers both.
constexpr double front_control_depth = -25, forward_pedal_depth = -24;
constexpr double bar_depth = -10;

// One band of clouds: how many, the range of heights they are scattered over, and the values given
// to each cloud.
struct CloudLayer {
    int count;
    int least_y, most_y;
    double depth, alpha, size, drift, lay;
};
// The far band lies behind the town (19 against 18) and the near band in front of it (17). Near
// clouds are twice the size and drift four times as fast.
constexpr CloudLayer far_clouds{15, 50, 250, far_cloud_depth, 0.3, 0.4, -0.05, 0.95};
constexpr CloudLayer near_clouds{10, 100, 200, near_cloud_depth, 0.9, 0.8, -0.2, 0.75};

// The controls, from the camera's lower edges.
constexpr Vec2 pedals_from_corner{-100, -160};
constexpr double arrows_above_bottom = 130;
constexpr double up_arrow_x = 80, down_arrow_x = 180, down_arrow_from_right = -100;

// The help hand's four spots, from the camera's lower edges.
constexpr Vec2 forward_spot_from_corner{-60, -100};
constexpr double backward_spot_left = 75;
constexpr double up_spot_x = 100, down_spot_x = 200;
// Up to this distance across, the worker counts as beside the goal, and help points up or down
// instead of along the street.
constexpr double goal_beside = 150;

} // namespace

void set_up_aerial_platform(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    World& world = game.world();
    const RunState& state = game.state();
    world.create<obj_home_btn>({state.view_delta_w + state.view_width - obj_home_btn::usual_inset,
                                state.view_delta_h + obj_home_btn::usual_inset},
                               home_depth);
    world.create<obj_platformEdit>(editor_place, 0);
    world.create<obj_mainAirPlatform>(controller_at, 0);
}

obj_mainAirPlatform::obj_mainAirPlatform(const Birth& birth) : Actor(birth) {
    const Vec2 size = world().scene_size();
    const double w = size.x, h = size.y;
    bg = create<obj_BGairplatform>(world().scene_centre(), sky_depth);
    car = create<obj_airPlatform>(platform_place, platform_depth);

    // Road and town are each made of two pieces exactly one width apart, so they meet without a
    // gap.
    create<obj_platformRoad>({w, road_y}, road_depth);
    create<obj_platformRoad>({w + obj_platformRoad::width, road_y}, road_depth);
    create<obj_platformTownBG>({w, town_y}, town_depth);
    create<obj_platformTownBG>({w + obj_platformTownBG::width, town_y}, town_depth);
    for (const CloudLayer& layer : {far_clouds, near_clouds})
        for (int made = 0; made < layer.count; ++made) {
            // Clouds are spread over two scene widths, beginning 300 to the left of the scene's
            // origin.
            auto& cloud = create<obj_clodBG>(
                {random().whole(0, int(2 * w)) - 300.0, double(random().whole(layer.least_y, layer.most_y))},
                layer.depth);
            cloud.alpha = layer.alpha;
            cloud.scale = uniform(layer.size);
            cloud.spd = layer.drift;
            cloud.lay = layer.lay;
        }
    create<obj_platformFrontBush>({w / 2, 645}, bush_depth);
    create<obj_platformFrontBush>({w / 2 + 4 * w, 640}, bush_depth);

    create<obj_btn_accDec>({w - 120, h - 70}, front_control_depth);
    create<obj_btn_accInc>({w - 120, h - 70}, forward_pedal_depth);
    create<obj_Up>({up_arrow_x, h - 30}, front_control_depth);
    const bool low = difficulty() == Difficulty::low;
    // On the low level it stands over the hidden pedals, which still take touches: in front of them.
    create<obj_Down>({low ? w - 100 : down_arrow_x, h - 30},
                     low ? front_control_depth - 1 : front_control_depth);
    // The pedals are only hidden, not left out, so pin_to_camera can show them again if the level
    // changes during play.
    if (low)
        for (obj_pedal& pedal : world().all<obj_pedal>())
            pedal.visible = false;
    if (!state().endless)
        create<obj_platform_progressBar>({50, world().camera.overlay_size.y / 2 - 60}, bar_depth)
            .keep_to_edges({Edges::Across::left, Edges::Down::middle});

    // The controls test the finger where they are drawn, from the first frame on.
    pin_to_camera();

    // The map must be filled before lay_street, which reads its decor and goals.
    scr_platformMap(map);
    lay_street();
    task_voice.start(1);
}

// Rounding turns the offset into a whole street number: 0 gives street 0 and 17950 gives street 1.
// Scenery is placed by that number and goals by the offset itself, so the offset has to be set
// before the call.
void obj_mainAirPlatform::lay_street() {
    lay_scenery(int(std::lround(sprites_coordinates_offset / copy_spacing)));
    const Vec2 offset{sprites_coordinates_offset, 0};
    for (const GoalEntry& entry : map.goal)
        if (entry.obj)
            last_goal = static_cast<obj_goalAP*>(&entry.obj->make(world(), entry.cord + offset, entry.dep));
}

void obj_mainAirPlatform::lay_scenery(int street) {
    const Vec2 offset{street * copy_spacing, 0};
    for (const DecorEntry& entry : map.decor) {
        auto& piece = create<obj_platformDec>(entry.cord + offset, entry.dep);
        piece.set_sprite(entry.sprite);
        // The street number is how keep_scenery_near_camera later finds the pieces to take down.
        piece.street = street;
        // Measured after the sprite is set, since the box depends on it. Taking off the offset
        // makes the reach valid for any street: a right edge at 18450 on street 1 counts as 500.
        scenery_reach = std::max(scenery_reach, piece.box().right - offset.x);
    }
}

void obj_mainAirPlatform::keep_scenery_near_camera() {
    const Rect seen = view();
    // Well out of sight on the left, and laid again half a screen before it comes back into sight.
    const double gone_left_of = seen.left - seen.width(), back_left_of = seen.left - seen.width() / 2;
    const int newest = int(std::lround(sprites_coordinates_offset / copy_spacing));
    const auto right_edge = [&](int street) { return street * copy_spacing + scenery_reach; };
    // The newest street is never taken down, however far away the camera is.
    while (first_standing < newest && right_edge(first_standing) < gone_left_of) {
        for (obj_platformDec& piece : world().all<obj_platformDec>())
            if (piece.street == first_standing)
                piece.remove();
        ++first_standing;
    }
    // Street 0 is the first, so nothing is laid to the left of it.
    while (first_standing > 0 && right_edge(first_standing - 1) > back_left_of)
        lay_scenery(--first_standing);
}

void obj_mainAirPlatform::clear_passed_goals() {
    // With the offset at 17950, goals left of 17450 are removed. Called before the offset moves
    // on, it would spare the street just finished.
    for (obj_goalAP& goal : world().all<obj_goalAP>())
        if (goal.position.x < sprites_coordinates_offset - clean_up_margin)
            goal.remove();
}

void obj_mainAirPlatform::play_task() {
    play_file(game(), voice::mini_game::mini_game_aerial_platform_task);
}

void obj_mainAirPlatform::on_step() {
    // Help runs before the limits are worked out, so it sees block as the previous step left it.
    check_help();
    const double x = car ? car->position.x : 0;
    // Without the street's last goal, as after the editor took it, the pedals keep their way.
    block = !state().endless && car && last_goal && x > last_goal->position.x;
    // With the offset at 17950 the backward pedal is blocked between 17950 and 18550, both ends
    // excluded.
    block_back = state().endless && x > sprites_coordinates_offset &&
                 x < sprites_coordinates_offset + no_backing_after_offset;
}

// Above zero the counter runs down, and at zero help is tried. A negative value, set by a pressed
// control, is a pause that lasts until the finger goes up.
void obj_mainAirPlatform::check_help() {
    if (help_counter > 0)
        --help_counter;
    if (help_counter != 0)
        return;
    // Refilled before the checks below, so an attempt that finds nothing to show is repeated after
    // a full wait, not on the next step.
    help_counter = help_timer;
    sd(game(), "help!");
    const obj_worker* worker = world().first<obj_worker>();
    if (!car || car->auto_on || !worker)
        return;
    sd(game(), "car exist");
    sd(game(), "worker exist");
    // The nearest goal that can still be done, by goal points: a wire's is at its top, not its foot.
    const obj_goalAP* goal = nullptr;
    for (const obj_goalAP& other : world().all<obj_goalAP>())
        if (!other.is_not_help_obj && (!goal || distance(other.goal_point(), worker->position) <
                                                    distance(goal->goal_point(), worker->position)))
            goal = &other;
    if (!goal)
        return;
    sd(game(), "goal exist");
    const Rect seen = shown_area();
    const Vec2 forward{seen.right + forward_spot_from_corner.x, seen.bottom + forward_spot_from_corner.y};
    const Vec2 backward{forward.x - backward_spot_left, forward.y};
    const Vec2 up{seen.left + up_spot_x, forward.y};
    const obj_Down* down_arrow = world().first<obj_Down>();
    // On the low level the down arrow stands at the right edge, so its real position is used.
    const Vec2 down{difficulty() == Difficulty::low && down_arrow ? down_arrow->position.x
                                                                  : seen.left + down_spot_x,
                    forward.y};
    Vec2 spot;
    // The order matters: a finished street sends the child back before any goal is weighed, and a
    // completed goal sends it onward. Otherwise distance decides. A goal 200 to the right gives
    // the forward pedal; one 100 away gives an arrow, and as y grows downwards, a larger goal y
    // means down.
    if (block) {
        sd(game(), "back");
        spot = backward;
    } else if (goal->complited) {
        sd(game(), "right");
        spot = forward;
    } else if (std::abs(goal->goal_point().x - worker->position.x) > goal_beside) {
        sd(game(), "right or left");
        spot = goal->goal_point().x > worker->position.x ? forward : backward;
    } else {
        sd(game(), "top or down");
        spot = goal->goal_point().y > worker->position.y ? down : up;
    }
    hand = set_help(game(), spot, {.replace = true});
    // Kept relative to the camera's edge so that pin_to_camera can hold the hand over its control
    // while the view moves.
    hand_on_screen = std::abs(spot.x - seen.left);
}

void obj_mainAirPlatform::on_late_step() {
    pin_to_camera();
    keep_scenery_near_camera();
}

void obj_mainAirPlatform::pin_to_camera() {
    // The controls keep to the corners of all that the display shows, a resized window's too.
    const Rect seen = shown_area();
    for (obj_button& button : world().all<obj_button>())
        button.position = {seen.right - obj_home_btn::usual_inset, seen.top + obj_home_btn::usual_inset};
    for (obj_platformFrontBush& bush : world().all<obj_platformFrontBush>())
        bush.position.y = view().bottom;
    // The level is read afresh every frame: a predicted one may arrive while the street is played, and the
    // controls then take the places and looks of the new level at once.
    const bool low = difficulty() == Difficulty::low;
    // This loop reaches obj_Down too and gives it the up arrow's x, so the correction below has to
    // come after it.
    for (obj_lift_arrow& arrow : world().all<obj_lift_arrow>())
        arrow.position = {seen.left + up_arrow_x, seen.bottom - arrows_above_bottom};
    if (obj_Down* down = world().first<obj_Down>()) {
        down->position.x = low ? seen.right + down_arrow_from_right : seen.left + down_arrow_x;
        down->depth = low ? front_control_depth - 1 : front_control_depth;
    }
    // Both pedals share one point; each works out its own side of it in obj_pedal::area.
    for (obj_pedal& pedal : world().all<obj_pedal>()) {
        pedal.position = Vec2{seen.right, seen.bottom} + pedals_from_corner;
        pedal.visible = !low;
    }
    if (hand)
        hand->position.x = seen.left + hand_on_screen;
}

void obj_mainAirPlatform::on_scene_end() {
    state().help_gui = false;
}
