// The endless road: chunk after chunk, each with an obstacle that the level allows and a big prop at its end.
#pragma once

#include "stages/drive/track/track_builder.h"

class EndlessTrack final : public TrackBuilder {
public:
    /// Lays a first chunk without obstacles.
    EndlessTrack(Game& game, const Terrain& start);

    void build_chunk() override;

private:
    /// In the order in which the levels open them, from the second on.
    enum class Obstacle { noone, panel, rope_bridge, downhill, bridge };

    Obstacle choose_building_from_lvl(int level);
    void build_obstacle(Obstacle obstacle);
    void build_boards();
    void build_rope_bridge();
    void build_beam_bridge();
    void build_tunnel();
    std::optional<int> find_tunnel_site() const;
    void hang_star_arc(Vec2 board_site);
    void close_chunk();

    /// With its props and its bonus.
    obj_ground& lay_furnished(bool held = false);
    void lay_up_to(int chunk_piece);
    int prop_rows() const;

    int chunk_start = 0;
};
