/*
 * Turns a wrecking ball on a rope at the boom's tip and lets it hit props and debris. In each step
 * work() turns the ball first and then strikes if the new angle lies in the forward part of the
 * circle. The drawing uses the same angle, so the rope is seen where it hits.
 */
#include "stages/drive/cars/destroyer.h"

#include "frame/audio/sounds.h"
#include "frame/word.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/props/debris.h"
#include "stages/drive/props/prop.h"

#include "assets/stages/drive.h"

namespace {

constexpr std::string_view boom_tip = "bone9";

// Degrees a frame.
constexpr double swing_speed = 10;
constexpr double boosted_swing_speed = 40;
constexpr double run_out_speed = 9;
constexpr double coming_to_rest_speed = 1;

constexpr double slows_at = 348;
constexpr double rests_at = 356;
constexpr double hit_arc = 120;
constexpr double rope_reach = 175;
constexpr double prop_reach = 60;
constexpr double debris_reach = 120;
constexpr double rope_scale = 0.76;

} // namespace

void obj_destrRace::on_create() {
    obj_car::on_create();
    skeleton().empty_slot("strela_1");
    skeleton().empty_slot("strela_2");
}

void obj_destrRace::work() {
    // The run-out after the button is released is fast enough to strike as well.
    if (turn_ball() >= run_out_speed && ballA > 0 && ballA < hit_arc)
        strike();
}

double obj_destrRace::turn_ball() {
    if (acting) {
        const double angSpd = boosting() ? boosted_swing_speed : swing_speed;
        ballA = wrap(ballA + angSpd, 360);
        return angSpd;
    }
    if (ballA == 0)
        return 0;
    const double angSpd = ballA > slows_at ? coming_to_rest_speed : run_out_speed;
    // A released ball always runs on forwards to the bottom. From 300 it goes by nines to 354,
    // then to 355 and 356, and the next step would pass rests_at, so it becomes 0.
    ballA = ballA + angSpd > rests_at ? 0 : ballA + angSpd;
    return angSpd;
}

void obj_destrRace::strike() {
    // At 270 the rope points straight down, which makes ballA zero there.
    ball = get_bone(boom_tip) + polar(rope_reach, 270 + ballA);
    bool cracked = false;
    for (obj_box1& prop : world().all<obj_box1>())
        if (prop.box().grown(prop_reach).contains(ball))
            cracked = prop.hitt_box();
    if (cracked)
        snd_play(game(), snd_race_cradle_hit);
    for (obj_climbPart& piece : world().all<obj_climbPart>())
        if (distance(piece.position, ball) < debris_reach)
            piece.knock_from(ball);
}

void obj_destrRace::on_draw(Painter& painter) {
    obj_car::on_draw(painter);
    painter.sprite(spr_actionRope, get_bone(boom_tip), {.scale = uniform(rope_scale), .angle = ballA});
    if (const Input& input = game().input(); input.control()) {
        const Vec2 offset = input.pointer() - position;
        painter.text(joined("posX", offset.x, " posY", offset.y), input.pointer() + Vec2{0, 50}, {});
    }
}
