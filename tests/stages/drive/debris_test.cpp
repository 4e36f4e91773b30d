#include "stages/drive/drive_game.h"
#include "stages/drive/props/debris.h"

#include "assets/vehicles/props.h"

namespace {

TEST(Debris, PiecesOfABurstCrateComeToRestOnOneAnother) {
    DriveGame game;
    game.start_story(Vehicle::truck);
    obj_box1& crate = game.put_prop(spr_box1, 300);
    game.step(20);
    crate.burst();
    game.step(30);
    std::vector<Vec2> centres;
    for (const obj_climbPart& piece : game.world().all<obj_climbPart>())
        centres.push_back(piece.position);
    ASSERT_EQ(centres.size(), 7u);
    // Falling through one another, the three slats and the bottom rail would lie in one place.
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = i + 1; j < centres.size(); ++j)
            EXPECT_GT(distance(centres[i], centres[j]), 4) << i << " " << j;
}

} // namespace
