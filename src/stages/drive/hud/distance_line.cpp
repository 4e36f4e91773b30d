/*
 * Keeps the story's gauge at the upper left, has a timer speak the first task one frame after
 * creation, and draws the marker beneath the line.
 */
#include "stages/drive/hud/distance_line.h"

#include "frame/audio/voice.h"
#include "platform/graphics/painter.h"

#include "assets/stages/drive.h"
#include "assets/voice/race_story.h"

void obj_pr_line::on_create() {
    set_sprite(spr_pr_line);
    keep_to_edges({.across = Edges::Across::left, .down = Edges::Down::top});
    greeting.start(1);
}

void obj_pr_line::speak() {
    sound_start = play_file(game(), voice::race_story::race_story_task1);
}

bool obj_pr_line::is_speaking() const {
    return file_is_playing(game(), sound_start);
}

void obj_pr_line::on_draw_overlay(Painter& painter) {
    constexpr double flag_share = 0.9;
    // The marker is the vehicle being driven, a frame for each.
    painter.sprite(spr_pr_triangle, position + Vec2{flag_share * current_pr, -20},
                   {.frame = double(index_of(vehicle()))});
    draw_self(painter);
}
