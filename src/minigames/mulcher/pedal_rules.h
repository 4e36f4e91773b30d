// Which pedals go with which plank, and how a child who changes them early or late is forgiven.
#pragma once

#include "frame/run/run_state.h"

struct Pedals {
    bool mulch_red = false;    ///< the left one, for brown planks
    bool mulch_yellow = false; ///< the right one, for white planks

    /// Exactly those that a kind asks for.
    static constexpr Pedals of(Wood kind) {
        return {kind == Wood::brown || kind == Wood::mix, kind == Wood::white || kind == Wood::mix};
    }
    constexpr Wood colour() const {
        return mulch_red ? (mulch_yellow ? Wood::mix : Wood::brown)
                         : (mulch_yellow ? Wood::white : Wood::noone);
    }
    /// Every pedal that the kind asks for is down.
    constexpr bool cover(Wood kind) const {
        return kind != Wood::noone && (mulch_red || !of(kind).mulch_red) &&
               (mulch_yellow || !of(kind).mulch_yellow);
    }
};

/// After a long run on the right pedals, the next plank counts as matched for a moment.
class Forgiveness {
public:
    /// Call it every frame. While it forgives, it puts the right pedals down.
    void step(Pedals& pedals, Wood front);

private:
    Frames counter_pressed_btn = 0;
    Frames counter_destroy_neighboring = 0;
    Wood prew_color_pressed = Wood::noone;
};

struct Bite {
    Wood kind; ///< what is being ground
    bool matched;
};

/// Near a plank's end the next plank's pedals do too. Both pedals on a plain plank count as none, and
/// are lifted.
Bite judge_bite(Pedals& pedals, Wood front, Wood next, double width_left);
