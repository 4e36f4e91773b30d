// A way through points, and the member that carries an entity along one.
#pragma once

#include "platform/math/geometry.h"
#include "platform/world/component.h"

#include <functional>
#include <vector>

class Path {
public:
    enum class Kind {
        straight,
        smooth, ///< runs from the first point to the last, and rounds the corners between
    };

    Path() = default;
    explicit Path(const std::vector<Vec2>& points, Kind kind = Kind::straight);

    double length() const { return reached.empty() ? 0 : reached.back(); }
    /// The point after that share of the length, which is held within 0..1.
    Vec2 at(double share) const;

private:
    void extend(Vec2 point);

    std::vector<Vec2> corners;
    std::vector<double> reached; ///< the length up to each corner
};

class PathFollower final : public Component {
public:
    explicit PathFollower(Entity& owner) : Component(owner) {}

    /// Runs once, in the frame in which the entity arrives.
    std::function<void()> on_end;
    /// Scene units per frame; it may be changed on the way.
    double speed = 0;

    /// Puts the entity on the path's first point.
    void start(Path followed, double start_speed);
    void stop() { following = false; }
    /// The share of the way that lies behind.
    double progress() const { return share; }

private:
    void on_motion() override;

    Path path;
    double share = 0;
    bool following = false;
};
