/*
 * Wears a prop down by hits until it bursts into debris, sound and stars. Hits go through
 * take_hit(), usually behind the cooldown of hitt_box(); being mulched or tossed only sets state
 * that the drive step and the contact with the vehicle act on. A big prop stands three hits and
 * shows its cracked parts in between, while any other bursts at the first. All these ways end in
 * burst(), which removes the prop.
 */
#include "stages/drive/props/prop.h"

#include "frame/audio/sounds.h"
#include "frame/helpers.h"
#include "platform/graphics/painter.h"
#include "stages/drive/depths.h"
#include "stages/drive/gadgets/shutters.h"
#include "stages/drive/hud/level_bar.h"
#include "stages/drive/hud/progress_star.h"
#include "stages/drive/props/debris.h"
#include "stages/drive/props/prop_kinds.h"
#include "stages/drive/race_events.h"

namespace {

constexpr int big_hits = 3;
constexpr Frames hit_cooldown = 3;
constexpr int crack_turn = 5;
constexpr int dust_per_part = 10;
/// The house's dust would otherwise fill the screen a hundred times over.
constexpr int most_dust = 200;
constexpr double dust_in_front = 5;
constexpr double slowest_tumble = 4, fastest_tumble = 9;
constexpr double body_inset = 2;
constexpr double damping = 0.1;
constexpr double mulcher_recoil = 400;

constexpr Vec2 toss_jump{50, -50};
constexpr Frames toss_time = 3;
constexpr double toss_impulse = 6.5; ///< for each kilogram
constexpr double toss_direction = 105;
constexpr double fastest_toss = 10;
/// A tossed prop goes up over the vehicle's back, not across its cab.
constexpr double tossed_depth = depths::car + 0.2;

struct StarRelease {
    Vec2 offset;
    Frames wait;
};

constexpr StarRelease star_releases[] = {{{100, 0}, 0}, {{130, 0}, 5}, {{130, -70}, 10}};

} // namespace

obj_box1::obj_box1(const Birth& birth, Sprite picture, double lean)
    : obj_GoalObj(birth), big(is_among(picture, big_props())), hitts(big ? big_hits : 1),
      part(get_prop_parts(picture)) {
    set_sprite(picture);
    scale = uniform(big ? 1 : usual_scale);
    angle = lean;
}

void obj_box1::on_create() {
    body.add({.shape = Rect::around({}, size()).grown(-body_inset),
              .density = 0.5,
              .friction = vehicle() == Vehicle::truck ? 0.05 : 0.2,
              .restitution = big ? 0.3 : 0.1,
              .group = solid_group});
    body.set_damping(damping, damping);
}

bool obj_box1::hitt_box() {
    // The cooldown starts over even when the hit does not count. A caller that comes back in every
    // step thus lands one hit, and the next one needs three steps of rest. True means that the hit
    // counted and the prop still stands.
    return std::exchange(hittStep, hit_cooldown) <= 0 && take_hit();
}

bool obj_box1::take_hit() {
    if (--hitts <= 0) {
        burst();
        return false;
    }
    if (!dust)
        dust.emplace(*this, depth - dust_in_front);
    for (PropPart& piece : part) {
        piece.angle += random().whole(-crack_turn, crack_turn);
        // Forty parts get 200 / 40 = 5 specks each instead of 10. The division is inside the loop,
        // so there is at least one part.
        dust->emit(prop_dust, piece.position_in(placement()),
                   std::min(dust_per_part, most_dust / int(part.size())));
    }
    draw_parts = true;
    return true;
}

void obj_box1::toss() {
    loaderGo = toss_time;
    if (!big)
        body.teleport(position + toss_jump);
}

void obj_box1::meet_car(obj_car& car) {
    // Only a prop that survives the hit throws the vehicle back; for one that bursts hitt_box() is
    // false.
    if (mulching && hitt_box()) {
        mulching = false;
        car.gear.hull.apply_local_force({-mulcher_recoil, 0});
    }
    if (dem)
        burst();
}

void obj_box1::on_drive(obj_car& car) {
    // Asking first whether there is a shutter spares the overlap test on roads without one. The
    // prop leaves without burst(), so it gives no stars.
    if (const auto* shutter = world().exists<obj_shutter>() ? body.overlapping<obj_shutter>() : nullptr;
        shutter && shutter->is_triggered())
        return erase();
    if (hittStep > 0)
        --hittStep;
    if (mulching)
        be_mulched();
    if (loaderGo > 0)
        fly_up(car);
}

void obj_box1::be_mulched() {
    if (big)
        return;
    // An impulse equal to the mass changes the speed by the same amount for light and heavy props.
    body.apply_impulse({-body.mass(), 0}, position);
    if (const Sound sound = material_of(sprite()).sound; sound && !mulch_snd)
        mulch_snd = snd_play(game(), sound);
}

void obj_box1::fly_up(const obj_car& car) {
    --loaderGo;
    if (big) {
        // A big prop is not thrown but hit. The calls come in successive steps, so the cooldown
        // lets at most one of the three count.
        hitt_box();
        return;
    }
    // It takes the vehicle's speed along and goes no higher than this, so that it bursts in sight.
    const Vec2 carried{car.gear.hull.velocity().x, 0};
    body.apply_impulse(polar(toss_impulse * body.mass(), toss_direction + car.angle), position);
    // Keeps just the size of the speed, up to 10, and sets its direction anew, so earlier tumbling
    // does not divert the throw.
    body.set_velocity(carried + polar(std::min(body.speed(), fastest_toss), toss_direction + car.angle));
    // Waits for the last push, since a prop just leaving the road could burst on it at once. The
    // exchange keeps a second toss from adding the contact handler again.
    if (loaderGo == 0 && !std::exchange(dem, true)) {
        depth = tossed_depth;
        body.set_spin(random().real(slowest_tumble, fastest_tumble));
        body.on_contact<TrackPiece>([this](TrackPiece&) { burst(); });
    }
}

void obj_box1::burst(Cause cause) {
    // Road and vehicle may both touch a tossed prop in one step; the check keeps it from paying
    // out twice.
    if (removed() || !race_car)
        return remove();
    // The count belongs to the vehicle, so the step is sent for its first crushed prop only.
    if (++race_car->first_crash == 1)
        send_race_step(game(), "crush_first");
    if (mulch_snd)
        snd_stop(game(), *mulch_snd);

    const Material material = material_of(sprite());
    // Comes before remove(), as the pieces take their places from the prop's own placement.
    scatter_debris(*this, part, material.chips, big || cause == Cause::ram);
    if (world().exists<obj_pr_race>())
        release_stars(*race_car);
    if (material.sound)
        snd_play(game(), material.sound);
    remove();
}

// Every prop releases its stars, so there is no not_increase_progress.
void obj_box1::release_stars(const obj_car& car) const {
    // A small prop gives one star at once, a big one three, after waits of 0, 5 and 10. Stars live
    // on the overlay, hence the view's corner is taken off.
    for (const StarRelease& star : std::span(star_releases).first(big ? std::size(star_releases) : 1))
        create<obj_pr_star>(car.position - view().corner() + star.offset).idleTime = star.wait;
}

void obj_box1::on_draw(Painter& painter) {
    // Width plus height is more than the diagonal, so a prop turned to any angle is not dropped
    // while part of it shows.
    if (!in_sight(size().x + size().y))
        return;
    if (!draw_parts)
        draw_self(painter);
    else
        for (const PropPart& piece : part)
            painter.sprite(piece.sprite, piece.position_in(placement()),
                           {.scale = scale, .angle = angle + piece.angle});
    if (state().debug)
        painter.rectangle(box().grown(60), {.colour = colours::yellow, .outline = 1});
}
