// The base of every entity of the game: an entity with the game's services at hand.
#pragma once

#include "frame/game.h"
#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "platform/math/random.h"
#include "platform/world/timer.h"
#include "platform/world/world.h"

#include <utility>

/// Where a scene's controller is made: off the scene, above and to the left.
inline constexpr Vec2 controller_place{-100, -100};

class Actor : public Entity {
public:
    using Entity::Entity;

    Game& game() const { return static_cast<Game&>(runtime()); }
    RunState& state() const { return game().state(); }
    Progress& progress() const { return game().progress(); }
    Random& random() const { return game().random(); }

    /// The vehicle being played.
    Vehicle vehicle() const { return state().selectAssCar; }
    Difficulty difficulty() const { return progress().difficulty(); }
    bool in_scene(Scene scene) const { return world().scene() == scene; }
    /// What the camera shows now, in scene units.
    Rect view() const { return world().camera.view(); }
    /// All that the display shows, in scene units: the view, and more of the scene past its edges once a
    /// window has been resized to another shape while the scene plays.
    Rect shown_area() const { return world().camera.shown(game().device().display); }

    template <class T, class... Arguments>
    T& create(Vec2 at = {}, double at_depth = 0, Arguments&&... arguments) const {
        return world().create<T>(at, at_depth, std::forward<Arguments>(arguments)...);
    }

    /// Puts it somewhere from outside, as the tutorial hand does. One with a body moves that too.
    virtual void carry_to(Vec2 point) { position = point; }
};
