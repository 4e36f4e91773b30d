#include "frame/developer/test_menu.h"

#include "frame/developer/measuring.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/fireworks.h"
#include "frame/effects/sky.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/word.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/developer.h"

#include <algorithm>

namespace {

constexpr Jump jumps[] = {
    {"obj_btn_go_ass", "assamble", rm_assamble},
    {"obj_btn_go_fuel", "fuel", rm_gasStation},
    {"obj_play", "", rm_game, Jump::Way::debug_story},
    {"obj_btn_go_action", "action", rm_action},
    {"obj_btn_serv", "serv", rm_Service},
    {"obj_btn_mulcher", "NEW mulcher", rm_mulcher_minigame},
    {"obj_btn_go_demol", "demolition", rm_destroy},
    {"obj_btn_airH", "Tr. Platforms", rm_truck_minigame},
    {"obj_btn_go_airP", "air_platform", rm_airPlatform, Jump::Way::story},
    {"obj_btn_newWH", "loader", rm_loader},
    {"obj_btn_road_roller", "Road Roller", rm_minigame_road_roller},
    {"obj_btn_window", "windows", rm_windows},
    {"obj_btn_wallpapers", "wallpaper", rm_wallpapers},
    {"obj_btn_electric", "electric", rm_electric},
    {"obj_btn_mulcherMG", "mulcherMG", rm_mulcher},
    {"obj_btn_go_truckMG", "TruckMG", rm_truck},
    {"obj_btn_go_wareh", "warehouse", rm_warehouse},
    {"obj_btn_roller", "roller", rm_RollerGame},
    {"obj_btn_garage", "garage", {}}, // a plate that leads nowhere
    {"obj_btn_debug", "debug", rm_menu},
    {"obj_btn_go60", "assambleEdit", rm_edit, Jump::Way::desktop_only},
};

using enum JumpButton::Face;
/// Row for row with the jumps.
constexpr JumpButton::Face faces[] = {
    stage, stage, play,  stage, stage, game, game, game, game, game, game,
    quest, quest, quest, game,  game,  game, game, tool, tool, tool,
};
static_assert(std::size(faces) == std::size(jumps));

/// The jump buttons' font: the buttons' own.
constexpr TextStyle fnt_default2 = obj_btn::fnt_default;
constexpr double caption_room = 120; ///< across a plate's enamel, inside its rims

// The plates, each as tall as a finger's target, hang in four rows on a notice board that stands in the
// meadow, under its name plate; the difficulty plates close its last row. Where the view is too short for
// the board to stand on its posts, it comes down in front of the meadow, clear of the home button, and
// as much smaller as lets its posts stand on the view's bottom edge.
constexpr int columns = 6;
constexpr Vec2 cell{152, 100};
constexpr double first_row_from_middle = -150; ///< of the board's face
constexpr double board_above_meadow = 232;     ///< from the meadow's top edge up to the board's middle
constexpr double board_half_height = 222;      ///< its frame, from its middle
constexpr double feet_below_middle = 276;      ///< its picture's bottom: the posts' feet, their shadows
constexpr double clear_of_home_button = 118;   ///< from the view's top down to the board's frame
constexpr double board_half_width = 490;
constexpr double title_top_above_middle = 266; ///< the name plate's top edge, from the board's middle
constexpr double title_below_view_top = 20;    ///< where the board stands beside the home button
constexpr double beside_home_button = 122;     ///< from the view's right edge to the board's frame
constexpr double side_margin = 12;             ///< from each side of the view to the board
constexpr double title_above_middle = 234;     ///< on the frame's top edge, clear of the first row
constexpr double yard_below_meadow = 120;      ///< from the meadow's top edge to the view's bottom
constexpr double yard_depth = 5;
constexpr double board_depth = 4.5;
/// Behind the board, which on a short view comes down in front of the meadow and its animals.
constexpr double yard_life_depth = 4.75;
constexpr double yard_life_in_front = 4.25;
constexpr double in_front_lower = 8; ///< nearer, so that the worker's helmet stays under the plates
constexpr double cloud_depth = 8;
/// The sky over the board on a 4:3 view; a view with less shows the sun and the balloons smaller, down to
/// half their size.
constexpr double full_sky = 316;
constexpr double least_sky_scale = 0.5;
constexpr TextStyle title_font{.size = 26, .horizontal = Align::centre, .vertical = Align::centre};
constexpr Colour title_colour = rgb(0x6b4023);

/// The notice board and its name plate.
class TestBoard final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override { set_sprite(spr_test_board); }
    void on_draw(Painter& painter) override {
        draw_self(painter);
        const Vec2 title = position - Vec2{0, title_above_middle * scale.y};
        painter.sprite(spr_test_title, title, {.scale = scale});
        painter.text("Test menu", title, title_font, {.scale = scale, .tint = title_colour});
    }
};

/// The meadow, hills and town under the buttons.
class TestYard final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override { set_sprite(spr_test_yard); }
};

/// The worker, the animals and the birds of the yard.
class YardLife final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override {
        set_sprite(spr_test_yard_life);
        skeleton().play("idle");
    }
};

/// The sun and the balloons, hung from the top of the view.
class YardSky final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override {
        set_sprite(spr_test_yard_sky);
        skeleton().play("idle");
    }
};

} // namespace

void set_up_test_menu(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    world.create<obj_BGairplatform>(world.scene_centre(), 10);
    world.create<obj_cloud_controller>(world.scene_centre(), cloud_depth);
    const Rect view = game.state().fitted_view();
    const double meadow = view.bottom - yard_below_meadow;
    world.create<TestYard>({view.centre().x, meadow}, yard_depth);
    // Under the home button the board starts below it; a view wide enough for the board to stand beside the
    // button lets it rise to the view's top and grow with the height that this frees. Either way it keeps
    // within the view's width.
    const double widest = (view.width() / 2 - side_margin) / board_half_width;
    const double tall = board_half_height + feet_below_middle;
    const double under = std::min(widest, (view.height() - clear_of_home_button) / tall);
    const double beside =
        std::min({widest, (view.width() / 2 - beside_home_button) / board_half_width,
                  (view.height() - title_below_view_top) / (title_top_above_middle + feet_below_middle)});
    const double size = std::max(under, beside);
    const double highest = size == under ? view.top + clear_of_home_button + board_half_height * size
                                         : view.top + title_below_view_top + title_top_above_middle * size;
    const Vec2 board{world.scene_centre().x, std::max(meadow - board_above_meadow, highest)};
    world.create<TestBoard>(board, board_depth).scale = uniform(size);
    // Beside the home button the board reaches the worker and the rabbit, who then stand in front of it.
    if (size == under)
        world.create<YardLife>({view.centre().x, meadow}, yard_life_depth);
    else
        world.create<YardLife>({view.centre().x, meadow + in_front_lower}, yard_life_in_front);
    const double sky = board.y - game.sprites().size(spr_test_board).y * size / 2 - view.top;
    world.create<YardSky>({view.centre().x, view.top}, yard_life_depth).scale =
        uniform(std::clamp(sky / full_sky, least_sky_scale, 1.0));
    create_home_button(game);

    const auto cell_at = [&](int index) {
        const int row = index / columns;
        const Vec2 place{index % columns - (columns - 1) / 2.0, double(row)};
        return board + (Vec2{0, first_row_from_middle} + scaled(cell, place)) * size;
    };
    // A plate that this build leaves out leaves no hole: the next one takes its cell.
    int index = 0;
    for (int row = 0; row < std::ssize(jumps); ++row) {
        JumpButton& button = world.create<JumpButton>(cell_at(index), 0, jumps[row]);
        if (button.removed())
            continue;
        button.scale = uniform(size);
        button.face = faces[row];
        ++index;
    }
    // The difficulty plates share out the cells left in the last row, evenly.
    const int cells_left = columns - index % columns;
    const double left_from = cell_at(index).x - cell.x * size / 2;
    const int toggles = obj_button_dif_change::way_back + 1;
    const double spacing = cells_left * cell.x * size / toggles;
    for (int level = 0; level < toggles; ++level) {
        const double x = left_from + (level + 0.5) * spacing;
        auto& toggle = world.create<obj_button_dif_change>({x, cell_at(index).y});
        toggle.to_dif_lvl = level;
        toggle.scale = uniform(size);
    }

    world.create<obj_radius_tester>();
    world.create<obj_controller>({}, -20);
}

void JumpButton::on_create() {
    set_sprite(jump.caption.empty() ? spr_play : spr_btn);
    if (jump.way == Jump::Way::desktop_only && !game().device().is_desktop())
        remove();
}

void JumpButton::on_tap() {
    if (jump.way == Jump::Way::story || jump.way == Jump::Way::debug_story) {
        state().endless = false;
        state().debug |= jump.way == Jump::Way::debug_story;
        room_goto_f(game(), jump.target);
    } else if (jump.target) {
        go_straight_to(game(), jump.target);
    }
}

void JumpButton::on_draw(Painter& painter) {
    if (sprite() == spr_btn)
        painter.sprite(spr_btn, position, {.frame = double(face), .scale = scale, .angle = angle});
    else
        draw_self(painter);
    // A long caption is written a little smaller, so that it keeps clear of the plate's rims.
    const double width = game().graphics().measure_text(jump.caption, fnt_default2).x;
    const double shrink = width > caption_room ? caption_room / width : 1;
    if (!jump.caption.empty())
        painter.text(jump.caption, position, fnt_default2, {.scale = scale * shrink, .tint = colours::red});
}

void obj_button_dif_change::on_create() {
    set_sprite(spr_button_dif_change);
}

void obj_button_dif_change::on_touch_down() {
    if (to_dif_lvl == way_back)
        room_goto_f(game(), rm_menu);
    else
        progress().set(saved::dif_lvl, to_dif_lvl);
}

void obj_button_dif_change::on_draw(Painter& painter) {
    const bool chosen = progress()[saved::dif_lvl] == to_dif_lvl;
    painter.sprite(sprite(), position, {.scale = scale, .tint = chosen ? colours::red : colours::white});
    // On the chosen plate's red the number is written white, so that the level in force reads at a glance.
    draw_caption(painter, to_dif_lvl == way_back ? "menu" : joined(to_dif_lvl),
                 chosen ? colours::white : colours::black);
}
