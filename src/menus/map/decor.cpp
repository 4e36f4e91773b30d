/*
 * Builds the town behind the map from a layout, and moves its pieces as the map scrolls. The
 * layers are laid from back to front in the layout's order, with the playground slipped in just
 * behind one known layer and the supermarket put in front of them all. The stage of the story
 * chooses how both of these look.
 */
#include "menus/map/decor.h"

#include "frame/drawing/loaded_sprites.h"
#include "frame/effects/sky.h"
#include "frame/word.h"
#include "menus/map/screens.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/value.h"

#include "assets/menus/map.h"

namespace {

constexpr double farthest_depth = 100;
// The first two pieces, at 100 and 99, stand behind the clouds, and those from the fourth on stand
// in front.
constexpr double cloud_depth = 98;

/// The last stage at which the playground is still rough ground.
constexpr int rough_ground_stage = 6;
constexpr int playground_states = 7;
/// From the stage after the rough ground on.
constexpr Vec2 playground_offsets[] = {{0, 0}, {0, 0}, {-1, -1}, {-1, -2}, {-3, -1.5}, {1, -1.5}, {1, -1}};

constexpr Rect first_screen{-208, -112.5, 1232, 687.5};
constexpr double cut_out_border = 80;

// Fades a picture towards the edges of a rectangle: nothing at the edge or outside it, half at 40
// inside with a border of 80, and all of it from 80 on.
constexpr Shader shd_rectCutOutSmooth{"shd_rectCutOutSmooth", R"(
uniform vec4 v_rect;
uniform float f_border;
vec4 shade() {
    vec2 inside = min(scene_position - v_rect.xy, v_rect.zw - scene_position);
    return sprite_colour() * smoothstep(0.0, f_border, min(inside.x, inside.y));
}
)"};

constexpr int most_copies = 3;

Vec2 place_of(const Value& row) {
    return {row["x"].number(), row["y"].number()};
}

/// A row that names no file or no place shows nothing.
bool is_whole(const Value& row) {
    return !row["file"].text().empty() && row["x"].is_number() && row["y"].is_number();
}

/// Puts each piece in front of those before it.
class TownBuilder {
public:
    explicit TownBuilder(World& world) : world(world) {}

    void add_layer(const Value& row) {
        if (!is_whole(row))
            return;
        // The first copy loads the file and the others show its sprite, so one file is not loaded
        // up to three times.
        Sprite shared;
        for (int copy = 0; copy < std::clamp(row["copies"].whole(), 0, most_copies); ++copy) {
            obj_new_menu_decor& piece = add(place_of(row) + Vec2{copy * MapScreens::spacing, 0});
            piece.paralax_moving_scale = row["parallax"].number(1);
            if (shared)
                piece.set_sprite(shared);
            else
                piece.load(row["file"].text());
            shared = piece.sprite();
        }
    }

    Handle<obj_new_menu_decor> add_playground(const Value& row, int stage) {
        if (!is_whole(row))
            return {};
        // Stage 6 and those before it give `state_1`; stage 8 is 2 steps on and gives `state_3`
        // with the second offset.
        const int steps = stage - rough_ground_stage;
        obj_new_menu_decor& piece = add(place_of(row) + playground_offsets[std::max(steps - 1, 0)]);
        piece.load(row["file"].text());
        piece.skeleton().play(joined("state_", std::clamp(steps + 1, 1, playground_states)));
        return Handle<obj_new_menu_decor>(piece);
    }

    void add_supermarket(const Value& rows, int stage) {
        if (rows.list().empty())
            return;
        // Stages count from 1 and the last row serves all later ones: of three rows, stage 2 takes
        // the second and stage 5 the third.
        const Value& row = rows[std::min(std::size_t(stage), rows.list().size()) - 1];
        if (!is_whole(row))
            return;
        obj_new_menu_decor& piece = add(place_of(row));
        piece.load(row["file"].text());
        piece.scale = uniform(row["scale"].number(1));
        piece.is_main_menu_anim = piece.has_skeleton();
    }

private:
    obj_new_menu_decor& add(Vec2 at) { return world.create<obj_new_menu_decor>(at, depth--); }

    World& world;
    double depth = farthest_depth;
};

} // namespace

Handle<obj_new_menu_decor> create_town(Game& game, const Value& layout, int stage) {
    TownBuilder town(game.world());
    Handle<obj_new_menu_decor> playground;
    for (const Value& layer : layout["layers"].list()) {
        // The playground is added before this layer and so lies behind it. If no layer names this
        // file, the handle returned is empty.
        if (layer["file"].text() == new_menu_kids_playground_background_parts_spr_static_3_png)
            playground = town.add_playground(layout["playground"], stage);
        town.add_layer(layer);
    }
    game.world().create<obj_cloud_controller>(controller_place, cloud_depth);
    town.add_supermarket(layout["supermarket"], stage);
    return playground;
}

void read_town(Game& game, const Value& layout) {
    Sprites& sprites = game.sprites();
    std::vector<Sprite> skeletons{sprites.named(layout["playground"]["file"].text())};
    for (const Value& row : layout["supermarket"].list())
        skeletons.push_back(sprites.named(row["file"].text()));
    // Covers the supermarkets of all stages, not just the present one.
    sprites.read_ahead(skeletons);
}

void obj_new_menu_decor::load(std::string_view file) {
    destr_sprite = loadSprite(game(), file);
    set_sprite(destr_sprite);
}

void obj_new_menu_decor::scroll_to(double new_shift_x) {
    shift_x = new_shift_x;
    // Worked out from the starting place each time, so nothing adds up over many scrolls: a shift
    // of 100 at a scale of 0.5 puts the piece 50 from its start.
    position.x = start_position.x + shift_x * paralax_moving_scale;
}

void obj_new_menu_decor::on_draw(Painter& painter) {
    if (!is_main_menu_anim)
        return draw_self(painter);
    // The window moves with the map's full shift, so the piece fades at the first screen's edges,
    // not at the display's.
    const Rect shown = first_screen.moved({shift_x, 0});
    const Painter::Scope cut_out = painter.shader(shd_rectCutOutSmooth);
    // Uniforms are set by name: `v_rect_uniform` and `f_border_uniform` need no handles.
    painter.set_uniform("v_rect", {shown.left, shown.top, shown.right, shown.bottom});
    painter.set_uniform("f_border", {cut_out_border});
    draw_self(painter);
}
