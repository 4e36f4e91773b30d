// The row of planks on the conveyor: it fills it, draws it, and notices the end of a plank and of a level.
#pragma once

#include "frame/actor.h"
#include "platform/world/timer.h"

#include <array>
#include <utility>

struct PlankOrder;

/// It stands at the cut line. The planks are `RunState::list_wood`, which outlasts the repair break.
class obj_wood_drawer final : public Actor {
public:
    using Actor::Actor;

    Wood current_mode = Wood::noone;
    Wood next_mode = Wood::noone;         ///< at a level's last plank, that plank's own kind
    double current_width_wood_sprite = 0; ///< what the machine has left of the front plank
    int lvl_create_wood = 1;

    bool sliding_in() const { return wait_counter > 0; }
    /// How far a new level slides in a frame.
    double slide_step() const { return wait_width / wait_time; }

    /// A level has ended, and the next has not been made yet.
    bool awaits_level() const { return now_lvl_up; }
    void bring_level(int level);

private:
    static constexpr Frames wait_time = 120;

    void on_create() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    std::vector<Plank>& planks() const { return state().list_wood; }
    void start_afresh();
    void resume(const MulcherBreak& record);
    void create_woods_plate(int level);
    void create_woods(const PlankOrder& order, bool last);
    double get_all_length() const;
    double row_start() const;
    void take_front_plank();

    void follow_front_plank();
    void finish_plank();
    void finish_level();
    void leave();
    void light_the_lesson(Painter& painter, double shade) const;
    void frame_the_lesson(Painter& painter, double shade) const;
    /// The room the front plank's light keeps inside, and the part of the plank it lights.
    std::pair<Rect, Rect> lit_plank() const;
    std::size_t draw_at_the_saws(Painter& painter, double& row_end, Colour dimming) const;

    double wait_width = 0;
    Frames wait_counter = 0;
    bool now_lvl_up = false;
    // The story's end waits on the story_end timer, not on final_counter.
    bool final = false;
    double prew_width_wood_sprite = 0;
    std::array<double, 16> cut_a{-4, 1, -3, 2, -2, 3, -1, 4, -4, 1, -3, 2, -2, 3, -1, 4};
    Timer story_end{*this, &obj_wood_drawer::leave};
};
