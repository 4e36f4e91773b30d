/*
 * Keeps a way as corners with the length run up to each, and finds places on it by their share of
 * the whole. Smooth bends are cut into short straight pieces on construction, so `at` knows only
 * straight ones. `PathFollower` turns its speed into such a share in each motion step and moves
 * its owner there.
 */
#include "platform/motion/path.h"

#include "platform/world/entity.h"

Path::Path(const std::vector<Vec2>& points, Kind kind) {
    constexpr int steps_per_bend = 16;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 point = points[index];
        if (kind == Kind::straight || index == 0 || index + 1 == points.size()) {
            extend(point);
            continue;
        }
        // Each bend runs between the midpoints beside its corner, so neighbouring bends join. For
        // (0, 0), (10, 0), (10, 10) it goes from (5, 0) to (10, 5) through (8.75, 1.25).
        const Vec2 from = mix(points[index - 1], point, 0.5);
        const Vec2 to = mix(point, points[index + 1], 0.5);
        for (int step = 0; step <= steps_per_bend; ++step) {
            const double share = double(step) / steps_per_bend;
            extend(mix(mix(from, point, share), mix(point, to, share), share));
        }
    }
}

void Path::extend(Vec2 point) {
    // Must come before the corner is added, as it measures from the last one.
    reached.push_back(corners.empty() ? 0 : length() + distance(corners.back(), point));
    corners.push_back(point);
}

Vec2 Path::at(double share) const {
    if (corners.empty())
        return {};
    const double way = std::max(share, 0.0) * length();
    // Finds the first corner beyond `way`, so doubled corners never cause a division by 0: with
    // lengths 0, 10, 10, 30 and way 10, it starts from the second 10.
    const std::size_t next = std::ranges::upper_bound(reached, way) - reached.begin();
    if (next == corners.size())
        return corners.back();
    return mix(corners[next - 1], corners[next],
               (way - reached[next - 1]) / (reached[next] - reached[next - 1]));
}

void PathFollower::start(Path followed, double start_speed) {
    path = std::move(followed);
    speed = start_speed;
    share = 0;
    following = true;
    owner().position = path.at(0);
}

void PathFollower::on_motion() {
    if (!following)
        return;
    // A path without length is finished at once. A negative speed runs back and waits at the
    // start.
    share = path.length() > 0 ? std::max(0.0, share + speed / path.length()) : 1;
    if (at_least(share, 1)) {
        share = 1;
        // Cleared before `on_end` runs, so that the callback can start another path.
        following = false;
    }
    owner().position = path.at(share);
    if (!following && on_end)
        on_end();
}
