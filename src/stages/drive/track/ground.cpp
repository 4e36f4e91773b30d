/*
 * Carries one piece of the surface road through its life: its looks are drawn by lot at creation,
 * and its two rolling segments are laid with it and removed with it. Drawing is split: the Verge
 * component paints tree and bush at a depth of its own, while on_draw paints gate, tile and finds.
 * As the car drives, on_drive turns the piece's flags into calls to obj_control and into the back
 * wall. When a piece that holds the wall is destroyed, it flags another one further on, which
 * builds the next wall in its own on_drive.
 */
#include "stages/drive/track/ground.h"

#include "frame/word.h"
#include "stages/drive/depths.h"
#include "stages/drive/drive_stage.h"
#include "stages/drive/hud/level_bar.h"

#include "assets/frame/effects.h"
#include "assets/stages/drive.h"

namespace {

constexpr Sprite trees[] = {spr_decorTree0, spr_decorTree1, spr_decorTree2};
constexpr Sprite bushes[] = {spr_decorBush0, spr_decorBush1, spr_decorBush2, spr_decorBush3};
/// The roadside's greenery is drawn hazed, so that a green vehicle stands out before it: a pale wash over
/// every tree and over a bush's first frame. A bush's second frame (a fence, a mushroom, sunflowers) and
/// the last bush, all flowers, stay clear.
constexpr Colour haze = rgb(0xf0f7d2);
constexpr double haze_alpha = 0.34;
constexpr Sprite flowers = spr_decorBush3;
constexpr int farthest_tree_shift = 48;
constexpr int farthest_bush = 32;
constexpr double find_chance = 0.4;
constexpr double shallowest_find = 100; ///< below the piece's middle, in and about the mole's tunnel
constexpr double deepest_find = 135;
constexpr double deep_find_chance = 0.6;
constexpr double shallowest_deep_find = 200;
/// How far below the road's middle the view ends on the level, less half the view's height, and less
/// half a find: the deeper finds lie above that, so that the bottom edge cuts none.
constexpr double find_room = -235;
constexpr double deep_find_shift = -56; ///< along the road, from the upper find
constexpr double widest_reach = 400;    ///< of anything that a piece draws

constexpr double finish_overrun = 50;
constexpr double no_boost_before_finish = 1000;
constexpr double gate_reach = 400;
// About five pieces of 192: 980 on from the middle of piece n lies 20 past the middle of piece n +
// 5.
constexpr double wall_step = 980;
constexpr double gate_x = 48;
constexpr double wall_sink = 30;  ///< below the piece's middle
constexpr double verge_sink = 20; ///< below the road's higher end
constexpr double line_sink = 40;  ///< of the start and finish line, below the verge
constexpr double post_sink = 20;
constexpr double post_stretch = 1.5; ///< upwards
constexpr double banner_lift = 100;
constexpr double pole_gap = 10;
constexpr Vec2 board_from_pole{-2, -137};
constexpr Vec2 level_from_foot{66, -207};
constexpr double level_scale = 1.24;
constexpr Colour level_colour = rgb(0xffcc01);

// Paints the picture twice, the second time as flat haze over the first, so about two thirds of
// its own colour shows through. The look is a copy, so the caller's stays as it was.
void draw_hazed(Painter& painter, Sprite sprite, Vec2 at, Look look) {
    painter.sprite(sprite, at, look);
    look.tint = haze;
    look.alpha = haze_alpha;
    look.paint = Paint::flat;
    painter.sprite(sprite, at, look);
}

} // namespace

obj_climbWall::obj_climbWall(const Birth& birth) : Actor(birth) {
    set_sprite(spr_climbWall);
    // Taking the position off the box makes the shape relative to the actor.
    body.add({box().moved(-position), 0, 0, 0, solid_group});
}

obj_ground::obj_ground(const Birth& birth, int numb, const Profile& profile)
    : RoadPiece(birth, numb, profile, spr_road222), bush_dist(random().whole(-farthest_bush, farthest_bush)) {
}

void obj_ground::on_create() {
    tree = random().pick(trees);
    bush = random().pick(bushes);
    tree_shift = random().whole(farthest_tree_shift);
    variety = random().whole(game().sprites().frame_count(spr_road_find) - 1);
    if (random().chance(find_chance))
        find_depth = random().real(shallowest_find, deepest_find);
    // The limit must exceed 200, so a view up to 870 high gets no deep find: at 720 the limit is
    // 125, at 1080 it is 305. The limit is tested before the chance, so such a view also takes no
    // random draw here.
    const double deepest = view().size().y / 2 + find_room;
    if (deepest > shallowest_deep_find && random().chance(deep_find_chance))
        deep_find_depth = random().real(shallowest_deep_find, deepest);
    // Each segment records its piece's terrain_sample for developers, as temp_arr did.
    lay_segments<obj_road_c>(depth - 2);
}

void obj_ground::on_destroy() {
    RoadPiece::on_destroy();
    // A piece that holds no wall has nothing to hand on.
    if (!wallId)
        return;
    wallId.remove();
    if (obj_ground* next = ground_nearest(world(), position.x + segment_width + wall_step))
        next->wall = true;
}

void obj_ground::on_drive(obj_car& car) {
    RoadPiece::on_drive(car);
    obj_control* control = world().first<obj_control>();
    // From 1000 before the finish piece on, every call clears bonusAcc again, so a value set in
    // between does not last.
    if (finish && car.position.x > position.x - no_boost_before_finish) {
        car.bonusAcc = 0;
        if (control && car.position.x > position.x + finish_overrun)
            control->cross_finish();
    }
    // The exchange stands last, so fire is set only once the control exists and the car is within
    // reach; after that this gate is not reported again.
    if (levelUP && control && car.position.x > position.x - gate_reach && !std::exchange(fire, true))
        control->reach_gate();
    // Reading the flag also takes it down, so one flag builds one wall.
    if (std::exchange(wall, false)) {
        const Vec2 middle{position.x + segment_width, profile.middle() + wall_sink};
        wallId = create<obj_climbWall>(middle + polar(bush_dist, profile.slope()), depth - 1);
    }
}

double obj_ground::verge_y() const {
    // y grows downwards, so max picks the lower of the first half's two ends: with start 300 and
    // middle 340 the verge lies at 360.
    return std::max(profile.start(), profile.middle()) + verge_sink;
}

const double* obj_ground::Verge::draw_depth() const {
    return piece.in_sight(widest_reach) ? &depths::verge : nullptr;
}

void obj_ground::draw_verge(Painter& painter) const {
    const double slope = profile.slope();
    if (!finish && !levelUP)
        draw_hazed(painter, tree, {position.x + tree_shift, verge_y()}, {.frame = double(variety)});
    const Vec2 bush_at = Vec2{position.x + segment_width, verge_y()} + polar(bush_dist, slope);
    const Look bush_look{.frame = variety / 2.0, .angle = slope};
    // The whole-number division tells which frame shows. For a bush of two frames, variety 3 gives
    // frame 1, which stays clear, and variety 4 gives 2, which wraps to 0 and is hazed.
    if (bush != flowers && variety / 2 % game().sprites().frame_count(bush) == 0)
        draw_hazed(painter, bush, bush_at, bush_look);
    else
        painter.sprite(bush, bush_at, bush_look);
}

void obj_ground::draw_gate(Painter& painter) const {
    const Vec2 foot{position.x + gate_x, verge_y()};
    const double beside_pole = game().sprites().size(spr_race_finish).x / 2 + pole_gap;
    painter.sprite(spr_race_finish, foot + Vec2{0, post_sink}, {.frame = 0, .scale = {1, post_stretch}});
    painter.sprite(spr_race_finish, foot + Vec2{0, -banner_lift}, {.frame = 1});
    if (finish) {
        painter.sprite(spr_race_finish, foot + Vec2{beside_pole, -banner_lift}, {.frame = 2});
        return;
    }
    painter.sprite(spr_race_finish_2, foot + Vec2{beside_pole + board_from_pole.x, board_from_pole.y});
    // The text is a picture that the level bar holds, so without a bar the board stays blank.
    if (const auto* bar = world().first<obj_pr_race>())
        painter.sprite(bar->sprite_text, foot + level_from_foot,
                       {.scale = uniform(level_scale), .tint = level_colour});
}

void obj_ground::on_draw(Painter& painter) {
    if (!in_sight(widest_reach))
        return;
    // Drawn before the tile, so that the road covers the sunken foot of the post.
    if (finish || levelUP)
        draw_gate(painter);
    draw_tile(painter);
    if (find_depth > 0 && !hollow)
        painter.sprite(spr_road_find, {position.x + segment_width, profile.middle() + find_depth},
                       {.frame = double(variety), .angle = profile.slope() / 2});
    if (deep_find_depth > 0 && !hollow) {
        // The frame lies half the set away from the upper find's, so that the two differ: of 10
        // frames, variety 7 shows 7 above and 2 here.
        const int frames = game().sprites().frame_count(spr_road_find);
        painter.sprite(spr_road_find,
                       {position.x + segment_width + deep_find_shift, profile.middle() + deep_find_depth},
                       {.frame = double((variety + frames / 2) % frames), .angle = profile.slope() / 2});
    }
    if (finish || start_line)
        painter.sprite(spr_start_n_finish, {position.x + gate_x, verge_y() + line_sink});
    if (state().debug && terrain_sample)
        painter.text(joined("[", numb, ", ", *terrain_sample, "]"), {position.x, profile.start() - 150}, {},
                     {.scale = uniform(1.3), .angle = -45, .tint = colours::black});
}

// A piece owns its start but not its end, so an x on a joint belongs to the right-hand piece
// alone.
obj_ground* ground_at(const World& world, double x) {
    return world.first<obj_ground>(
        [x](const obj_ground& piece) { return x >= piece.position.x && x < piece.position.x + piece_width; });
}

// Looks at every piece and keeps the first of two equally near. Unlike ground_at it answers across
// a gap too, and gives null only if there are no pieces.
obj_ground* ground_nearest(const World& world, double x) {
    const auto away = [x](const obj_ground& piece) { return std::abs(piece.position.x + segment_width - x); };
    obj_ground* nearest = nullptr;
    for (obj_ground& piece : world.all<obj_ground>())
        if (!nearest || away(piece) < away(*nearest))
            nearest = &piece;
    return nearest;
}

// Only the box's middle is tested against the road line, 36 below the piece's heights, so a corner
// that dips into a slope does not count. Over a gap the answer is false.
bool is_in_the_road(const World& world, const Rect& box) {
    const obj_ground* piece = ground_at(world, box.centre().x);
    return piece && box.bottom > piece->road_line(box.centre().x);
}
