/*
 * Builds the garage from one table row, chosen by the current vehicle: its greeting, its service
 * scenario, where it starts and stops, and whether a bucket comes. The controller makes the
 * slider, the backdrop and the vehicle, then sets the vehicle driving and leaves the repair to it.
 * When a washed vehicle is dry, admire shows the sparkles and a timer leads to send_off.
 */
#include "stages/service/service_stage.h"

#include "assets/vehicles.h"
#include "assets/voice/service.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/backdrop.h"
#include "frame/scenes/screen_fit.h"
#include "stages/service/aerial_platform_scenario.h"
#include "stages/service/bucket.h"
#include "stages/service/destroyer_scenario.h"
#include "stages/service/loader_scenario.h"
#include "stages/service/muddy_scenario.h"
#include "stages/service/tool_slider.h"
#include "stages/service/truck_scenario.h"
#include "stages/service/water_drops.h"
#include "vehicles/garage.h"
#include "vehicles/garage_life.h"

namespace {

// A lower depth is nearer to the viewer: the slider at -5 covers the vehicle at -2, and both cover
// the garage.
constexpr double garage_depth = 10;
constexpr double vehicle_depth = -2;
constexpr double slider_depth = -5;
constexpr double slider_beyond_view = 100;
constexpr Frames admiring_time = seconds(2);

class obj_servBG final : public Backdrop {
public:
    explicit obj_servBG(const Birth& birth) : Backdrop(birth, spr_bg_garage_png, garage_origin) {}
};

// Each instance has the same signature, so the table can hold makers of different scenario types.
template <class Type>
ServiceScenario& make(World& world, Vec2 at) {
    // The scenario made here is the vehicle's service scenario, srvCar.
    return world.create<Type>(at, vehicle_depth);
}

struct Arrival {
    Cue greeting;
    ServiceScenario& (*make)(World&, Vec2) = nullptr;
    Vec2 start{};          ///< from the scene's bottom-right corner
    double off_centre = 0; ///< where it stops
    bool bucket = false;
};

using namespace voice::service;

// Rows carry no key, so their order alone ties them to the vehicles. A row with just a greeting
// leaves `make` null, and then no vehicle is created.
constexpr ByVehicle<Arrival> arrivals{{
    {service_mulcher_enter, make<obj_servMulch>, {300, 300}, 0, true},
    {service_destroyer_enter, make<obj_servDestr>, {300, 0}, 0, true},
    {service_truck_enter, make<obj_servTruck>, {300, 0}, 0, false},
    {service_aerial_platform_enter, make<obj_servAirPlat>, {350, 0}, 50, false},
    {service_forklift_enter, make<obj_servLoader>, {350, 0}, 50, false},
    {service_bulldozer_enter, make<obj_servTractor>, {350, 0}, 0, true},
    {service_roadroller_enter, make<obj_servRoller>, {350, 0}, 0, true},
    {service_mixer_enter},
    {service_mobile_crane_enter},
    {service_tree_marker_enter},
}};

} // namespace

void set_up_service_stage(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    game.world().create<obj_mainServ>(controller_place);
    create_home_button(game);
}

void obj_mainServ::on_create() {
    const Vec2 centre = world().scene_centre();
    // Made before the vehicle, because tool_slider dereferences the slider without a check.
    create<obj_servMenu>({view().left - slider_beyond_view, centre.y}, slider_depth);
    create<obj_servBG>(centre, garage_depth);
    create<GarageLife>({}, garage_depth - 1);

    const Arrival& arrival = arrivals[sel_car];
    // The start is added to the scene's size: {350, 0} lies 350 beyond the right edge, and the
    // vehicle drives left from there to the centre plus off_centre.
    if (arrival.make)
        arrival.make(world(), world().scene_size() + arrival.start).drive_in(centre.x + arrival.off_centre);
    if (arrival.bucket)
        bring_bucket(world());

    send_service_step(game(), "enter");
    first_frame.start(1);
}

void obj_mainServ::speak_entry() {
    play_file(game(), arrivals[sel_car].greeting);
}

void obj_mainServ::admire() {
    for (obj_shining_star& sparkle : world().all<obj_shining_star>())
        sparkle.visible = true;
    delay_next.start(admiring_time);
}

void obj_mainServ::send_off() {
    // Matches services built on WashedScenario; the loader is built on ServiceScenario directly
    // and is not touched.
    for (WashedScenario& car : world().all<WashedScenario>()) {
        // A settled vehicle has frame_speed 0 and counts as standing still, so its animation is
        // set running before it leaves.
        car.frame_speed = 1;
        car.send_off();
    }
}

void send_service_step(Game& game, std::string_view step) {
    send_story_step(game, {"service", step});
}

void praise(Game& game) {
    insp(game);
    insp_voice(game);
}
