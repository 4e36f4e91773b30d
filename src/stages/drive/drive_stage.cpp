/*
 * Starts the drive scene and runs it from one controller actor. set_up_drive starts the physics
 * before it creates the controller, whose on_create makes the terrain, then the car, then the
 * story or endless track with its gauges. After that, on_step lengthens the road when it runs
 * short, while on_late_step moves the camera, the backdrop and the distance line, and counts down
 * to the next stage once cross_finish has set the countdown.
 */
#include "stages/drive/drive_stage.h"

#include "frame/ads/ad_break.h"
#include "frame/audio/sounds.h"
#include "frame/debug_output.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/effects/celebration.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "platform/physics/physics.h"
#include "stages/drive/cars/race_cars.h"
#include "stages/drive/depths.h"
#include "stages/drive/gadgets/balance_board.h"
#include "stages/drive/hud/controls.h"
#include "stages/drive/hud/distance_line.h"
#include "stages/drive/hud/level_bar.h"
#include "stages/drive/hud/progress_star.h"
#include "stages/drive/scenery/extras.h"
#include "stages/drive/scenery/parallax.h"
#include "stages/drive/track/endless_track.h"
#include "stages/drive/track/story_track.h"
#include "vehicles/race_progress.h"

#include "assets/stages/drive.h"

namespace {

constexpr PhysicsSettings road_physics{
    .pixels_per_metre = 50, .gravity = {0, 10}, .sub_steps = 3, .iterations = 8};
constexpr double seed_range = 1e11;
// Lies 64 short of start_position_x, from which the distance line measures.
constexpr double car_start_x = 512;
constexpr double car_start_height = 100;
constexpr int fewest_pieces = 30;
constexpr Frames finish_countdown = seconds(5);
constexpr Vec2 level_bar_position{220, 90};
constexpr Vec2 distance_line_position{70, 80};
constexpr Vec2 smoke_position{512, -1760};

} // namespace

void set_up_drive(Game& game) {
    setup_view_uw(game);
    game.state().cam0x = 0;
    game.state().help_gui = false;
    game.world().physics().start(road_physics);
    game.world().create<obj_smoke>(smoke_position);
    game.world().create<obj_control>(controller_place, depths::controller);
    create_home_button(game).depth = depths::controls;
    game.device().set_power_saving(false);
}

obj_control::obj_control(const Birth& birth) : Actor(birth) {}
obj_control::~obj_control() = default;

void obj_control::on_create() {
    spr_grass_pattern = loadSprite(game(), spr_grass_pattern_png);
    random().reseed();
    // The fraction is cut off, so 1234.9 gives seed 1234. The range goes past what 32 bits hold,
    // hence the 64-bit type.
    const auto seed = std::uint64_t(random().real(seed_range));
    sdm(game(), joined("seed ", std::to_string(seed)));
    create_backdrop(game());

    const Terrain terrain =
        state().endless ? Terrain::endless(seed, race_level(game(), vehicle())) : Terrain::story(seed);
    // Heights grow downwards, so subtracting lifts the car: with the road at 500 it starts at 400.
    car = create_race_car(game(), {car_start_x, terrain.rv - car_start_height});
    if (state().endless) {
        sdm(game(), joined("hill_height: ", terrain.hill_height));
        track = std::make_unique<EndlessTrack>(game(), terrain);
        begin_endless();
    } else {
        auto story = std::make_unique<StoryTrack>(game(), terrain);
        // Read before the move below, which leaves story empty; track only knows the piece as a
        // TrackBuilder.
        finish_position_x = story->finish_x();
        track = std::move(story);
        begin_story();
    }

    create<obj_raceAcc>({}, depths::controls);
    create<obj_RaceAct>({}, depths::controls);
    scr_objects_camera_race_update(world());
    create_clouds(game(), car->position.y);
}

void obj_control::begin_story() {
    create<obj_pr_line>(distance_line_position, depths::gauges);
}

void obj_control::begin_endless() {
    create<obj_pr_race>(level_bar_position, depths::gauges);
    // Dereferences the car, so on_create must have made it before it calls this.
    fw = create<obj_particle_controller>(position, depths::celebration, *car);
    // Captures the world and not this controller, so the callback does not rest on the
    // controller's lifetime.
    fw->on_star_earned = [&world = world()](Vec2 at, double) { world.create<obj_pr_star>(at); };
}

// Works once: a second call returns early and cannot restart the countdown. finished() stays true
// even when the countdown has reached 0, because only -1 means still driving.
void obj_control::cross_finish() {
    if (finished())
        return;
    ending = finish_countdown;
    car->acc = false;
    car->gear.drive(false);
}

void obj_control::reach_gate() {
    // Only begin_endless sets fw, so in a story this handle is empty and the celebration is
    // skipped.
    if (fw) {
        fw->rise_below(*car);
        fw->celebrate();
    }
    if (ad_break_due(game()))
        start_ad_break(game());
    track->terrain.deepen();
    sdm(game(), joined("curr_lvl_max_height ", track->terrain.current_lvl_max_hill_height));
}

// Builds at most one chunk a step, on the strength of the count taken at the end of the step
// before. With 29 ground pieces the next step builds; with 30 it does not. The physics is centred
// on the car first, with the height held at 0.
void obj_control::on_step() {
    if (again) {
        world().physics().centre_on({car->position.x, 0});
        track->build_chunk();
    }
    again = world().count<obj_ground>() < fewest_pieces;
}

void obj_control::on_late_step() {
    if (!std::exchange(music_tried, true))
        snd_play_music(game(), snd_race_bg);

    // Whatever is fixed to the camera comes after its move, or would trail it by a frame.
    car->lead_camera();
    // Each layer takes the camera's corner here: what the decor kept as shftx and shfty, and a cloud as
    // shiftx and shifty.
    scroll_backdrop(world(), shown_area().corner());
    scr_objects_camera_race_update(world());
    // Only begin_story makes this line, so an endless drive, whose finish_position_x stays 0,
    // never divides here. With the finish at 10576, a car at 5576 gives 0.5; a car still short of
    // 576 gives a negative share.
    if (auto* line = world().first<obj_pr_line>())
        // The share runs over all_distance, the finish's x less the start's.
        line->show_share((car->position.x - start_position_x) / (finish_position_x - start_position_x));

    // The first test keeps both -1 (driving) and 0 (done) from being decremented, so finish_stage
    // is called here at most once. If another scene change is under way on the step that reaches
    // 0, it is not called at all.
    if (ending > 0 && --ending == 0 && !scene_is_changing(game()))
        finish_stage(game(), rm_action);
}

void obj_control::on_key_down(Key key) {
    switch (key) {
    case Key::q: go_straight_to(game(), rm_game); break;
    case Key::d: state().debug = !state().debug; break;
    case Key::j:
    case Key::k:
        // J turns the motors of all boards on, K turns them off.
        for (obj_rot_panel& board : world().all<obj_rot_panel>())
            board.self_joint.switch_motor(key == Key::j);
        break;
    case Key::l:
        // Launches without the button having been taken; nearest gives null when there is no
        // board.
        if (auto* board = world().nearest<obj_rot_panel>(car->position))
            board->launch();
        break;
    case Key::space:
        ++state().tran_progress[vehicle()];
        room_goto_f(game(), rm_action);
        break;
    default: break;
    }
}

void obj_control::on_draw_end(Painter& painter) {
    if (!state().debug)
        return;
    // Goes through the components of each entity and draws only those that are bodies.
    for (const Entity& entity : world().all<Entity>())
        for (const Component* member : entity.members())
            if (const auto* body = dynamic_cast<const Body*>(member))
                body->draw_shapes(painter);
}
