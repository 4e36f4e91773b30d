// The card in the pump's slot: it goes in, frees the nozzle, and comes out when the tank is full.
#pragma once

#include "frame/actor.h"

/// Its position is the slot's right end.
class obj_card_insert final : public Actor {
public:
    using Actor::Actor;

    void eject() { phase = Phase::coming_out; }

private:
    enum class Phase { going_in, in, coming_out };

    void on_step() override;
    void on_destroy() override;
    void on_draw(Painter& painter) override;

    Phase phase = Phase::going_in;
    double prog = 1; ///< the share of the card that sticks out
};
