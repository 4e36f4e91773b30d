/*
 * Changes two broken wheels on a vehicle. A tap unscrews a wheel, which rolls away as debris; when
 * both are off, two new ones come onto the slider, and after the last screws the vehicle drives
 * off. The state of each hub says how far it has come, and the touch handlers, fit(), the hint and
 * the drawing all go by it. ang is the shared turn of the broken wheels.
 */
#include "stages/service/loader_scenario.h"

#include "assets/stages/service.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "platform/graphics/painter.h"
#include "stages/service/debris.h"
#include "stages/service/service_stage.h"
#include "stages/service/tool_item.h"

namespace {

constexpr ServiceScenario::Traits loader{
    .mini_game = rm_loader,
    .banner_lift = 60,
    .help_timer = seconds(6),
    .drives_off_animated = true,
};

// clang-format off
constexpr std::array<obj_servLoader::Axle, 2> loader_hubs{{
    {{{-59, 38}, {{{"2_wheel_1", "2_wheel_1"}, {"blick_1", "blick_1"}, {"blick_2", "blick_2"}}}},
     spr_brWheel_2, spr_loaderWheel2, {-9, 80}},
    {{{207, 40}, {{{"2_wheel_2", "2_wheel_2"}, {"blick_3", "blick_1"}, {"blick_4", "blick_2"}}}},
     spr_brWheel_1, spr_loaderWheel, {257, 85}},
}};
// clang-format on

constexpr double final_spin = 20; ///< degrees a frame
constexpr Frames unscrewing_time = seconds(1.5);
constexpr double wheel_from_middle = 100;
constexpr double fitting_screw_depth = -26;
constexpr double way_out = 1000;

} // namespace

obj_servLoader::obj_servLoader(const Birth& birth)
    : WheelChange(loader_hubs, birth, Vehicle::loader, loader) {}

void obj_servLoader::on_create() {
    mt_global = difficulty() == Difficulty::low;
    break_wheels();
}

void obj_servLoader::on_step() {
    ServiceScenario::on_step();
    // Both the wheels drawn in on_draw and those handed over as debris take their angle from this
    // sum.
    ang += final_spin * move_elapsed();
}

void obj_servLoader::on_settled() {
    if (difficulty() == Difficulty::low)
        hint.restart(1);
}

// On the low level both hubs want the same picture, so either new wheel passes the check in fit()
// for either hub. On the other levels each hub asks for its own.
Sprite obj_servLoader::wheel_for(const Axle& hub) const {
    return difficulty() == Difficulty::low ? spr_loaderWheel : hub.new_wheel;
}

void obj_servLoader::on_touch_down() {
    if (stands_still() && any_broken())
        begin_tap();
}

void obj_servLoader::on_global_touch_up() {
    // The tap is released before the check for blocked touches, so that one begun earlier is ended
    // in either case.
    const bool tapped = tap.release(touch()).has_value();
    if (touches_blocked())
        return;
    if (tapped)
        take_wheels_off();
    hint.restart();
}

void obj_servLoader::take_wheels_off() {
    unscrew_tapped([this](const Axle& hub) {
        auto& wheel = create<obj_servGarbige>(position + hub.centre, depth - 1, *this, hub.broken_wheel);
        // The debris takes over the angle of the wheel it replaces, so the picture does not jump.
        wheel.angle = ang;
        // The piece lies still for the 1.5 seconds of unscrewing; its delay runs out before the
        // rolling starts.
        wheel.delay = unscrewing_time;
        wheel.roll_out();
    });
}

void obj_servLoader::on_debris_cleared() {
    // With one wheel gone and the other still broken nothing comes yet. The call that follows the
    // second wheel brings both new ones.
    if (any_broken())
        return;
    // The front hub's wheel goes 100 to the left of the middle and the back hub's 100 to the
    // right.
    put_on_slider<SparePart>(world(), -wheel_from_middle, wheel_for(hubs.front()));
    put_on_slider<SparePart>(world(), wheel_from_middle, wheel_for(hubs.back()));
    tool_slider(world()).slide_in();
}

bool obj_servLoader::fit(const SparePart& part) {
    for (Axle& hub : hubs) {
        // A hub is passed over unless it is empty, wants this picture and lies within 30 of the
        // part, so a wheel dropped on the wrong hub ends in false below.
        if (!hub.empty() || part.sprite() != wheel_for(hub) ||
            !is_near(part.position, hub.centre, Hub::reach))
            continue;
        insp(game());
        if (&hub == &hubs.back())
            insp_voice(game());
        mount(hub, hub.fitting_screw, fitting_screw_depth);
        tool_slider(world()).slide_out();
        report_fitting();
        return true;
    }
    return false;
}

void obj_servLoader::on_screws_done() {
    // fit() has sent the slider out, so it comes back while a wheel is left. Without one, the
    // vehicle leaves once both hubs are fitted.
    if (world().exists<SparePart>())
        tool_slider(world()).slide_in();
    else if (all_fitted())
        drive_off(way_out);
}

void obj_servLoader::show_hint() {
    // The hub at x 207 is offered before the one at x -59, and broken wheels come before any
    // dragging.
    for (const Axle& hub : {hubs[1], hubs[0]})
        if (hub.broken())
            return hint_tap(position + hub.centre);

    // On the low level either wheel may have gone on either hub, so the hand goes by the hub that is free.
    for (const Axle& hub : {hubs[1], hubs[0]}) {
        SparePart* wheel = nullptr;
        // When both new wheels have the same picture, the last match in the world's order is the
        // one shown.
        for (SparePart& part : world().all<SparePart>())
            if (part.sprite() == wheel_for(hub))
                wheel = &part;
        if (wheel && hub.empty())
            return hint_drag(*wheel, {position + hub.centre}, &hub == &hubs.back());
    }
}

void obj_servLoader::on_draw(Painter& painter) {
    ServiceScenario::on_draw(painter);
    for (const Axle& hub : hubs) {
        // The skeleton's wheel slots are empty while a hub is broken, so the damaged wheel is
        // painted here over the vehicle.
        if (hub.broken())
            painter.sprite(hub.broken_wheel, position + hub.centre, {.angle = ang});
        if (hub.empty() && world().exists<SparePart>())
            draw_empty_place(painter, wheel_for(hub), hub.centre);
    }
}
