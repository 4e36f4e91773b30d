// A piece of scrap: it rides on the planks, flies up to the magnet, and drops onto the truck.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"

class obj_mulcher_metal final : public Actor {
public:
    explicit obj_mulcher_metal(const Birth& birth);

    bool magnet = false;       ///< it has been caught
    bool saw_destr = false;    ///< it has hit the saw
    bool moved_to_car = false; ///< it leaves with the truck

    SavedScrap record() const;
    void restore(const SavedScrap& record);

    /// One frame of the fall onto one of these points. False once it lies there.
    bool drop_towards(std::span<const Vec2, 2> points);

private:
    void on_create() override;
    void on_step() override;
    void fly_to_magnet();

    const double start_depth = depth;
    Glide flight;
    bool is_created_now = false; ///< it was caught before the repair break, and does not swing
    int move_to_pos = 0;
    double cur_pos_truck = 0;
};
