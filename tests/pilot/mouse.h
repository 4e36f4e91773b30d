// The pilot's fingers played with a mouse alone, through the window's own events: the left button is one
// finger, and a right click pins one more. For a third, the left button lets go of its finger, and takes it
// up again when the third lifts.
#pragma once

#include "platform/device/window_events.h"

#include <optional>

class MouseHand {
public:
    MouseHand(Input& input, Device& device) : events(input, device), device(device) {}

    // The pilot's fingers, in display pixels.
    void down(int finger, Vec2 at);
    void move(int finger, Vec2 at);
    void up(int finger);
    /// The window lost the focus.
    void let_go();

private:
    struct Held {
        int finger;
        Vec2 at;
    };

    void point(Vec2 at);
    void button(int which, bool down);
    void press(Held held);

    WindowEvents events;
    Device& device;
    Vec2 pointer;
    std::optional<int> left;   ///< the finger that the left button holds, at the pointer
    std::optional<Held> pin;   ///< the finger pinned by a right click
    std::optional<Held> aside; ///< a finger that the left button let go of for a third, to take up again
};
