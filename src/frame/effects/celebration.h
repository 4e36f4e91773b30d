// The balloons and fireworks that reward the child.
#pragma once

#include "frame/actor.h"

#include <functional>

class Fireworks;

/// `create<obj_particle_controller>(position, depth, vehicle).celebrate()`. All of it follows the camera
/// sideways by itself. In the aerial platform's job the last balloons also end the story.
class obj_particle_controller final : public Actor {
public:
    /// Celebrations rise from below where `anchor` is now, and the fireworks go off just in front of it.
    obj_particle_controller(const Birth& birth, const Entity& anchor);

    /// In endless mode, the child has popped a balloon at this place on the overlay: a star is due there.
    std::function<void(Vec2 at, double depth)> on_star_earned;

    /// May be called again while the last celebration still flies.
    void celebrate();
    /// For an anchor that has climbed or sunk since.
    void rise_below(const Entity& anchor) { yy = anchor.position.y; }

private:
    friend class obj_popit;

    void on_create() override;
    void on_destroy() override;
    void on_key_down(Key key) override;

    void release_balloons();
    void launch_rockets();
    void balloon_gone(const Actor& balloon, bool tapped);

    double yy;
    double depth_; ///< of the fireworks
    Handle<Fireworks> fireworks;
    Handle<const Entity> anchor;
    bool story_end_due = false;
};
