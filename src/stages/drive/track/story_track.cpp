/*
 * Lays the story's whole road in the constructor and adds bare chunks on demand. The vehicle
 * decides which gadgets are planned: boards, rope bridges or beam bridges. A loop then moves
 * count_ground up to length, and held_until_x tells lay_piece how far the road must stay level for
 * a beam bridge.
 */
#include "stages/drive/track/story_track.h"

#include "frame/helpers.h"
#include "stages/drive/depths.h"
#include "stages/drive/scenery/extras.h"

namespace {

constexpr int shortest_track = 70;
constexpr int pieces_per_vehicle = 10;
constexpr int pieces_by_difficulty[] = {45, 70, 110};

// Counted back from the track's end.
constexpr int level_at_end = 5;
constexpr int no_props_at_end = 8;
constexpr int no_gadgets_at_end = 20;
constexpr int no_beam_bridge_at_end = 55;
constexpr double no_boards_at_end = 5000;

constexpr int board_stretch = 120;
constexpr double board_spacing = 3500;
constexpr int rope_bridge_stretch = 100;
constexpr int least_rope_bridge_spacing = 20;
constexpr int most_rope_bridge_spacing = 50;
constexpr int least_beam_bridge_spacing = 70;
constexpr int most_beam_bridge_spacing = 90;
// first_beam_bridge is start_brigge_in_road.
constexpr int first_beam_bridge = 15;
constexpr int level_before_first_bridge = 2;
constexpr int bonus_spacing = 30;
// bonuses_left counts what counter_no_endless_bonus did, from one more.
constexpr int easy_bonuses = 4;
constexpr Vec2 building_offset{210, 131};

// A vehicle index of 3 at difficulty 1 gives 70 + 30 + 70 = 170 pieces. A difficulty outside 0 to
// 2 gives 70, whatever the vehicle.
int track_length(Vehicle vehicle, int dif_lvl) {
    if (dif_lvl < 0 || dif_lvl >= std::ssize(pieces_by_difficulty))
        return shortest_track;
    return shortest_track + pieces_per_vehicle * index_of(vehicle) + pieces_by_difficulty[dif_lvl];
}

} // namespace

StoryTrack::StoryTrack(Game& game, const Terrain& terrain)
    : TrackBuilder(game, terrain), vehicle(game.state().selectAssCar),
      length(track_length(vehicle, game.progress()[saved::dif_lvl])) {
    if (game.progress().difficulty() == Difficulty::low)
        bonuses_left = easy_bonuses;

    // Must come before the loop: the boards are sited by looking ahead from the terrain's present
    // place, which laying pieces moves.
    if (vehicle == Vehicle::mulcher)
        create_tossing_plate(board_stretch, board_spacing, piece_width * length - no_boards_at_end);
    if (vehicle == Vehicle::destroyer)
        rope_bridge_spacing = random.whole(least_rope_bridge_spacing, most_rope_bridge_spacing);
    // The second start lies 70 to 90 pieces after the first, at 85 to 105. A start must be below
    // length - 55: a track of 170 pieces keeps both, one of 70 keeps neither.
    if (vehicle == Vehicle::truck || vehicle == Vehicle::air_platform)
        for (const int start :
             {first_beam_bridge,
              first_beam_bridge + random.whole(least_beam_bridge_spacing, most_beam_bridge_spacing)})
            if (start < length - no_beam_bridge_at_end)
                beam_bridge_starts.push_back(start);

    while (count_ground < length) {
        // Comes before the piece is laid, because it may set held_until_x for that very piece.
        start_beam_bridge_if_due();
        if (rope_bridge_due())
            lay_rope_bridge();
        else
            lay_piece();
    }
}

bool StoryTrack::rope_bridge_due() const {
    // The test for 0 stands first, or the remainder would divide by 0. With a spacing of 30 and
    // 170 pieces, the numbers 30, 60 and 90 qualify.
    return rope_bridge_spacing > 0 && count_ground > 0 && count_ground % rope_bridge_spacing == 0 &&
           count_ground < std::min(rope_bridge_stretch, length - no_gadgets_at_end);
}

// The first bridge gets a level approach: at piece 13 the hold is set to the start of piece 15,
// where the bridge then extends it to its own end.
void StoryTrack::start_beam_bridge_if_due() {
    if (is_among(count_ground, beam_bridge_starts))
        held_until_x = lay_beam_bridge();
    else if (count_ground == first_beam_bridge - level_before_first_bridge && !beam_bridge_starts.empty())
        held_until_x = piece_x(first_beam_bridge);
}

void StoryTrack::lay_piece() {
    // Of 170 pieces the last five, 165 to 169, are level, so the finish on 166 stands on flat
    // road.
    const bool held = piece_x(count_ground) < held_until_x || count_ground >= length - level_at_end;
    obj_ground& piece = lay(held ? terrain.held_piece() : terrain.next_piece(), depths::ground);
    if (piece.numb == finish_piece()) {
        piece.finish = true;
        world.create<obj_finalRace>(Vec2{piece.position.x, piece.profile.middle()} + building_offset,
                                    depths::finish_building);
    }
    if (piece.numb % prop_spacing == 0 && piece.numb < length - no_props_at_end)
        place_prop(piece, 0);
    // Counting starts at piece 0, so four bonuses fall on 0, 30, 60 and 90, unless a rope bridge
    // takes one of these numbers.
    if (piece.numb % bonus_spacing == 0 && bonuses_left > 0) {
        --bonuses_left;
        place_bonus(piece);
    }
}

void StoryTrack::build_chunk() {
    for (int laid = 0; laid < chunk_pieces; ++laid)
        lay_streamed(false);
}
