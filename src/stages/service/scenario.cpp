/*
 * Moves the vehicle in and out on one slide, and keeps its sounds and animation in step with that.
 * The drive-in ends in end_move, which calls on_arrived and starts a countdown; when idle has
 * counted it down, the engine falls silent and on_settled follows. Driving off uses the same
 * slide, but `leaving` makes end_move finish the stage and remove the vehicle. Derived services do
 * their work in these hooks and use the helpers at the end for screws, hints and empty places.
 */
#include "stages/service/scenario.h"

#include "assets/frame/motion.h"
#include "assets/vehicles.h"
#include "frame/ads/banner.h"
#include "frame/audio/sounds.h"
#include "frame/help/help_hand.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "stages/service/tool_item.h"
#include "vehicles/engines.h"
#include "vehicles/fixing_tools.h"
#include "vehicles/ground_shadow.h"
#include "vehicles/tool_glove.h"

namespace {

constexpr double curve_speed = 0.02;
constexpr Frames settling_time = 60;

// The frames of a part's picture that show its empty place.
constexpr int silhouette_frame = 1;
constexpr int outline_frame = 2;

} // namespace

ServiceScenario::ServiceScenario(const Birth& birth, Vehicle kind, const Traits& traits)
    : mtObj(birth), hint(0, traits.help_timer), traits(traits),
      engine(engine_of(traits.engine_like.value_or(kind))), drive(crv_ease, curve_speed) {
    set_sprite(carArrayAnim[kind]);
    scale = uniform(traits.scale);
    // The box depends on the picture and the scale, so both are set first. In a scene 700 high
    // with above_bottom at 20 the limit is 680: a bottom at 730 is raised by 50, while one at 600
    // stays where it is.
    position.y -= std::max(0.0, box().bottom - (world().scene_size().y - traits.above_bottom));
    if (scr_check_ad_enable(game()))
        position.y -= traits.banner_lift;
    skeleton().play(traits.driving_animation);
    skeleton().set_skin(traits.skin);
}

void ServiceScenario::drive_in(double stop_x) {
    drive.start(position.x, stop_x);
}

void ServiceScenario::drive_off(double way) {
    if (!std::exchange(leaving, true))
        drive.start_by(position.x, -way);
}

void ServiceScenario::on_step() {
    if (moving() && traits.drives_off_animated) {
        skeleton().keep_playing(traits.driving_animation);
        frame_speed = 1;
    }
    if (drive.step(position.x))
        end_move();
    // end_move may just have removed the vehicle, which must then neither hint nor start a sound
    // loop again.
    if (removed())
        return;
    idle();
    keep_loop(move_snd, engine.move_sound_file, moving());
    keep_loop(engine_snd, engine.idle_sound_file, cnt_stop > 0);
    if (hint.due())
        show_hint();
    // Standing still for the tools, it still blinks and shivers.
    if (stands_still() && !moving())
        skeleton().advance(1);
}

void ServiceScenario::end_move() {
    if (leaving) {
        // A child who is already on the way home has not finished the stage.
        if (!scene_is_changing(game()))
            finish_stage(game(), traits.mini_game);
        return remove();
    }
    // idle runs later in this same step, so the count of 60 is already 59 when the engine loop is
    // checked.
    idle_for(settling_time);
    skeleton().play(traits.standing_animation);
    hint.restart();
    on_arrived();
}

void ServiceScenario::idle() {
    // Zero means that no countdown runs, so what follows happens once for each idle_for, in the
    // step that takes the count from 1 to 0.
    if (cnt_stop == 0 || --cnt_stop > 0 || (leaving && traits.drives_off_animated))
        return;
    skeleton().play(traits.standing_animation);
    frame_speed = 0;
    if (!leaving)
        on_settled();
}

void ServiceScenario::keep_loop(std::optional<SoundInstance>& loop, Sound sound, bool wanted) const {
    // Acts just on a change: a loop that already plays is not started twice, and the stopped one
    // is forgotten, so on_destroy may ask again without harm.
    if (wanted && !loop)
        loop = snd_loop(game(), sound);
    else if (!wanted && loop)
        snd_stop(game(), *std::exchange(loop, {}));
}

void ServiceScenario::on_destroy() {
    keep_loop(move_snd, engine.move_sound_file, false);
    keep_loop(engine_snd, engine.idle_sound_file, false);
}

void ServiceScenario::on_key_down(Key key) {
    // When room_goto_f returns false, no progress is counted and the vehicle stays.
    if (key != Key::space || !room_goto_f(game(), traits.mini_game))
        return;
    ++state().tran_progress[vehicle()];
    remove();
}

void ServiceScenario::on_draw(Painter& painter) {
    draw_ground_shadow(painter, *this);
    draw_self(painter);
}

void ServiceScenario::turn_screw(Vec2 offset, double at_depth, Frames queue) {
    // The screwdriver calls back later, when the vehicle may be gone, hence the handle and the
    // check.
    auto& driver = create<obj_screwDrive>(position + offset, at_depth, queue, [car = Handle(*this)] {
        if (car)
            car->on_screws_done();
    });
    create<ToolGlove>(driver.position, 0, driver, spr_drillGlove);
}

bool ServiceScenario::is_near(Vec2 point, Vec2 offset, double reach) const {
    return is_below(distance(point, position + offset), reach);
}

bool ServiceScenario::touches_blocked() const {
    return world().exists<obj_block>();
}

void ServiceScenario::hint_tap(Vec2 point) const {
    set_help(game(), point, {.replace = true});
}

void ServiceScenario::hint_drag(obj_srvItem& item, std::vector<Vec2> way, bool show_item) const {
    // The hand starts from where the item is now, so one point from the caller makes a path of
    // two.
    way.insert(way.begin(), item.position);
    set_help(game(), std::move(way), {.replace = true, .target = item, .draw = show_item});
}

void ServiceScenario::draw_empty_place(Painter& painter, Sprite part, Vec2 offset, double part_scale) const {
    for (const double frame : {silhouette_frame, outline_frame})
        painter.sprite(part, position + offset, {.frame = frame, .scale = uniform(part_scale)});
}
