// The board that shows the level in endless mode. Its pulse calls the scrap truck and brings the next level.
#pragma once

#include "frame/actor.h"
#include "platform/graphics/sprites.h"

class obj_mulcher_scoreboard final : public Actor {
public:
    obj_mulcher_scoreboard(const Birth& birth, int level);

    /// Swells, changes to that number, and shrinks back.
    void announce(int level);

private:
    enum class Pulse { none, swelling, shrinking };

    void on_step() override;
    void on_draw(Painter& painter) override;

    bool ease_text_to(double target);
    void sprite_lvl_refresh();
    /// Only an announced level (after_level_up, not the first one drawn) may call the truck.
    void call_scrap_truck();
    void bring_next_level();

    int mulch_lvl;
    Pulse pulse = Pulse::none;
    double text_scale = 1;
    OwnedSprite spr_lvl;
};
