// The toddler: it taps, holds and drags with up to five fingers, with no idea of what the scene wants.
#pragma once

#include "platform/input/input.h"
#include "platform/math/random.h"

class Pilot;

class Toddler {
public:
    explicit Toddler(Pilot& pilot);

    /// Gives this frame's input.
    void act();
    /// Lifts every finger, and brings the application back to the front.
    void let_go();

private:
    struct Finger {
        Frames left = 0; ///< until it lifts; 0 while it is up
        Vec2 at;
        Vec2 goal;
    };

    Vec2 pick_pixel();
    void put_down(int index);
    void carry_on(int index);
    void maybe_press_back();

    Pilot& pilot;
    Random dice;
    std::array<Finger, finger_count> fingers;
    Frames background_left = 0;
    Frames since_back = 0;
};
