/*
 * Paints the road into a canvas once and shows that one picture on both map screens.
 * `road_picture()` turns the layout's points into a path, lays overlapping stamps along it and
 * then the white dashes, and keeps the sprite in the game's run state. `on_draw()` draws it twice,
 * one screen's spacing apart, moved by the strip's scroll.
 */
#include "menus/map/road_picture.h"

#include "frame/actor.h"
#include "frame/debug_output.h"
#include "menus/map/map_menu.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/motion/path.h"
#include "platform/storage/value.h"

#include "assets/menus/map.h"

namespace {

constexpr int stamp_gaps = 10000;
constexpr double dash_period = 0.0093; ///< as a share of the road's length
constexpr double dash_width = 2;
constexpr Vec2 fallback_camera{1024, 575};

/// A point that is not a pair of numbers is left out.
Path path_through(Game& game, const Value& points) {
    std::vector<Vec2> corners;
    for (const Value& point : points.list()) {
        if (point.list().size() == 2 && point[0].is_number() && point[1].is_number())
            corners.push_back({point[0].number(), point[1].number()});
        else
            sdm(game, "The map's road has a damaged point: " + point.json());
    }
    return Path(corners);
}

Vec2 camera_size(Game& game) {
    RunState& state = game.state();
    // One bad side replaces both: 1300 by 0 becomes 1024 by 575. The negated test also catches
    // NaN, and the fallback is written back for later readers.
    if (!(state.view_width > 0) || !(state.view_height > 0)) {
        state.view_width = fallback_camera.x;
        state.view_height = fallback_camera.y;
    }
    return {state.view_width, state.view_height};
}

} // namespace

std::vector<RoadStamp> road_stamps(const Path& path) {
    std::vector<RoadStamp> stamps;
    stamps.reserve(stamp_gaps + 1);
    // Lives outside the loop so that a stamp without a direction takes over the one before it.
    double angle = 0;
    for (int stamp = 0; stamp <= stamp_gaps; ++stamp) {
        const Vec2 from = path.at(double(stamp) / stamp_gaps);
        const Vec2 to = path.at((stamp + 0.5) / stamp_gaps);
        // At the road's very end both points are its last, which give no direction: the last one holds.
        if (from != to)
            angle = direction(from, to);
        stamps.push_back({mix(from, to, 0.5), angle});
    }
    return stamps;
}

std::vector<RoadDash> road_dashes(const Path& path) {
    std::vector<RoadDash> dashes;
    // Gives 108 dashes, as 107 * 0.0093 = 0.9951 still fits and 108 * 0.0093 = 1.0044 doesn't.
    // Each fills the first half of its period: dash 1 runs from 0.0093 to 0.01395.
    for (int dash = 0; dash * dash_period <= 1; ++dash) {
        const double share = dash * dash_period;
        dashes.push_back({path.at(share), path.at(share + dash_period / 2)});
    }
    return dashes;
}

Sprite road_picture(Game& game, const Value& points) {
    OwnedSprite& kept = game.state().main_menu_road_sprite;
    // Once a picture is kept, `points` is ignored.
    if (!kept) {
        Canvas canvas(game.graphics(), camera_size(game));
        Painter& painter = game.graphics().painter();
        const Path path = path_through(game, points);
        {
            // The inner block ends this scope, and so the drawing into the canvas, before the
            // canvas is turned into a sprite.
            const Painter::Scope into_canvas = painter.into(canvas);
            for (const RoadStamp& stamp : road_stamps(path))
                painter.sprite(spr_mini_road_vector1300, stamp.at, {.angle = stamp.angle});
            // Drawn after the stamps, which would otherwise cover them.
            for (const RoadDash& dash : road_dashes(path))
                painter.line(dash.from, dash.to, dash_width, {colours::white});
        }
        kept = canvas.to_sprite("main_menu_road_sprite");
    }
    return kept;
}

void obj_new_menu_controller::on_draw(Painter& painter) {
    painter.sprite(sprite_road, {strip.shift_x(), 0});
    painter.sprite(sprite_road, {strip.shift_x() + MapScreens::spacing, 0});
}
