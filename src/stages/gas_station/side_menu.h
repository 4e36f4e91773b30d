// The board at the left edge that offers the card, the sponge and the freshener, and is away while one works.
#pragma once

#include "frame/actor.h"
#include "frame/motion/edge_slide.h"

class obj_gasStationMenu final : public Actor {
public:
    explicit obj_gasStationMenu(const Birth& birth);

    /// With nothing left to offer, it sends the vehicle off instead.
    void slide_in();
    void slide_out();
    /// It stands in view, at rest.
    bool offering() const { return panel.stands_in(position.x); }

private:
    void on_create() override;
    void on_step() override;

    EdgeSlide panel;
};
