// The story's road: of a length that suits the vehicle and the difficulty, with the vehicle's own gadgets.
#pragma once

#include "stages/drive/track/track_builder.h"

class StoryTrack final : public TrackBuilder {
public:
    /// Lays all of it, to the finish.
    StoryTrack(Game& game, const Terrain& terrain);

    double finish_x() const { return piece_x(finish_piece()); }
    /// Bare road, beyond the finish.
    void build_chunk() override;

private:
    static constexpr int pieces_beyond_finish = 4;

    int finish_piece() const { return length - pieces_beyond_finish; }
    bool rope_bridge_due() const;
    void start_beam_bridge_if_due();
    void lay_piece();

    Vehicle vehicle;
    int length;
    int rope_bridge_spacing = 0; ///< 0 for none
    std::vector<int> beam_bridge_starts;
    double held_until_x = 0;
    int bonuses_left = 0;
};
