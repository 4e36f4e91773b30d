// The model child: it looks at the entities and does what the scene asks, by fingers alone.
#pragma once

#include "frame/game.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/world/world.h"

#include <any>
#include <deque>
#include <set>

class Pilot;

/// Whenever its hands are free, the scene's strategy is asked to plan the next gesture, which is then
/// made over the following frames. A strategy that plans nothing is asked again in the next frame.
/// Points are in scene units, as the camera shows them when the gesture is planned.
class Child {
public:
    explicit Child(Pilot& pilot);

    /// For looking only.
    Game& game() const;
    World& world() const { return game().world(); }
    /// How often, from 0 to 1, it does not wait where it should (`Pilot::model_child_haste`).
    double haste() const;
    /// The child's own dice, which leave the game's alone.
    Random& random() { return dice; }
    /// What the strategy keeps in mind; it starts afresh with each scene.
    template <class T>
    T& memory() {
        if (!std::any_cast<T>(&remembered))
            remembered = T{};
        return *std::any_cast<T>(&remembered);
    }

    void wait(Frames frames);
    // These land a few pixels off, and are followed by a moment's rest.
    void tap(Vec2 point);
    void tap(const Entity& entity) { tap(entity.box().centre()); }
    /// Goes down on the first point, through the others, lingers on the last, and lifts.
    void drag(const std::vector<Vec2>& points, Frames linger = 4);
    void press_back();
    /// A developer's key of the desktop, pressed and let go; scenes that only a desktop shows ask for them.
    void press_key(Key key);
    /// Down from one plan to the next, until it is let go.
    void hold_key(Key key);
    void release_key(Key key);
    bool is_holding_key(Key key) const { return held_keys.contains(key); }

    // For holds and scrubs: a finger stays down from one plan to the next, until it is lifted.
    void hold(int finger, Vec2 point);
    void slide(int finger, Vec2 point);
    void lift(int finger);
    bool is_holding(int finger) const { return planned[finger].has_value(); }

    /// Gives this frame's input.
    void act();
    /// Lifts every finger, and forgets its plans and its memory.
    void let_go();

private:
    Vec2 aim(Vec2 point);

    Pilot& pilot;
    Random dice;
    std::any remembered;
    std::deque<std::function<void()>> plan;                ///< one entry a frame; an empty one waits
    std::array<std::optional<Vec2>, finger_count> planned; ///< where each held finger is when the plan ends
    std::set<Key> held_keys;
};
