/*
 * Builds the country behind the road and moves it with the camera. create_backdrop and
 * create_clouds place the actors; scroll_backdrop then works out each ParallaxLayer's position
 * afresh from its start_position and the camera's corner, and tells it how far the vehicle has got
 * beyond it. A lasting move must therefore go into start_position, as the drift of the clouds and
 * the return of passed decor do, because a change to position is overwritten by the next scroll.
 * SkyLife stands apart from this: it draws itself relative to the view, from its own count of
 * steps.
 */
#include "stages/drive/scenery/parallax.h"

#include "frame/drawing/backdrop.h"
#include "frame/drawing/loaded_sprites.h"
#include "platform/graphics/painter.h"
#include "platform/math/numbers.h"
#include "stages/drive/cars/car.h"
#include "stages/drive/depths.h"

#include "assets/frame/effects.h"
#include "assets/stages/drive.h"

#include <cmath>

namespace {

constexpr Sprite mountain_sprites[] = {spr_mountain_1, spr_mountain_2, spr_mountain_3};
constexpr Sprite hill_sprites[] = {spr_BG2, spr_BG1};
constexpr Sprite cloud_sprites[] = {spr_cloud_1,     spr_cloud_2,     spr_cloud_3,
                                    spr_cloud_4,     spr_cloud_5,     spr_dustCloud_1,
                                    spr_dustCloud_2, spr_dustCloud_3, spr_dustCloud_4};

struct Mountain {
    double x;
    double dep;
    double depth;
    Sprite sprite;
};

// The greater dep goes with the greater depth, from 0.97 at 104 to 0.995 at 107, so a mountain
// that passes more slowly also lies farther back. Keep the two in step when adding a row.
constexpr Mountain mountains[] = {{0, 0.98, 105, spr_mountain_1},
                                  {600, 0.97, 104, spr_mountain_2},
                                  {1240, 0.99, 106, spr_mountain_3},
                                  {1700, 0.995, 107, spr_mountain_2}};

constexpr int hill_count = 4;
constexpr double hill_spacing = 512;
constexpr double hill_dep = 0.9;
// Neighbouring hills take these in turn, so two that overlap do not share a depth.
constexpr double hill_depths[] = {103, 102};
constexpr double foot_below_scene = 20;
constexpr double decor_overrun = 300;
constexpr double decor_return = 1.5; ///< of its width, beyond the view's, when it comes round again
constexpr Vec2 sun_from_top_right{-300, 110};

constexpr int cloud_layers = 6;
constexpr int clouds_per_layer = 4;
constexpr double cloud_overrun = 1024;
constexpr double leftmost_cloud = -300;
constexpr int lowest_cloud = 200; ///< above the vehicle
constexpr int highest_cloud = 400;
/// The front layer's; each layer behind it adds one part in the `..._parts` to them, and is fainter and
/// smaller by one part in `cloud_fading_parts`.
constexpr double cloud_parallax = 0.95, cloud_parallax_parts = 200;
// The parts are doubles on purpose: with whole numbers, layer / cloud_drift_parts would be 0 for
// every layer.
constexpr double cloud_drift = -0.3, cloud_drift_parts = 50;
constexpr double cloud_fading_parts = 10;
constexpr int shortest_cloud_return = 100, longest_cloud_return = 200; ///< beyond two scenes' widths

/// A kite that tugs at its string, a far flock that beats across and a little plane that hums over the
/// other way, all in the sky of the camera's upper part; the string runs down behind the meadow and the
/// hills.
class SkyLife final : public Actor {
public:
    using Actor::Actor;

private:
    static constexpr Vec2 kite_share{0.2, 0.3}; ///< of the view, from its top left
    static constexpr Vec2 kite_sway{22, 12};
    static constexpr double kite_tilt = 9;
    static constexpr Vec2 string_end_share{0.42, 1};
    static constexpr double string_sag = 60;
    static constexpr int string_pieces = 12;
    static constexpr int bows = 4;
    static constexpr double bow_spacing = 26;
    static constexpr Colour string_colour = rgb(0x7b8fb0);
    static constexpr int flock = 3;
    static constexpr Vec2 flock_spacing{46, 18};
    static constexpr double flock_height_share = 0.22;
    static constexpr int flock_crossing = 720; ///< frames over the view and back round
    static constexpr int wing_beat = 7;        ///< frames a wing holds
    static constexpr double plane_height_share = 0.19;
    static constexpr int plane_crossing = 1350; ///< frames over the view and back round
    static constexpr int plane_late = 1200;     ///< into its round at the start, so it comes soon
    static constexpr Vec2 propeller_at{50, 0};  ///< from the plane's middle

    void on_step() override { ++age; }

    void on_draw(Painter& painter) override {
        const Rect seen = view();
        const Vec2 size{seen.width(), seen.height()};
        const double t = age;
        // The two sines run at different rates, so the kite wanders over a changing loop rather
        // than along one line.
        const Vec2 kite = Vec2{seen.left, seen.top} + scaled(kite_share, size) +
                          Vec2{kite_sway.x * std::sin(t * 0.021), kite_sway.y * std::sin(t * 0.047)};
        const double tilt = kite_tilt * std::sin(t * 0.033);
        const double turn = tilt * pi / 180;
        // The way that hangs down from the tilted kite: at no tilt it is {0, 1}, straight down the
        // screen.
        const Vec2 down{std::sin(-turn), std::cos(turn)};
        const Vec2 foot = kite + down * 50.0;
        const Vec2 end = Vec2{seen.left, seen.top} + scaled(string_end_share, size);
        Vec2 from = foot;
        for (int piece = 1; piece <= string_pieces; ++piece) {
            const double share = double(piece) / string_pieces;
            // The sine is 0 at the far end and 1 halfway, so piece 6 of 12 ends 60 above the
            // straight line from foot to end, while the last piece meets the end itself.
            const Vec2 to = mix(foot, end, share) + Vec2{0, -string_sag * std::sin(share * pi)};
            painter.line(from, to, 2, {.colour = string_colour});
            from = to;
        }
        for (int bow = 0; bow < bows; ++bow) {
            const double along = (bow + 1) * bow_spacing;
            // The bows follow the kite's tilt rather than the string's curve. Their sideways swing
            // grows along the tail, from 2.5 for the first to 10 for the last, and the 0.9 between
            // their phases makes a wave run down it.
            const Vec2 at =
                foot + down * along + Vec2{10 * std::sin(t * 0.12 - bow * 0.9) * (bow + 1) / bows, 0};
            painter.sprite(spr_drive_kite_bow, at, {.angle = 20 * std::sin(t * 0.12 - bow * 0.9)});
        }
        painter.sprite(spr_drive_kite, kite, {.angle = tilt});

        const double crossing = std::fmod(t, flock_crossing) / flock_crossing;
        // The lead bird goes from 80 beyond the right edge to 220 beyond the left. The last bird
        // trails it by 92, so it too is 128 past the edge when the round starts again and the jump
        // back is not seen.
        const Vec2 lead{seen.right + 80 - crossing * (size.x + 300),
                        seen.top + flock_height_share * size.y + 10 * std::sin(t * 0.05)};
        for (int bird = 0; bird < flock; ++bird) {
            // The leader flies in the middle; bird 1 trails 46 behind and 18 higher, bird 2 trails
            // 92 behind and 18 lower.
            const Vec2 at =
                lead + Vec2{bird * flock_spacing.x, (bird % 2 ? -1 : 1) * flock_spacing.y * (bird > 0)};
            // Adding the bird's number puts neighbours on opposite wing frames.
            const int beat = (age / wing_beat + bird) % 2;
            painter.sprite(spr_drive_bird, at, {.frame = double(beat), .scale = uniform(1.5 - 0.15 * bird)});
        }
        draw_plane(painter, seen);
    }

    void draw_plane(Painter& painter, const Rect& seen) const {
        const double t = age;
        // At age 0 the plane is 1200 / 1350, or about 0.89, through its round, so a new crossing
        // from the left starts after 150 steps.
        const double crossing = std::fmod(t + plane_late, plane_crossing) / plane_crossing;
        const double pitch = 3 * std::sin(t * 0.04);
        const Vec2 at{seen.left - 120 + crossing * (seen.width() + 400),
                      seen.top + plane_height_share * seen.height() + 8 * std::sin(t * 0.027)};
        painter.sprite(spr_drive_plane, at, {.angle = pitch});
        const double turn = pitch * pi / 180;
        // Turns the propeller's offset with the plane. The y part is negative because y grows
        // downwards: at a pitch of 3 degrees the nose is about 2.6 higher than the middle.
        const Vec2 nose{propeller_at.x * std::cos(turn), -propeller_at.x * std::sin(turn)};
        painter.sprite(spr_drive_plane_propeller, at + nose, {.frame = double(age / 2 % 2), .angle = pitch});
    }

    // The single state behind all the motion here, so what is drawn follows from this count and
    // the view alone.
    int age = 0;
};

/// The flat land under the hills, with the river that shows under bridges.
class Meadow final : public ParallaxLayer {
public:
    using ParallaxLayer::ParallaxLayer;

private:
    void on_draw(Painter& painter) override {
        const Rect band = game().sprites().hit_box(spr_drive_meadow).moved(position);
        const Rect seen = shown_area();
        // Stretched to the view's width with 1 to spare on each side, so the layer's own x has no
        // effect. The bottom reaches at least the view's, which leaves no gap under the band on a
        // tall view.
        painter.sprite_stretched(
            spr_drive_meadow, {seen.left - 1, band.top, seen.right + 1, std::max(band.bottom, seen.bottom)});
    }
};

} // namespace

// At a dep of 0.9, a camera that moves 100 to the right takes the layer 90 along, so on the screen
// it slips back by 10. A shift of start_position made in on_passed_by shows from the next scroll
// on.
void ParallaxLayer::scroll(Vec2 camera_corner, double car_x) {
    position = start_position + camera_corner * dep;
    on_passed_by(car_x - position.x);
}

void obj_background::on_draw(Painter& painter) {
    painter.clear(rgb(0x00ffff));
}

obj_ParalaxDecor::obj_ParalaxDecor(const Birth& birth, double dep, Sprite picture,
                                   std::span<const Sprite> sprArray)
    : ParallaxLayer(birth, dep), sprArray(sprArray) {
    set_sprite(picture);
}

// Takes over the picture and sets the sprite from the member, since the parameter is empty after
// the move. At a dep of 1 and without sprArray, it stays fixed on the screen and does not come
// round again.
obj_ParalaxDecor::obj_ParalaxDecor(const Birth& birth, OwnedSprite picture)
    : ParallaxLayer(birth, 1), spr(std::move(picture)) {
    set_sprite(spr);
}

// Decor 600 wide is left alone until the vehicle is more than 900 beyond it, and then moves on by
// the view's width plus 900. Without sprArray it stays where it was put.
void obj_ParalaxDecor::on_passed_by(double distance) {
    if (sprArray.empty() || distance <= size().x + decor_overrun)
        return;
    // By the camera's width, so that on a wide display too it comes back out of sight.
    start_position.x += view().width() + decor_return * size().x;
    // Picked after the shift, which is measured by the width of the old picture.
    set_sprite(random().pick(sprArray));
}

void obj_ParalaxDecor::on_draw(Painter& painter) {
    if (overlaps(view()))
        draw_self(painter);
}

// Layer 0 has a parallax of 0.95, a drift of -0.3 and full size and opacity; layer 5 has 0.975,
// -0.2 and half of both. The scale is taken from alpha, so a change to the fading changes the size
// too.
obj_clodBGRace::obj_clodBGRace(const Birth& birth, int layer)
    : ParallaxLayer(birth, cloud_parallax + layer / cloud_parallax_parts),
      spd(cloud_drift + layer / cloud_drift_parts) {
    set_sprite(random().pick(cloud_sprites));
    alpha = 1 - layer / cloud_fading_parts;
    scale = uniform(alpha);
}

void obj_clodBGRace::on_passed_by(double distance) {
    // The random extra keeps the clouds from coming back in the same pattern each time.
    if (distance > cloud_overrun)
        start_position.x +=
            2 * world().scene_size().x + random().whole(shortest_cloud_return, longest_cloud_return);
}

void create_backdrop(Game& game) {
    World& world = game.world();
    const double foot = world.scene_size().y + foot_below_scene;
    world.create<obj_background>({}, depths::sky_fill);
    world
        // The sky loads its picture here, rather than on a loadBG flag.
        .create<obj_ParalaxDecor>(world.scene_centre(), depths::sky,
                                  loadSprite(game, spr_sky_png, Backdrop::full_scene_origin))
        .scale.x = 2;
    // With a dep of 1 and no list to come back from, the sun keeps its place 300 from the right
    // edge of the camera and 110 from the top.
    world.create<obj_ParalaxDecor>(Vec2{world.camera.size.x, 0} + sun_from_top_right, depths::sun, 1,
                                   spr_drive_sun);
    // The dep serves as the scale as well, so the farther mountains are drawn slightly larger.
    // When one comes round again it may be any of the three pictures, but it keeps this scale.
    for (const Mountain& row : mountains)
        world.create<obj_ParalaxDecor>({row.x, foot}, row.depth, row.dep, row.sprite, mountain_sprites)
            .scale = uniform(row.dep);
    world.create<SkyLife>({}, depths::sky_life);
    world.create<Meadow>({0, foot}, depths::meadow, hill_dep);
    for (int hill = 0; hill < hill_count; ++hill)
        world.create<obj_ParalaxDecor>({hill * hill_spacing, foot}, hill_depths[hill % 2], hill_dep,
                                       game.random().pick(hill_sprites), hill_sprites);
}

// Makes 24 clouds, four in each of six layers, spread over two scene widths from 300 left of the
// origin. Their height is measured from car_y, 200 to 400 above it, so the vehicle's height must
// be known before this is called.
void create_clouds(Game& game, double car_y) {
    World& world = game.world();
    for (int layer = 0; layer < cloud_layers; ++layer) {
        for (int made = 0; made < clouds_per_layer; ++made) {
            const double x = game.random().whole(int(2 * world.scene_size().x)) + leftmost_cloud;
            const double y = car_y - game.random().whole(lowest_cloud, highest_cloud);
            world.create<obj_clodBGRace>({x, y}, depths::nearest_clouds + layer, layer);
        }
    }
}

// Without a vehicle nothing is scrolled, and the layers keep their last positions.
void scroll_backdrop(World& world, Vec2 camera_corner) {
    if (const auto* car = world.first<obj_car>())
        for (ParallaxLayer& layer : world.all<ParallaxLayer>())
            layer.scroll(camera_corner, car->position.x);
}
