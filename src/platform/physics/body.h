// An entity's rigid body.
#pragma once

#include "platform/physics/physics.h"
#include "platform/world/component.h"
#include "platform/world/entity.h"

#include <functional>
#include <variant>

class b2Body;

struct Circle {
    double radius = 0;
    Vec2 centre;
};

/// Three to eight corners of a convex shape, in any order.
using Polygon = std::vector<Vec2>;

/// A stretch of ground, solid only from above when it runs from left to right. Stretches that share their
/// ends have no seam to catch on. It has no mass.
struct Surface {
    Vec2 from;
    Vec2 to;
    Vec2 before = from - (to - from); ///< where the stretch that leads to this one starts
};

/// One shape of a body, in scene units from the entity's origin; the entity's scale plays no part.
struct Fixture {
    std::variant<Circle, Rect, Polygon, Surface> shape;
    double density = 1; ///< a body with density 0 throughout is fixed
    double friction = 0.2;
    double restitution = 0.1;
    int group = 0; ///< bodies of one positive group always meet, those of one negative group never
    bool sensor = false;
};

struct Contact {
    Vec2 point;               ///< the first of `points`, or between the two bodies when they have none
    std::vector<Vec2> points; ///< where the shapes touch; none for a sensor
};

/// The body comes to be, at its entity's position and angle, with its first fixture; from then on it
/// places the entity after every frame's solving. Until then, and after the entity's removal, it
/// stands still and ignores what it is told.
///
/// Speeds are in scene units and degrees per frame, rotation is clockwise and unwrapped; masses,
/// forces and impulses are in kilograms and newtons.
class Body final : public Component {
public:
    explicit Body(Entity& owner) : Component(owner) {}
    ~Body() override;

    /// A degenerate shape is left out, with a debug line.
    void add(const Fixture& fixture);
    /// Takes it out of the world, with its fixtures and joints.
    void clear();
    bool exists() const { return body != nullptr; }

    /// Bodies of `Other`'s entities meet this one, whatever their groups, unless they share a negative one.
    template <class Other>
    void meets() {
        add_link({is_a<Other>, nullptr});
    }
    /// The same, and `handler(other)` or `handler(other, contact)` runs after the solver in every frame
    /// of contact. It may remove either entity, or switch either body off; the contacts of that frame
    /// which are still to be told are then dropped for it.
    template <class Other, class Handler>
    void on_contact(Handler handler) {
        add_link({is_a<Other>, [handler](Entity& other, [[maybe_unused]] const Contact& contact) {
                      if constexpr (std::is_invocable_v<Handler, Other&>)
                          handler(static_cast<Other&>(other));
                      else
                          handler(static_cast<Other&>(other), contact);
                  }});
    }

    /// An entity whose shapes overlap or rest on this body's, were it moved by `offset`; filters play no
    /// part.
    template <class Other>
    Other* overlapping(Vec2 offset = {}) const {
        return static_cast<Other*>(find_overlap(offset, is_a<Other>));
    }
    bool overlaps(const Body& other, Vec2 offset = {}) const;
    /// Whether its shapes reach into the area, in the scene; filters play no part.
    bool overlaps(const Rect& area) const;

    /// Outlines, for developers.
    void draw_shapes(Painter& painter) const;

    Vec2 position() const;
    double rotation() const;
    /// Both keep the speeds, and move the entity at once.
    void teleport(Vec2 position);
    void set_rotation(double rotation);

    Vec2 velocity() const;
    double speed() const { return length(velocity()); }
    void set_velocity(Vec2 velocity);
    double spin() const;
    void set_spin(double spin);

    double mass() const;
    /// After the last fixture. The inertia about the centre stays as it is.
    void set_mass(double mass, Vec2 centre);
    void set_damping(double linear, double angular);
    void set_fixed_rotation(bool fixed);
    /// A body that may not sleep is solved in every frame, also while it rests on something that is moved.
    void set_sleeping_allowed(bool allowed);
    /// For small, fast bodies that must not pass through moving ones.
    void set_bullet(bool bullet);
    /// A kinematic body moves only by its speeds, and nothing pushes it.
    void make_kinematic();

    /// A body that is switched off touches nothing and leaves its entity where it is.
    void set_enabled(bool enabled);
    bool enabled() const { return body && switched_on; }

    // Forces last for all sub-steps of the frame. Points are in the scene, or for the local forms,
    // like the vector, in the body's own frame.
    void apply_force(Vec2 force, Vec2 point);
    void apply_local_force(Vec2 force, Vec2 point = {});
    void apply_impulse(Vec2 impulse, Vec2 point);

private:
    friend class Joint;
    friend struct Physics::Simulation;

    using TypeTest = bool (*)(Entity&);
    struct Link {
        TypeTest test;
        std::function<void(Entity&, const Contact&)> handler;
    };

    template <class Other>
    static bool is_a(Entity& entity) {
        return dynamic_cast<Other*>(&entity) != nullptr;
    }

    void on_owner_changed() override;
    void add_link(Link link);
    bool is_linked_to(const Body& other) const;
    Entity* find_overlap(Vec2 offset, TypeTest test) const;
    void place_owner() const;

    Physics::Simulation* simulation = nullptr;
    b2Body* body = nullptr;
    std::vector<Link> links;
    bool switched_on = true;
};
