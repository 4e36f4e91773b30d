/*
 * Builds the station and guides the child through it. The set-up makes the backdrops and the home
 * button, then a controller if the vehicle has a row in the customer table. The controller creates
 * the vehicle, the menu and the pump, which find each other through fixture, and it picks each
 * hint from what exists in the world at that moment, keeping no progress of its own.
 */
#include "stages/gas_station/gas_station.h"

#include "assets/stages/gas_station.h"
#include "frame/analytics/events.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/sky.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/card_slot.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/menu_item.h"
#include "stages/gas_station/nozzle.h"
#include "stages/gas_station/pump.h"
#include "stages/gas_station/side_menu.h"

namespace {

// Smaller depths lie nearer the viewer. The gap between the backdrop at 1 and the pump at -1 is
// needed: the vehicle's smoke is drawn at -2 + 2.5 = 0.5.
constexpr double sky_depth = 14;
constexpr double cloud_depth = 8;
constexpr double backdrop_depth = 1;
constexpr double pump_depth = -1;
constexpr double car_depth = -2;
constexpr double menu_depth = -5;
constexpr double home_depth = -10;

constexpr Vec2 pump_from_centre{268, -7};
constexpr double car_beyond_scene = 300;
constexpr double menu_beyond_view = 100;

constexpr ByDifficulty<IdleHint> hints{
    {seconds(3), seconds(4)}, {seconds(8), seconds(8)}, {seconds(12), seconds(8)}};
constexpr Frames first_hint_for_mulcher = seconds(5);

class obj_gasStationBG final : public Backdrop {
public:
    explicit obj_gasStationBG(const Birth& birth) : Backdrop(birth, spr_gas_station_png, full_scene_origin) {}
};

} // namespace

void set_up_gas_station(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    game.state().help_gui = false;
    world.create<obj_gasStationBG>(world.scene_centre(), backdrop_depth);
    world.create<Backdrop>(world.scene_centre(), backdrop_depth, gas_station_life_json);
    world.create<obj_BGairplatform>(world.scene_centre(), sky_depth);
    world.create<obj_cloud_controller>(world.scene_centre(), cloud_depth);
    create_home_button(game).depth = home_depth;
    // Without a row there are no fixtures either, so nothing that calls fixture may be created
    // outside the controller.
    if (customer_of(game.state().selectAssCar))
        world.create<obj_gasStationControl>(controller_place);
}

void obj_gasStationControl::on_create() {
    mt_global = true;
    send_story_step(game(), {"gas_station", "enter"});

    // Dereferenced without a check, because the set-up makes no controller when the row is null.
    const Customer& customer = *customer_of(vehicle());
    const Vec2 scene = world().scene_size();
    create<obj_gasStationCar>({scene.x + car_beyond_scene, scene.y - customer.above_bottom}, car_depth,
                              customer);
    // It waits out of view until the vehicle has switched its engine off and calls slide_in.
    create<obj_gasStationMenu>({view().left - menu_beyond_view, scene.y / 2}, menu_depth);
    create<obj_gasStationBody>(world().scene_centre() + pump_from_centre, pump_depth, customer.tank.fuel);

    hint = hints[difficulty()];
    // Must follow the assignment above, which would overwrite the longer first wait.
    if (vehicle() == Vehicle::mulcher)
        hint.restart(first_hint_for_mulcher);
}

void obj_gasStationControl::on_step() {
    if (hint.due())
        show_hint();
}

void obj_gasStationControl::show_hint() {
    auto& pump = fixture<obj_gasStationBody>(*this);
    auto& nozzle = fixture<obj_fuelGun>(*this);
    // The card's actor exists from payment until it has slid out again. Before and after that the
    // hint is for a chore left in the menu, and with none left there is no hint.
    if (!world().exists<obj_card_insert>()) {
        if (auto* item = world().first<obj_GSActionItem>())
            show_drag(*item, item->goal());
    } else if (!nozzle.fueling()) {
        // Paid for, but no fuel is flowing yet: the nozzle has to go to the cap.
        show_drag(nozzle, fixture<obj_gasStationCar>(*this).cap_point());
    } else if (difficulty() != Difficulty::low) {
        // While fuel flows the hint points at the pump itself, except at low difficulty, where
        // none is given.
        set_help(game(), pump.position, {.replace = true});
        pump.blink.active_blink = true;
    }
}

void obj_gasStationControl::show_drag(Actor& thing, Vec2 goal) {
    set_help(game(), {thing.position, goal}, {.replace = true, .target = thing, .draw = true});
}

void obj_gasStationControl::on_global_touch_down() {
    const auto touched = [this](const Entity& entity) { return entity.contains(touch()); };
    // Touches elsewhere leave the hint and its waiting time as they are.
    if (world().first<obj_gasStationBody>(touched) || world().first<obj_GSActionItem>(touched) ||
        world().first<obj_fuelGun>(touched)) {
        remove_help(game());
        hint.stop();
    }
}

void obj_gasStationControl::on_key_down(Key key) {
    // The stage counts as done only if the change of room was accepted, so the order of the two
    // conditions matters.
    if (key == Key::space && room_goto_f(game(), rm_game))
        ++state().tran_progress[vehicle()];
}
