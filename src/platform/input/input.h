// Five fingers and the keys, as they stand in this frame.
#pragma once

#include "platform/input/key.h"
#include "platform/math/geometry.h"

#include <array>
#include <vector>

struct Camera;
class Device;

inline constexpr int finger_count = 5;

/// A finger or a key. Its down and its up never fall in one frame.
struct Press {
    bool held = false;
    bool went_down = false;
    bool went_up = false;
};

class Input {
public:
    Input(const Camera& camera, const Device& device) : camera(camera), device(device) {}

    const Press& finger(int index) const { return fingers[index].press; }
    /// Where the finger is, or was last, in scene units as seen through the camera now.
    Vec2 position(int finger) const;
    Vec2 display_position(int finger) const { return fingers[finger].at; }

    /// The first finger's place, in scene units.
    Vec2 pointer() const { return position(0); }

    const Press& key(Key which) const { return keys[int(which)]; }
    bool shift() const { return key(Key::left_shift).held || key(Key::right_shift).held; }
    bool control() const { return key(Key::left_control).held || key(Key::right_control).held; }
    /// No key-down handler hears of this press.
    void consume_key_down(Key which) { keys[int(which)].went_down = false; }

    /// For what lies over the game, on all of the display or on the pixels of `area`: nobody else hears
    /// of these presses, nor of their release.
    std::vector<Vec2> seize_new_touches(std::optional<Rect> area = {});
    bool seize_key_down(Key which);

    // The queue that the window and the pilot fill, in display pixels.
    void post_down(int finger, Vec2 at);
    void post_move(int finger, Vec2 at);
    void post_up(int finger);
    void post_key(Key which, bool down);
    /// The application lost the focus, so no release of what is held now will arrive.
    void post_release_all();

    /// Takes this frame's share of the queue. While the application is paused the queue waits.
    void begin_frame();
    /// Some of the queue waits for later frames, as a finger's lift waits for the frame after its landing.
    bool is_behind() const { return !finger_queue.empty() || !key_queue.empty(); }
    /// Between these two calls, whoever follows the fingers is asleep: the fingers that were lifted
    /// meanwhile are reported as lifted once more afterwards.
    void begin_suspension();
    void end_suspension();

private:
    struct Finger {
        Press press;
        Vec2 at;
        bool held_at_suspension = false;
        bool owes_lift = false;
    };
    struct FingerEvent {
        enum class Kind { down, move, up } kind;
        int finger;
        Vec2 at;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };

    bool apply(const FingerEvent& event);
    void take_finger_events();
    void take_key_events();

    const Camera& camera;
    const Device& device;
    std::array<Finger, finger_count> fingers;
    std::array<Press, key_count> keys;
    std::vector<FingerEvent> finger_queue;
    std::vector<KeyEvent> key_queue;
    bool suspended = false;
};
