#include "frame/start/start_up.h"

#include "frame/ads/mediation.h"
#include "frame/debug_output.h"
#include "frame/run/run_controller.h"
#include "frame/scenes/curtain.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/start/controllers.h"
#include "frame/start/intro.h"
#include "platform/extensions/analytics.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/system_services.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/storage.h"

#include "assets/frame/audio.h"
#include "assets/frame/start.h"

namespace {

constexpr std::string_view first_start_marker = "first_start.txt";
constexpr Frames short_wait = 10;
constexpr Frames long_wait = seconds(3);
constexpr Frames marker_delay = seconds(1);

void startup_set(Game& game) {
    dlog(game, "Diggerton starts");
    game.random().reseed();
}

/// The jingle plays before the stored sound switch is known.
void show_logo(Actor& logo, Sprite sprite, Sound jingle) {
    const Device& device = logo.game().device();
    logo.set_sprite(device.is_ios() ? spr_start : sprite);
    logo.scale = uniform(device.is_ios() ? 0.5 : 1);
    if (jingle)
        logo.game().audio().play(device.is_ios() ? snd_start_logo1 : jingle);
}

void draw_logo(Painter& painter, const Actor& logo) {
    painter.clear(logo.game().device().is_ios() ? colours::black : colours::white);
    logo.draw_self(painter);
}

/// The logo stands on its last frame once it has played, but what is alive in it goes on: this loop
/// begins where the logo ends, and is drawn in its place.
constexpr std::string_view living_logo = "live";

void draw_living_logo(Painter& painter, const Actor& logo, Frames held) {
    painter.clear(logo.game().device().is_ios() ? colours::black : colours::white);
    Look living = logo.look();
    living.frame = double(held);
    painter.skeleton(logo.sprite(), living_logo, {}, logo.position, living);
}

/// Where the start leads: the menu, or on the desktop, launched for it, the truck's course as its editor.
void leave_the_start(Game& game) {
    if (game.state().truck_course_editor) {
        game.state().selectAssCar = Vehicle::truck;
        room_goto_f(game, rm_truck_minigame);
    } else {
        room_goto_f(game, rm_main);
    }
}

void hold_last_frame(Actor& logo) {
    logo.frame_speed = 0;
    logo.set_frame(std::max(0.0, logo.frame_count() - 1));
}

} // namespace

void set_up_start(Game& game) {
    startup_set(game);
    setup_view_uw(game);
    game.world().create<obj_start>(game.world().scene_centre());
    // While the logo plays.
    read_intro_ahead(game);
}

void obj_start::on_create() {
    game().extensions().analytics().start();

    const bool in_a_hurry = game().device().is_desktop();
    show_logo(*this, spr_start_logo, in_a_hurry ? Sound{} : snd_start_logo);
    if (in_a_hurry) {
        create_controllers();
        prepare_to_leave();
        leaving.start(1);
    } else if (frame_count() == 0) {
        // A logo that cannot play would never end, and hold the start for ever.
        dlog(game(), "the start logo cannot play");
        on_animation_end();
    }
    if (game().device().is_ios())
        game().extensions().system().decline_tracking();
}

void obj_start::on_answer(const Value& answer) {
    if (answer["id"].text() == "assets_copy")
        marker_check.start(marker_delay);
}

void obj_start::on_animation_end() {
    hold_last_frame(*this);
    // The assets need no copying, so they count as ready (`assets_init`) and the controllers come now.
    create_controllers();
}

void obj_start::on_draw(Painter& painter) {
    const obj_scr_trans* fade = world().first<obj_scr_trans>();
    if (fade && fade->has_faded_in()) {
        // The fade has closed and the menu comes at this frame's end: the logo must not show again
        // through the fade's first fall.
        painter.clear(game().device().is_ios() ? colours::black : colours::white);
    } else if (logo_ended() && skeleton().has_animation(living_logo)) {
        draw_living_logo(painter, *this, held_frames);
        held_frames = (held_frames + 1) % std::max(Frames(skeleton().frame_count(living_logo)), Frames(1));
    } else {
        draw_logo(painter, *this);
    }
    if (state().remote_init && logo_ended() && leaving.remaining() > 2)
        leaving.start(1);
}

void obj_start::create_controllers() {
    if (!world().exists<obj_main>())
        create_persistent_controllers(game());
    settling.start(start_optimize ? long_wait : short_wait);
}

void obj_start::prepare_to_leave() {
    leaving.start(state().remote_init ? short_wait : long_wait);
    if (!world().exists<mediation>())
        create<mediation>(controllers_place).persistent = true;
}

void obj_start::leave() {
    // The logo stays on screen until the white fade has closed over it; released at once, it would
    // leave a bare white screen under a fade that had only begun to rise.
    leave_the_start(game());
}

void obj_start::on_scene_end() {
    set_sprite({});
}

void obj_start::check_first_start() {
    if (!game().storage().exists(first_start_marker)) {
        start_optimize = true;
        game().storage().write(first_start_marker, "kek");
    }
    if (logo_ended())
        create_controllers();
}

void obj_start1::on_create() {
    show_logo(*this, spr_logo_10_years, snd_logo_10_years);
}

void obj_start1::on_animation_end() {
    hold_last_frame(*this);
    leave_the_start(game());
}

void obj_start1::on_draw(Painter& painter) {
    draw_logo(painter, *this);
}
