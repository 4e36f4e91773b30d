/*
 * Lays the endless road in chunks, each with at most one obstacle. The constructor lays a plain
 * opening stretch; every build_chunk then draws an obstacle from those the level has opened, fills
 * up with furnished pieces and closes with a level stretch that carries a big prop. All of it
 * shares count_ground, the number of the next piece, and chunk_start, from which the places within
 * a chunk are counted. Pieces are laid strictly forwards, so whatever stands at a certain piece
 * must be placed as the count gets there.
 */
#include "stages/drive/track/endless_track.h"

#include "frame/debug_output.h"
#include "stages/drive/depths.h"
#include "stages/drive/gadgets/bonus.h"
#include "stages/drive/gadgets/shutters.h"
#include "stages/drive/props/prop.h"
#include "stages/drive/props/prop_kinds.h"
#include "stages/drive/track/tunnel.h"
#include "vehicles/race_progress.h"

#include "assets/stages/drive.h"

namespace {

constexpr int first_chunk_pieces = 70;
/// A chunk draws from here to 1, and has an obstacle above `obstacle_above`.
// The draw is generate_random_obstacle; choose_building_from_lvl's answer is now_create_bridge_or_downhill.
constexpr double least_draw = 0.3;
// With an even draw from 0.3 to 1, this lets 0.5 / 0.7, or about 71 in 100 chunks, go on to choose
// an obstacle.
constexpr double obstacle_above = 0.5;
constexpr int closing_pieces = 5;
constexpr int big_prop_piece = 3;
constexpr double big_prop_lift = 10;
constexpr int bonus_spacing = 23;
constexpr int pieces_per_prop_row = 50;
constexpr int most_prop_rows = 4;
// Indexed by the value of Obstacle, so the order must follow that enum's.
constexpr std::string_view obstacle_names[] = {"noone", "panel", "rope_bridge", "downhill", "bridge"};

constexpr int board_stretch = 60;
constexpr double board_spacing = 2000;
// The arc steps by the point's share along crv_star_arc: star_create_curv_pos and star_create_curv_speed.
constexpr int arc_points = 10;
constexpr Vec2 arc_start{50, -220};
constexpr Vec2 arc_size{1000, -350};

/// A rope bridge's start is drawn from these, and one outside 1 to `last_rope_bridge_start` lays none.
// A rope bridge is always allowed (generate_suspension_bidge); lay_rope_bridge spans its planks and the gap
// (suspension_bridge_count_parts, delete_road_count_parts).
constexpr int rope_bridge_draw_from = -10, rope_bridge_draw_to = 60;
constexpr int last_rope_bridge_start = 49;
// beam_bridge_start is start_in_road_n; a chunk lays one beam bridge at most, so no create_bridge_again.
constexpr int beam_bridge_start = 10;
constexpr int level_before_bridge = 2;

// The tunnel's first hole starts at find_tunnel_site's answer (start_generate_hill); ramp_pieces is
// number_delete_roads_for_up_down_hill and covered_pieces + ramp_pieces width_ungeground_road.
constexpr int first_tunnel_start = 6;
constexpr int last_tunnel_start = 15;
constexpr int covered_pieces = 21;
/// In degrees: how steeply the road may climb or fall where a tunnel begins, and where it ends.
constexpr double entrance_climb = 6, entrance_fall = 5;
constexpr double exit_climb = 9, exit_fall = 2;
constexpr double shutter_drop = 45;
constexpr double shutter_button_height = 265;

// Directions run from 0 to 360, with climbs just above 0 and falls just below 360. With a climb of
// 6 and a fall of 5, both 4 and 357 pass, while 10 and 350 do not.
bool is_gentle(double direction, double climb, double fall) {
    return direction <= climb || direction >= 360 - fall;
}

} // namespace

// Lays pieces without lay_furnished, so this stretch gets one row of props at most and no bonuses
// from here.
EndlessTrack::EndlessTrack(Game& game, const Terrain& start) : TrackBuilder(game, start) {
    while (count_ground < first_chunk_pieces)
        if (const obj_ground& piece = lay(terrain.next_piece(), depths::ground);
            piece.numb % prop_spacing == 0)
            place_prop(piece, 0);
}

void EndlessTrack::build_chunk() {
    // Set before anything is laid, because lay_up_to and prop_rows both count from it.
    chunk_start = count_ground;
    const double draw = random.real(least_draw, 1);
    sdm(game, joined("generate_undeground_road: ", draw));
    if (draw > obstacle_above)
        build_obstacle(choose_building_from_lvl(race_level(game, game.state().selectAssCar)));
    else
        sdm(game, "selected: noone");
    // Fills what the obstacle left of the chunk, and lays nothing if the obstacle has already
    // reached that far.
    lay_up_to(chunk_pieces);
    close_chunk();
}

EndlessTrack::Obstacle EndlessTrack::choose_building_from_lvl(int level) {
    // Each level opens one more kind: level 2 has kind 1 alone, level 4 draws from 1 to 3, and
    // from level 5 on the cap leaves all four.
    const int open_kinds = std::min(level - 1, int(Obstacle::bridge));
    return open_kinds < 1 ? Obstacle::noone : Obstacle(random.whole(1, open_kinds));
}

void EndlessTrack::build_obstacle(Obstacle obstacle) {
    sdm(game, joined("selected: ", obstacle_names[int(obstacle)]));
    switch (obstacle) {
    case Obstacle::panel: return build_boards();
    case Obstacle::downhill: return build_tunnel();
    case Obstacle::bridge: return build_beam_bridge();
    case Obstacle::noone:
    case Obstacle::rope_bridge: return build_rope_bridge();
    }
}

void EndlessTrack::build_boards() {
    for (const Vec2 site :
         create_tossing_plate(board_stretch, board_spacing, piece_x(chunk_start + chunk_pieces)))
        hang_star_arc(site);
}

// The shares run from 0 to 0.9, so the arc stops 900 along its 1000. The first nine points are
// stars and the tenth is the bonus, as the reward for following the arc to its end.
void EndlessTrack::hang_star_arc(Vec2 board_site) {
    for (int point = 0; point < arc_points; ++point) {
        const double share = double(point) / arc_points;
        const Vec2 at = board_site + arc_start + scaled(arc_size, {share, crv_star_arc(share)});
        if (point + 1 < arc_points)
            world.create<obj_star_race>(at, depths::star_arc);
        else
            world.create<obj_bonus>(at, depths::star_arc);
    }
}

void EndlessTrack::build_rope_bridge() {
    const int start = random.whole(rope_bridge_draw_from, rope_bridge_draw_to);
    // A draw outside the range leaves the chunk as plain furnished road, which build_chunk then
    // lays.
    if (start < 1 || start > last_rope_bridge_start)
        return;
    lay_up_to(start);
    lay_rope_bridge();
}

void EndlessTrack::build_beam_bridge() {
    // Stops at piece 8, so that the two held pieces after it bring the count to 10, where the
    // bridge starts.
    lay_up_to(beam_bridge_start - level_before_bridge);
    for (int laid = 0; laid < level_before_bridge; ++laid)
        lay_furnished(true);
    // The bridge is laid once, as the loop starts; level road then goes on under it until the next
    // piece would begin at or beyond its end.
    for (const double end_x = lay_beam_bridge(); piece_x(count_ground) < end_x;)
        lay_furnished(true);
}

// Takes the earliest start that suits both ends. A start at 6 needs gentle road at 6 and again at
// 28, past the 21 covered pieces.
std::optional<int> EndlessTrack::find_tunnel_site() const {
    for (int start = first_tunnel_start; start <= last_tunnel_start; ++start)
        if (is_gentle(terrain.check_direction_part_road(start), entrance_climb, entrance_fall) &&
            is_gentle(terrain.check_direction_part_road(start + covered_pieces + 1), exit_climb, exit_fall))
            return start;
    return {};
}

void EndlessTrack::build_tunnel() {
    using Kind = obj_lower_ground::Kind;
    const std::optional<int> start = find_tunnel_site();
    if (!start)
        return sdm(game, "skip generation tunnel");
    // Read at each call, not once: the entrance and the exit get different places because the
    // count has moved on between them.
    const auto hinge = [this] { return Vec2{piece_x(count_ground), terrain.rv + shutter_drop}; };
    const auto lay_ramp = [this](Ramp ramp) {
        create_downhill_or_uphill(world, count_ground, terrain.held_piece().end(), ramp);
        // The ramp's ground is made outside lay, so the count has to be moved on by hand for the
        // next piece to join its end.
        count_ground += ramp_pieces;
    };

    lay_up_to(1);
    // Where the shutter's button stands: point_to_spawn_shutter_btn.
    const Vec2 button_at{piece_x(count_ground), terrain.rv - shutter_button_height};
    lay_up_to(*start);
    lay_ramp(Ramp::down);
    obj_shutter& entrance = world.create<obj_shutter>(hinge(), depths::shutters, obj_shutter::End::entrance);
    world.create<obj_downhill_up_shtr_btn>(button_at, depths::shutter_button, entrance);

    // The first of the 21 pieces is the entrance, the last the exit and the 19 between are inside.
    // Each keeps its furnished road above, and the props added here are dropped by tunnel_drop to
    // the level below.
    for (int k = 0; k < covered_pieces; ++k) {
        obj_ground& piece = lay_furnished();
        piece.hollow = true;
        generate_clone_hill(piece, k == 0                    ? Kind::entrance
                                   : k + 1 == covered_pieces ? Kind::exit
                                                             : Kind::inside);
        for (int row = 0; row < prop_rows() && piece.numb % prop_spacing == 0; ++row)
            place_prop(piece, row, random.pick(tunnel_props()), piece.profile.slope(), tunnel_drop);
    }
    // The pairing waits until here because the exit's place is known once the covered pieces are
    // laid.
    entrance.pair_with(world.create<obj_shutter>(hinge(), depths::shutters, obj_shutter::End::exit));
    lay_ramp(Ramp::up);
}

void EndlessTrack::close_chunk() {
    for (int k = 0; k < closing_pieces; ++k) {
        const obj_ground& piece = lay(terrain.held_piece(), depths::ground);
        if (k != big_prop_piece)
            continue;
        const Sprite sprite = random.pick(big_props());
        // A picture 300 high has its middle 160 above terrain.rv: half its height plus the lift of
        // 10.
        const double y = terrain.rv - game.sprites().size(sprite).y / 2 - big_prop_lift;
        world.create<obj_box1>({piece.position.x, y}, depths::props, sprite);
    }
}

obj_ground& EndlessTrack::lay_furnished(bool held) {
    obj_ground& piece = lay_streamed(held);
    // The rows depend on the chunk, but whether there is a prop at all depends on the piece's
    // number.
    for (int row = 0; row < prop_rows() && piece.numb % prop_spacing == 0; ++row)
        place_prop(piece, row, true);
    if (piece.numb % bonus_spacing == 0)
        place_bonus(piece);
    return piece;
}

void EndlessTrack::lay_up_to(int chunk_piece) {
    // The target is a place in the chunk, not a number of pieces to add, so a repeated call lays
    // nothing more.
    while (count_ground < chunk_start + chunk_piece)
        lay_furnished();
}

int EndlessTrack::prop_rows() const {
    // Whole division: a chunk that starts at piece 70 has 70 / 50 + 1 = 2 rows, one at 100 has 3,
    // and from 150 on the cap holds it at 4.
    return std::min(chunk_start / pieces_per_prop_row + 1, most_prop_rows);
}
