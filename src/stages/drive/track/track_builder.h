// Lays the road, and what the story's and the endless track both put on it.
#pragma once

#include "stages/drive/track/ground.h"

// The builders hold the placement state between chunks themselves (counter_no_endless_bonus,
// now_create_bridge_or_downhill, generate_random_obstacle, point_to_spawn_shutter_btn), and their members do
// the controller's local work: generate_beam is lay_beam_bridge, angle_in_region the tunnel's is_gentle test.
class TrackBuilder {
public:
    virtual ~TrackBuilder() = default;

    Terrain terrain;

    /// Adds to the road's far end.
    virtual void build_chunk() = 0;

protected:
    /// Lays the flat start.
    TrackBuilder(Game& game, const Terrain& start);

    static constexpr int chunk_pieces = 65;
    static constexpr int prop_spacing = 5;

    /// Lays piece `count_ground`, and moves on.
    obj_ground& lay(const Profile& profile, double depth);
    obj_ground& lay_streamed(bool held);
    /// Spans the gap that it leaves.
    void lay_rope_bridge();
    /// Starts a beam bridge on the next piece, and answers where it ends.
    double lay_beam_bridge();

    /// One of the vehicle's own props, unless a board is in the way.
    void place_prop(const obj_ground& piece, int row, bool trees_upright = false);
    void place_prop(const obj_ground& piece, int row, Sprite sprite, double angle, double drop);
    void place_bonus(const obj_ground& piece);

    /// Finds gentle rises in the next `pieces`, and puts a balance board after those that end before
    /// `last_x`. Answers where the boards stand.
    std::vector<Vec2> create_tossing_plate(int pieces, double spacing, double last_x);

    Game& game;
    World& world;
    Random& random;
    int count_ground; ///< the number of the next piece

private:
    Vec2 create_balance_board(int j);

    bool bonusFirst = true;
};
