#include "menus/map/road_picture.h"

#include "frame/actor.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/motion/path.h"
#include "platform/storage/value.h"

#include "assets/menus/map.h"

namespace {

constexpr int stamp_gaps = 10000;
constexpr double dash_period = 0.0093; ///< as a share of the road's length
constexpr double dash_width = 2;

Path path_through(const Value& points) {
    std::vector<Vec2> corners;
    for (const Value& point : points.list())
        corners.push_back({point.list()[0].number(), point.list()[1].number()});
    return Path(corners);
}

void paint_road(Painter& painter, const Path& path) {
    for (int stamp = 0; stamp < stamp_gaps; ++stamp) {
        const Vec2 from = path.at(double(stamp) / stamp_gaps);
        const Vec2 to = path.at((stamp + 0.5) / stamp_gaps);
        painter.sprite(spr_mini_road_vector1300, mix(from, to, 0.5), {.angle = direction(from, to)});
    }
    for (double share = 0; share <= 1; share += dash_period)
        painter.line(path.at(share), path.at(share + dash_period / 2), dash_width, {colours::white});
}

} // namespace

Sprite road_picture(Game& game, const Value& points) {
    OwnedSprite& kept = game.state().main_menu_road_sprite;
    if (!kept) {
        Canvas canvas(game.graphics(), game.world().scene_size());
        Painter& painter = game.graphics().painter();
        {
            const Painter::Scope into_canvas = painter.into(canvas);
            paint_road(painter, path_through(points));
        }
        kept = canvas.to_sprite("main_menu_road_sprite");
    }
    return kept;
}
