// The town behind the map's road, in which the supermarket and the playground grow with the story.
#pragma once

#include "frame/actor.h"

class obj_new_menu_decor final : public Actor {
public:
    using Actor::Actor;

    double paralax_moving_scale = 1;
    bool is_main_menu_anim = false; ///< it fades out towards the edges of the first screen

    /// Shows a packaged picture or skeleton, which it then owns.
    void load(std::string_view file);
    void scroll_to(double new_shift_x);

private:
    void on_draw(Painter& painter) override;

    OwnedSprite destr_sprite;
    double shift_x = 0;
};

/// The `stage` beyond which nothing grows any more.
inline constexpr int last_town_stage = 13;

/// Builds the town as it stands at `stage`, which is the story progress + 1. Answers the playground.
Handle<obj_new_menu_decor> create_town(Game& game, const Value& layout, int stage);
/// Starts reading the town's skeletons, the largest files that it shows, for every stage.
void read_town(Game& game, const Value& layout);
