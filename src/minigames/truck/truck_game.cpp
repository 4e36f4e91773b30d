/*
 * Sets up the truck mini-game and keeps the course and the hall laid ahead of the truck as it
 * drives. The controller's constructor builds the first course, the truck and the first strips, or
 * the course editor instead. From then on on_step compares the truck's x with last_created_x and
 * last_x_create_bg to decide when to add more. Once the progress bar is nearly full, is_final
 * stops on_step from adding courses and a closing stretch is joined to a frame ahead of the truck.
 * Physics and the view must be started before the controller is created, since its constructor
 * already relies on both.
 */
#include "minigames/truck/truck_game.h"

#include "assets/minigames/truck.h"
#include "assets/voice/mini_game.h"
#include "frame/ads/banner.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/truck/cargo.h"
#include "minigames/truck/controls.h"
#include "minigames/truck/truck.h"
#include "platform/physics/physics.h"
#include "platform/storage/package.h"

#include <array>
#include <functional>
#include <map>

namespace {

/// About fifty units a metre, as in the drive, and three solver steps a frame.
constexpr PhysicsSettings truck_physics{.pixels_per_metre = 50, .gravity = {0, 10}, .sub_steps = 3};

constexpr Vec2 truck_start{200, 200};
// A strip or a course is added once the truck comes within this distance of last_x_create_bg or
// last_created_x. With last_created_x at 5000, the next course is built when the truck passes
// 2976.
constexpr double build_ahead = 2024;
constexpr double editor_strips_ahead = 10000;
constexpr double reach_of_final = 2000;
constexpr double low_hand_turn = 180;
/// With two pedals the hand leans in from the upper right: from below, its wrist would be off the screen.
constexpr double pedals_hand_turn = 150;
constexpr double background_width = 1440;
constexpr double strip_y = 320;
constexpr double ground_y = 1035;
constexpr double fence_y = -157;
constexpr double lamp_y = 17;
constexpr double lamp_depth = -9.5;
constexpr double bay_depth = 49; ///< on the backdrop, behind the storeman
constexpr double final_bar = 0.99;
constexpr double waiting_above_block = 50;
/// The hall's back is laid this many strips ahead at the start.
constexpr int first_strips = 3;
/// The low level plays one of the last courses of the catalogue: the last two in the story, the
/// last three in endless mode; the other levels play any but those three.
constexpr int low_story_courses = 2, low_endless_courses = 3;
constexpr int final_blocks = 4;
constexpr double frame_depth = 3;

using Maker = std::function<obj_platforms_parent&(World&, Vec2)>;

// Puts the creation of one platform type behind the common Maker signature, so that a type can be
// picked by name at run time.
template <class T>
Maker maker() {
    return [](World& world, Vec2 at) -> obj_platforms_parent& { return world.create<T>(at, frame_depth); };
}

// The keys are the type names exactly as the course records spell them; a record whose name has no
// key here is skipped. The table is built on the first call and shared by later ones.
const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> table{
        {"obj_truck_platdorm_static", maker<obj_truck_platdorm_static>()},
        {"obj_truck_platform_static_angle", maker<obj_truck_platform_static_angle>()},
        {"obj_truck_platform_up_down_static", maker<obj_truck_platform_up_down_static>()},
        {"obj_truck_platform_left_right_static", maker<obj_truck_platform_left_right_static>()},
        {"obj_truck_platform_rotated_static", maker<obj_truck_platform_rotated_static>()},
        {"obj_truck_platform_diagonal_static", maker<obj_truck_platform_diagonal_static>()},
    };
    return table;
}

} // namespace

// Counts lamp steps from first_lamp_x and rounds to the nearest whole one. For x = -1000 that is
// about 1.03 steps, so the result is -1020; x = 0 lies at 2.5 steps, which rounds up to 3 and
// gives 340.
double nearest_lamp_x(double x) {
    return first_lamp_x + std::round((x - first_lamp_x) / lamp_step) * lamp_step;
}

// Without a controller in the world the prefix falls back to "all_task", the same value the
// controller's own field starts with.
void send_course_event(Game& game, const EventPath& step) {
    const auto* controller = game.world().first<obj_truck_pltf_controller>();
    send_course_event(game, controller ? controller->event_quests_prefix : std::string("all_task"), step);
}

void send_course_event(Game& game, const std::string& prefix, const EventPath& step) {
    if (game.state().endless)
        return;
    // The prefix becomes the first element and the caller's steps follow it, so {"enter"} is sent
    // as "1st_task" / "enter" on a first visit.
    EventPath path{Word(prefix)};
    path.insert(path.end(), step.begin(), step.end());
    send_story_step(game, path);
}

void set_up_truck_game(Game& game) {
    game.world().physics().start(truck_physics);
    setup_view_uw(game);
    game.world().create<obj_truck_pltf_controller>({}, 0);
}

obj_truck_pltf_controller::obj_truck_pltf_controller(const Birth& birth) : Actor(birth) {
    build_catalogue();
    // This is only the starting index for the choice in create_game_platforms. The max keeps the
    // bound from going negative when the catalogue is empty.
    prew_generate_pattern = random().whole(std::max(0, catalogue.size() - 1));
    // The editor branch makes no truck, progress bar or course, so code that runs later has to
    // allow for each of them being absent.
    if (editor_switch || state().truck_course_editor) {
        create<obj_truck_patterns_creator_v2>({}, depth - 1);
    } else {
        const Rect fitted = state().fitted_view();
        create<obj_home_btn>({fitted.right - 64, fitted.top + 64}, -10);
        create<obj_btn_truck_retry>({fitted.right - 64, fitted.top + 190}, -10);
        create<obj_truck_left_btn>({}, -100);
        create<obj_truck_right_btn>({}, -100);
        if (!state().endless) {
            const double middle = state().view_height / 2;
            progress_bar = create<obj_progressBar_truck_game>(
                {35, scr_check_ad_enable(game()) ? middle - 50 : middle}, 0);
            progress_bar->keep_to_edges({Edges::Across::left, Edges::Down::middle});
        }
        create_game_platforms();
        create<obj_truck_pltf_car>(truck_start, -2);
        create<obj_truck_platform_left_border>({}, -150);
    }
    // last_x_create_bg is the centre of the next strip to be laid. It, the lamp position and the
    // backdrop sprite must all be set before the first call of lay_background_strip, which reads
    // them.
    last_x_create_bg = world().camera.corner.x - background_width;
    prew_cood_create_lamp = first_lamp_x;
    background_simple = loadSprite(game(), std::string(main_folder) + "/spr_backgrond.png");
    for (int strip = 0; strip < first_strips; ++strip)
        lay_background_strip();
    start_voice = play_file(game(), voice::mini_game::mini_game_truck_task);
    // The flag is cleared and saved at once, so only the first visit reports under "1st_task";
    // later visits keep the default prefix.
    if (progress()[saved::first_input_in_truck_minigame]) {
        event_quests_prefix = "1st_task";
        progress().set(saved::first_input_in_truck_minigame, false);
        progress().save_setting();
    }
    // The world adopts the controller only once it is made, so the entry names its prefix itself.
    if (!state().endless)
        send_course_event(game(), event_quests_prefix, {"enter"});
}

obj_truck_pltf_controller::~obj_truck_pltf_controller() = default;

void obj_truck_pltf_controller::build_catalogue() {
    catalogue = read_catalogue(game().package().read_json(courses_table));
}

// Appends one course to the right of what is already built: picks a catalogue entry, creates its
// frames from their records, then moves last_x to where the next course begins. With an empty
// catalogue nothing is created.
void obj_truck_pltf_controller::create_game_platforms() {
    build_catalogue();
    const int n = catalogue.size();
    if (n == 0)
        return;
    int first = 0;
    int range = std::max(1, n - low_endless_courses);
    // The low level draws from the tail of the catalogue: with 10 courses in story mode, range is
    // 2 and first is 8, so course 8 or 9 is built. The index is drawn afresh within that range.
    if (difficulty() == Difficulty::low) {
        range = state().endless ? low_endless_courses : low_story_courses;
        first = n - range;
        prew_generate_pattern = random().whole(range - 1);
    }
    // Outside the low level, a step of 1 to range - 1 is not a multiple of range, so a course does
    // not follow itself while range is above 1. With 10 courses range is 7: from index 5, a step
    // of 4 gives 9 % 7 = 2.
    prew_generate_pattern = (prew_generate_pattern + random().whole(1, std::max(1, range - 1))) % range;
    // A catalogue shorter than the range makes first negative: 2 courses in endless mode give -1.
    // The clamp brings the choice back to an existing entry.
    const int chosen = std::clamp(first + prew_generate_pattern, 0, n - 1);
    built_courses.push_back(chosen);

    const Course& course = catalogue.platforms_patterns[chosen];
    for (const Value& record : course.records) {
        // A record starts with the type name, x and y. An unknown name is passed over, and the
        // frames on either side of it are then treated as neighbours.
        const auto found = makers().find(record[0].text());
        if (found == makers().end())
            continue;
        obj_platforms_parent& made = found->second(world(), {record[1].number(), record[2].number()});
        auto* moving = as_moving(&made);
        if (moving)
            moving->prew_platform = last_created_object;
        // Moving frames are linked to their neighbours, and next_platform has to be set before
        // init_next runs. last_created_object survives between calls, so the links also cross from
        // the end of one course to the start of the next.
        if (auto* before = as_moving(last_created_object.get())) {
            before->next_platform = made;
            before->init_next();
        }
        made.init_object(record, last_x);
        last_created_object = made;
        last_created_x = made.reference_x();
    }
    // Decorations are stored relative to their course, so last_x must not be advanced until they
    // have been placed.
    for (const CourseDecoration& decoration : course.decorations) {
        auto& decor = create<obj_truck_decor_object>({decoration.x + last_x, decoration.y}, decoration.depth);
        decor.set_sprite(game().sprites().named(decoration.sprite));
    }
    // The next course begins half the width of this one sprite past the last frame's reference x,
    // whatever type that frame is.
    last_x = last_created_x + game().sprites().size(spr_platform_full_static_1).x / 2;
}

void obj_truck_pltf_controller::lay_background_strip() {
    create<obj_truck_platform_ground>({last_x_create_bg - background_width / 2, ground_y}, -20);
    // The strips take turns: every other one is the mirror image of the backdrop, whose edges still meet,
    // with the other bay in its middle, so that no wall shows twice across a wide display.
    const int strip = strips_laid++;
    const HallBay bay = strip % 2 == 0 ? HallBay::door : HallBay::office;
    auto& backdrop = create<obj_truck_decor_object>({last_x_create_bg, strip_y}, 50);
    backdrop.set_sprite(background_simple);
    if (bay == HallBay::office)
        backdrop.scale.x = -1;
    create<obj_truck_decor_object>({last_x_create_bg, strip_y}, bay_depth)
        .set_sprite(bay == HallBay::door ? spr_truck_hall_door : spr_truck_hall_office);
    if (bay == HallBay::door)
        create<obj_truck_hall_life>({last_x_create_bg, strip_y}, 45);
    else
        create<obj_truck_hall_porter>({last_x_create_bg, strip_y}, 46);
    auto& crane = create<obj_truck_hall_crane>({last_x_create_bg, strip_y}, 38);
    crane.bay = bay;
    crane.strip = strip;
    const double width = std::max(1.0, game().sprites().size(background_simple).x);
    create<obj_truck_decor_object>({last_x_create_bg - width / 2, fence_y}, 40).set_sprite(spr_fences);
    // Neighbouring strips overlap by one unit, so that no gap shows between them. The lamp
    // position is kept between calls, which lets the lamp spacing run on evenly from strip to
    // strip.
    last_x_create_bg += width - 1;
    // The lamps hang at the buttons' depth but are made later, as the hall is laid ahead, so at that
    // depth they would be drawn over the home button as they scroll past it: they hang just behind.
    for (; prew_cood_create_lamp < last_x_create_bg; prew_cood_create_lamp += lamp_step)
        create<obj_truck_hall_lamp>({prew_cood_create_lamp, lamp_y}, lamp_depth);
}

// Joins the closing stretch to the farthest frame ahead of the truck that lies within
// reach_of_final. With the truck at 5000 and frames at 5600, 6800 and 7300, the stretch follows
// 6800 and the frame at 7300 is removed to make room. The stretch is a lift and then four blocks,
// each starting from the right top corner of the piece before it.
void obj_truck_pltf_controller::create_final_platform() {
    auto* truck = world().first<obj_truck_pltf_car>();
    if (!truck)
        return;
    const double c = truck->gear.hull.position().x;
    obj_platforms_parent* anchor = nullptr;
    double anchor_d = 0;
    obj_platforms_parent* nearest_ahead = nullptr;
    double nearest_d = 0;
    for (obj_platforms_parent& frame : world().all<obj_platforms_parent>()) {
        const double x = frame.reference_x();
        const double d = std::abs(c - x);
        if (x <= c)
            continue;
        if (d < reach_of_final && (!anchor || d > anchor_d)) {
            anchor = &frame;
            anchor_d = d;
        }
        if (!nearest_ahead || d < nearest_d) {
            nearest_ahead = &frame;
            nearest_d = d;
        }
    }
    // The course may hold a gap wider than the reach ahead of the truck: then the stretch follows the
    // nearest frame ahead, and without one the last frame built.
    if (!anchor)
        anchor = nearest_ahead ? nearest_ahead : last_created_object.get();
    if (!anchor)
        return;
    // When the anchor lies beyond the reach, the limit widens to its distance: an anchor at 7300
    // with the truck at 5000 gives 2300, and only frames farther ahead than that are removed.
    // Frames behind the truck stay.
    const double keep = std::max(reach_of_final, std::abs(c - anchor->reference_x()));
    for (obj_platforms_parent& frame : world().all<obj_platforms_parent>())
        if (&frame != anchor && frame.reference_x() > c && std::abs(c - frame.reference_x()) > keep)
            frame.remove();

    Vec2 last_xy = anchor->get_right_top_position();
    auto& lift = create<obj_truck_platform_up_down_static>(last_xy, frame_depth);
    last_xy = lift.get_right_top_position();
    for (int id = 1; id <= final_blocks; ++id) {
        auto& block = create<obj_truck_platdorm_static>(last_xy, frame_depth);
        block.for_final_id = id;
        block.stand_at(last_xy.x);
        last_xy = block.get_right_top_position();
        if (id == 1) {
            // The lift is made before the blocks, so the lower end of its travel can only be set
            // now, from the height of the first block's body relative to the lift.
            lift.set_move_y_bottom(block.body.position().y - lift.position.y);
            last_xy = block.get_right_top_position();
        }
        // The third block gets the finishing object, 50 units above its body. A smaller depth is
        // drawn nearer the viewer, so it appears in front of the block.
        if (id == 3)
            create<obj_truck_final_platforms>(block.body.position() - Vec2{0, waiting_above_block},
                                              block.depth - 2);
    }
}

// Raises the hull by righting_lift, then levels it. The spin is cleared too, as it would otherwise
// go on turning the hull. Without a truck nothing happens.
void obj_truck_pltf_controller::restore_truck() {
    if (auto* truck = world().first<obj_truck_pltf_car>()) {
        Body& hull = truck->gear.hull;
        hull.teleport(hull.position() + obj_truck_pltf_car::righting_lift);
        hull.set_rotation(0);
        hull.set_spin(0);
    }
}

// Takes the hint hand away and starts the wait again from zero, so the next hand is a full
// max_help_wait off.
void obj_truck_pltf_controller::reset_help() {
    if (help_obj)
        help_obj->remove();
    help_counter = 0;
}

void obj_truck_pltf_controller::on_step() {
    if (auto* truck = world().first<obj_truck_pltf_car>()) {
        const double x = truck->gear.hull.position().x;
        if (last_x_create_bg - build_ahead < x)
            lay_background_strip();
        // is_final has to hold this back, or further courses would be built over the closing
        // stretch.
        if (!is_final && last_created_object && last_created_x - build_ahead < x)
            create_game_platforms();
    }
    // finish_created lets this run once, although the bar may stay at or above 0.99 on later
    // steps. Endless mode has no progress bar, so the stretch is not triggered here.
    if (progress_bar && progress_bar->progress >= final_bar && !finish_created) {
        is_final = true;
        create_final_platform();
        finish_created = true;
    }
    // The constructor makes no truck for the editor, so here the camera's corner decides when the
    // hall grows, with a longer lead.
    if (world().exists<obj_truck_patterns_creator_v2>() &&
        last_x_create_bg - editor_strips_ahead < world().camera.corner.x)
        lay_background_strip();
    // The counter has to exceed 210, so the hand appears on the 211th step without a reset. It
    // then starts over, and the hand is set again after each further wait.
    if (!is_final && !world().exists<obj_truck_patterns_creator_v2>() && ++help_counter > max_help_wait) {
        // The pedals lie in the bottom corner: the hand reaches down to them from above.
        if (auto* accelerator = world().first<obj_truck_right_btn>())
            help_obj = set_help(game(), accelerator->position,
                                {.turn = difficulty() == Difficulty::low ? low_hand_turn : pedals_hand_turn});
        help_counter = 0;
    }
    // The second voice line waits until the opening one has stopped, so that they do not overlap,
    // and is played once per controller.
    if (!tap_button_voice_played && !game().audio().is_playing(start_voice)) {
        tap_button_voice_played = true;
        play_file(game(), voice::mini_game::track_game_info);
    }
}

// Desktop shortcuts that trigger by hand what otherwise waits for the truck's progress, along with
// righting the truck and switching the debug state.
void obj_truck_pltf_controller::on_key_down(Key key) {
    if (!game().device().is_desktop())
        return;
    switch (key) {
    case Key::q: restore_truck(); break;
    case Key::g: create_game_platforms(); break;
    case Key::c: lay_background_strip(); break;
    case Key::d: state().debug = !state().debug; break;
    // The closing stretch is measured from the hull, so this key does nothing without a truck.
    // is_final is set first, as in on_step, to stop further courses.
    case Key::y:
        if (world().exists<obj_truck_pltf_car>()) {
            is_final = true;
            create_final_platform();
        }
        break;
    default: break;
    }
}
