#include "frame/developer/test_menu.h"

#include "frame/developer/measuring.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/fireworks.h"
#include "frame/effects/sky.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/word.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/developer.h"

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
    {"obj_btn_garage", "garage", rm_garage},
    {"obj_btn_debug", "debug", rm_menu},
    {"obj_btn_go60", "assambleEdit", rm_edit, Jump::Way::desktop_only},
};

/// The jump buttons' font: the buttons' own.
constexpr TextStyle fnt_default2 = obj_btn::fnt_default;

constexpr int columns = 5;
constexpr Vec2 first_cell{130, 150};
constexpr Vec2 cell{190, 92};
constexpr Vec2 first_toggle{90, 60};
constexpr double toggle_spacing = 95;
constexpr double yard_below_meadow = 120; ///< from the meadow's top edge to the view's bottom
constexpr double yard_depth = 5;
constexpr double yard_life_depth = 4;
constexpr double cloud_depth = 8;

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

} // namespace

void set_up_test_menu(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    world.create<obj_BGairplatform>(world.scene_centre(), 10);
    world.create<obj_cloud_controller>(world.scene_centre(), cloud_depth);
    const Rect view = game.state().fitted_view();
    world.create<TestYard>({view.centre().x, view.bottom - yard_below_meadow}, yard_depth);
    world.create<YardLife>({view.centre().x, view.bottom - yard_below_meadow}, yard_life_depth);
    create_home_button(game);

    for (int index = 0; const Jump& jump : jumps) {
        const auto row = index / columns;
        const Vec2 place{double(index % columns), double(row)};
        world.create<JumpButton>(first_cell + scaled(cell, place), 0, jump);
        ++index;
    }
    for (int level = 0; level <= obj_button_dif_change::way_back; ++level)
        world.create<obj_button_dif_change>(first_toggle + Vec2{level * toggle_spacing, 0}).to_dif_lvl =
            level;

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
    obj_btn::on_draw(painter);
    draw_caption(painter, jump.caption, colours::red, fnt_default2);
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
    painter.sprite(sprite(), position, {.tint = chosen ? colours::red : colours::white});
    draw_caption(painter, to_dif_lvl == way_back ? "menu" : joined(to_dif_lvl), colours::black);
}
