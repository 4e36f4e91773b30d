/*
 * Keeps the road's far end as a pair: count_ground numbers the next piece and terrain holds its
 * height. Laying a piece moves both on, so pieces and gadgets must be placed in road order.
 * Bridges start at the present end, while balance boards are sited on pieces not yet laid, by
 * probing the terrain ahead. Props and bonuses are placed from a piece that exists already.
 */
#include "stages/drive/track/track_builder.h"

#include "stages/drive/depths.h"
#include "stages/drive/gadgets/balance_board.h"
#include "stages/drive/gadgets/beam_bridge.h"
#include "stages/drive/gadgets/bonus.h"
#include "stages/drive/gadgets/rope_bridge.h"
#include "stages/drive/props/prop.h"
#include "stages/drive/props/prop_kinds.h"

#include "assets/vehicles/props.h"

namespace {

constexpr int first_flat_piece = -36;
constexpr int wall_piece = -23;
constexpr int start_line_piece = -5;

constexpr double row_spacing = 40;
constexpr double row_lean = 10; ///< degrees by which the rows of props turn from the road's slope
constexpr int first_row_without_trees = 2;
constexpr double floating_height = 240;
constexpr double rope_drop = 26;
constexpr double beam_drop = 30;

constexpr int first_board_step = 9;
constexpr int board_pieces = 3; ///< under a board, from its low end to its axle
constexpr double steepest_board_rise = 12;
constexpr double board_button_lead = 800;

} // namespace

// Lays pieces -36 to -1 at one height, so that derived builders begin at piece 0. Piece -36 starts
// at x = 192 * (-36 + 8) = -5376.
TrackBuilder::TrackBuilder(Game& game, const Terrain& start)
    : terrain(start), game(game), world(game.world()), random(game.random()), count_ground(first_flat_piece) {
    while (count_ground < 0) {
        obj_ground& piece = lay(terrain.held_piece(), depths::ground);
        piece.position.y = terrain.rv;
        piece.wall = piece.numb == wall_piece;
        piece.start_line = piece.numb == start_line_piece;
    }
}

obj_ground& TrackBuilder::lay(const Profile& profile, double depth) {
    const int numb = count_ground++;
    return world.create<obj_ground>({piece_x(numb), 0}, depth, numb, profile);
}

obj_ground& TrackBuilder::lay_streamed(bool held) {
    obj_ground& piece = lay(held ? terrain.held_piece() : terrain.next_piece(), depths::streamed_ground);
    piece.terrain_sample = terrain.sample();
    return piece;
}

void TrackBuilder::lay_rope_bridge() {
    // held_piece is called for more than its height: it also sets the terrain's last middle to rv,
    // so the piece after the gap joins a level end. The numbers skipped below get no ground.
    create_rope_bridge(game, {piece_x(count_ground), terrain.held_piece().end() + rope_drop});
    count_ground += rope_bridge_pieces;
}

// Neither count_ground nor the terrain moves here. The caller must lay held pieces up to the
// returned x, so that the road below stays level.
double TrackBuilder::lay_beam_bridge() {
    return create_beam_bridge(world, {piece_x(count_ground), terrain.rv + beam_drop}, terrain.rv).x;
}

void TrackBuilder::place_prop(const obj_ground& piece, int row, bool trees_upright) {
    Sprite sprite = random.pick(props_of(game.state().selectAssCar));
    if (sprite == spr_dry_tree_4 && row >= first_row_without_trees)
        sprite = spr_b2;
    place_prop(piece, row, sprite, trees_upright && sprite == spr_dry_tree_4 ? 0 : piece.profile.slope(), 0);
}

void TrackBuilder::place_prop(const obj_ground& piece, int row, Sprite sprite, double angle, double drop) {
    const double slope = piece.profile.slope();
    // Rows step to the left: with bush_dist 12, row 2 and a level road, (12 - 80) * cos(10) is
    // about -67 from the piece's middle.
    const double shift = (piece.bush_dist - row_spacing * row) * std::cos(to_radians(slope + row_lean));
    const double x = piece.position.x + segment_width + shift;
    const auto in_the_way = [x](const obj_rot_panel& board) { return board.spans(x); };
    // Only a prop without a drop gives way to a board.
    if (drop == 0 && world.first<obj_rot_panel>(in_the_way))
        return;

    // One that started inside the road would fall through it.
    const double half_height = game.sprites().size(sprite).y * obj_box1::usual_scale / 2;
    // A tilted prop reaches further down, hence the cosine: a half height of 30 takes up 60 on a
    // slope of 60 degrees.
    const double resting = piece.road_line(x) - half_height / std::cos(to_radians(slope));
    // The smaller y is the higher place. With the middle at 400 and resting at 406, a shift of -67
    // starts the prop at 333, while one of 30 would give 430 and is held at 406.
    world.create<obj_box1>({x, std::min(piece.profile.middle() + shift, resting) + drop}, depths::props,
                           sprite, angle);
}

void TrackBuilder::place_bonus(const obj_ground& piece) {
    const Vec2 at{piece.position.x + segment_width, piece.profile.middle() - floating_height};
    // The exchange marks this builder's first bonus alone.
    world.create<obj_bonus>(at, depths::bonus).hlp = std::exchange(bonusFirst, false);
}

std::vector<Vec2> TrackBuilder::create_tossing_plate(int pieces, double spacing, double last_x) {
    std::vector<Vec2> sites;
    // Of 120 pieces, j takes 9, 12 and so on to 114, so the probe at j + 3 stays within the
    // stretch.
    for (int j = first_board_step; j < pieces - board_pieces - 1; j += board_pieces) {
        // y falls as the road climbs, so a climb gives a positive rise. It is the mean per piece:
        // 30 over three pieces is 10 and passes, 36 is 12 and does not.
        const double rise = (terrain.probe_height(j) - terrain.probe_height(j + board_pieces)) / board_pieces;
        const double x = piece_x(count_ground + j + board_pieces - 1);
        if (rise > 0 && rise < steepest_board_rise && x <= last_x &&
            (sites.empty() || x - sites.back().x > spacing))
            sites.push_back(create_balance_board(j));
    }
    return sites;
}

Vec2 TrackBuilder::create_balance_board(int j) {
    // The board's low end must rest on the road as it will really lie, or the wheels would meet a step.
    Terrain ahead = terrain;
    // Walks a copy, so the real terrain stays put. probe_height would not do, since it ignores
    // that hill_height may grow with each piece on the way.
    for (int k = 0; k < j; ++k)
        ahead.next_piece();
    // The two calls must keep this order. For j = 9 the copy has passed nine pieces; the low end
    // takes the middle of the tenth, the axle the end of the eleventh, which is the x of the site.
    const double under_low_end = ahead.next_piece().middle();
    const double under_axle = ahead.next_piece().end();

    const Vec2 site{piece_x(count_ground + j + board_pieces - 1), under_low_end};
    obj_rot_panel& board = create_board(world, site, under_axle + road_line_drop);
    world.create<obj_btn_panel_push>(
        {site.x - board_button_lead, terrain.probe_height(j - 1) - floating_height}, depths::board_button,
        board);
    return site;
}
