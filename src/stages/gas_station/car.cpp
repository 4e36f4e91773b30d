/*
 * Plays the vehicle's visit as a chain of slides and timers. The slide in ends in arrive, which
 * starts the idling timer; that runs switch_off, which stops the engine and brings in the menu. A
 * call to leave starts the farewell timer, drive_off slides the vehicle out to the left, and a
 * second arrive ends the stage. A frame_speed of 0 stands for an engine that is off: the pose is
 * held, no smoke comes, and the blink is made by hand.
 */
#include "stages/gas_station/car.h"

#include "assets/frame/motion.h"
#include "assets/stages/gas_station.h"
#include "assets/voice/gas.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/word.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/motion/sequence.h"
#include "platform/skeleton/skeleton.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/pump.h"
#include "stages/gas_station/riders.h"
#include "stages/gas_station/side_menu.h"
#include "stages/gas_station/tank_view.h"
#include "vehicles/engines.h"
#include "vehicles/ground_shadow.h"
#include "vehicles/smoke.h"

namespace {

constexpr double car_scale = 0.7;
constexpr double drive_speed = 0.02;
constexpr double stop_left_of_centre = 50;
constexpr double exit_beyond_scene = 350;
constexpr Frames idling_time = 60;
constexpr Frames spoken_farewell = 80; ///< the wait before it drives off (`cont`)
constexpr Frames silent_farewell = 30;
constexpr std::string_view cap_layer = "gas_hole";
constexpr std::string_view eyes_bone = "eyes";
constexpr double shut_eyes = 0.1;
constexpr Frames first_blink = 40;

struct Puffing {
    Frames every;
    Varying speed;
};

constexpr Puffing driving_puffs{2, {2.5, 3}};
constexpr Puffing standing_puffs{15, {0.5, 1}};
constexpr double outlet_length = 20;
constexpr ParticleType exhaust_puff{.sprite = particle_shapes::puff,
                                    .size = {0.3, 0.4, 0.02},
                                    .colour = {smoke::fresh, smoke::spent},
                                    .alpha = {1, 0.4, 0},
                                    .direction = {0, 10, 0, 15},
                                    .gravity = 0.01,
                                    .gravity_direction = 90,
                                    .life = {60, 70}};

} // namespace

// The customer is kept by reference, so it must outlive the vehicle; the rows that customer_of
// hands out are constants and do.
obj_gasStationCar::obj_gasStationCar(const Birth& birth, const Customer& customer)
    : Actor(birth), customer(customer), drive(crv_drive_in, drive_speed), until_puff(standing_puffs.every) {}

void obj_gasStationCar::on_create() {
    set_sprite(carArrayAnim[vehicle()]);
    scale = uniform(car_scale);
    skeleton().set_skin("skin_1");
    // The held animation cannot blink, so the eyes are squashed to a tenth of their height here,
    // once the pose is set. While the animation runs this stays out of its way.
    skeleton().after_posing = [this] {
        if (frame_speed != 0 || !eyes_shut(standing_still))
            return;
        BoneLocal eyes = skeleton().local(eyes_bone);
        eyes.scale.y *= shut_eyes;
        skeleton().set_local(eyes_bone, eyes);
    };
    create<obj_cleaner>(dirt_point(), depth - 1);
    // Slides take a distance, not a target. With the centre at 500, a shift of -35 and a start at
    // 1300, the stop is at 415 and the distance is -885.
    drive_by(world().scene_centre().x - stop_left_of_centre + customer.xStatshift - position.x);
}

void obj_gasStationCar::drive_by(double distance) {
    drive.start_by(position.x, distance);
    skeleton().play("action_1");
}

void obj_gasStationCar::on_step() {
    // Asked before the slide is stepped, so that the driving sound starts once, as the slide
    // begins.
    if (drive.moving() && drive.elapsed() == 0)
        run_engine(engine_of(vehicle()).move_sound_file);
    if (drive.step(position.x))
        arrive();
    // The count must be above zero whenever it is set, or it would pass 0 unseen and the smoke
    // would stop.
    if (frame_speed != 0 && --until_puff == 0)
        puff();
    // Held at 40 while the animation runs, so each standstill begins its blinking from the same
    // point.
    standing_still = frame_speed == 0 ? standing_still + 1 : first_blink;
}

void obj_gasStationCar::arrive() {
    skeleton().play("idle_1");
    // Both slides end here, and the side of the scene's left edge tells them apart: the stop lies
    // within the scene, the exit well below 0.
    if (position.x >= 0) {
        run_engine(engine_of(vehicle()).idle_sound_file);
        idling.start(idling_time);
        return;
    }
    snd_stop(game(), engine);
    if (!scene_is_changing(game()))
        finish_stage(game(), rm_game);
}

void obj_gasStationCar::switch_off() {
    snd_stop(game(), engine);
    play_file(game(), voice::gas::gas_station_enter);
    frame_speed = 0;
    fixture<obj_gasStationMenu>(*this).slide_in();
}

void obj_gasStationCar::leave() {
    // The pose and the smoke come back at once, but the driving sound waits until drive_off starts
    // the slide.
    frame_speed = 1;
    play_file(game(), voice::gas::gas_station_refueling_inspiration);
    farewell.start(state().sound ? spoken_farewell : silent_farewell);
}

void obj_gasStationCar::drive_off() {
    // From a stop at centre - 50 + shift this ends at shift - 400, whatever the scene's width:
    // -400 or -435 for the shifts in the table.
    drive_by(-world().scene_centre().x - exit_beyond_scene);
}

void obj_gasStationCar::run_engine(Sound loop) {
    // The old loop has to stop before its handle is overwritten, or nothing could stop it later.
    snd_stop(game(), engine);
    engine = snd_loop(game(), loop);
}

void obj_gasStationCar::puff() {
    const Puffing& puffing = drive.moving() ? driving_puffs : standing_puffs;
    const Vec2 outlet = position + customer.smoke;
    // A copy, because the speed depends on whether the vehicle is moving.
    ParticleType type = exhaust_puff;
    type.speed = puffing.speed;
    // `emit_vihlop2`: the outlet's line.
    smoke.burst(type, {Rect::between(outlet - Vec2{outlet_length, 0}, outlet), Emitter::Shape::line}, 1);
    until_puff = puffing.every;
}

void obj_gasStationCar::open_cap() {
    play_at_cap(vehicle() == Vehicle::mulcher ? seq_mulcher_cap_start : seq_cap_start);
}

void obj_gasStationCar::close_cap() {
    play_at_cap(vehicle() == Vehicle::mulcher ? seq_mulcher_cap_end : seq_cap_end);
}

void obj_gasStationCar::play_at_cap(Sprite sequence) {
    // A cap sequence still on the layer goes first, so opening and closing never show together.
    Sequence::clear_layer(world(), cap_layer);
    world().layer_depth(cap_layer) = depth - 1;
    create<Sequence>(cap_point(), depth - 1, sequence, cap_layer).on_message = [this](std::string_view) {
        snd_play(game(), snd_fueling_cap);
    };
}

void obj_gasStationCar::show_tank() {
    create<obj_gasFuel>(cap_point(), depth - 1, customer.tank).scale = scale;
}

void obj_gasStationCar::on_key_up(Key key) {
    if (key == Key::down)
        show_tank();
}

void obj_gasStationCar::on_late_step() {
    // These are actors of their own, so they are put back in place after the vehicle and its bones
    // have moved. The stain's shift is added only here: dirt_point, where the sponge is aimed,
    // stays without it. Each Sequence in the world is taken for the cap's.
    for (obj_cleaner& cleaner : world().all<obj_cleaner>())
        cleaner.position = dirt_point() + customer.stain_shift;
    for (obj_elka& freshener : world().all<obj_elka>())
        freshener.position = freshener_point();
    for (Sequence& cap : world().all<Sequence>())
        cap.position = cap_point();
}

void obj_gasStationCar::on_draw(Painter& painter) {
    constexpr double cap_blink_strength = 1.5;
    draw_ground_shadow(painter, *this);
    draw_self(painter);
    helpTree.scr_draw_blinck(painter, spr_flavour_blink, 1, freshener_point());
    helpFuel.scr_draw_blinck(painter, spr_cap, cap_blink_strength, cap_point());
    if (game().input().control())
        draw_measures(painter);
}

void obj_gasStationCar::draw_measures(Painter& painter) const {
    // Undoes the 0.91 that customers.cpp applies to a row: an offset of 91 reads as about 100
    // here, and 100 in the table becomes 91 again. The last line of the text is measured from the
    // bone, in scene units.
    constexpr double to_table = 1.098;
    const Vec2 pointer = game().input().pointer();
    const Vec2 offset = pointer - position;
    painter.text(joined(offset, "\n", offset * to_table, "\n", pointer - bone_position(customer.bone)),
                 pointer, {.size = 16}, {.tint = colours::black});
}
