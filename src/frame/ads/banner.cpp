#include "frame/ads/banner.h"

#include "frame/actor.h"
#include "frame/helpers.h"

Rect BannerPlace::within(const Rect& area, Vec2 size) const {
    const Vec2 share{horizontal == left ? 0 : horizontal == centre ? 0.5 : 1, vertical == top ? 0.0 : 1.0};
    return Rect::at(area.corner() + scaled(area.size() - size, share), size);
}

std::optional<BannerPlace> banner_place(Scene scene) {
    const auto is_one_of = [scene](std::initializer_list<Scene> scenes) { return is_among(scene, scenes); };
    if (scene == rm_mulcher_service)
        return BannerPlace{BannerPlace::centre, BannerPlace::top};
    if (is_one_of({rm_action, rm_game, rm_airPlatform, rm_mulcher, rm_mulcher_minigame, rm_windows,
                   rm_wallpapers, rm_minigame_road_roller}))
        return BannerPlace{BannerPlace::centre, BannerPlace::bottom};
    if (is_one_of({rm_warehouse, rm_truck}))
        return BannerPlace{BannerPlace::left, BannerPlace::top};
    if (is_one_of({rm_electric, rm_loader, rm_truck_minigame}))
        return BannerPlace{BannerPlace::left, BannerPlace::bottom};
    if (is_one_of({rm_destroy, rm_assamble, rm_gasStation, rm_Service}))
        return BannerPlace{BannerPlace::right, BannerPlace::bottom};
    return {};
}

bool scr_check_ad_enable(const Game& game) {
    return game.state().ad_enable;
}

Vec2 banner_size(const Game& game, Vec2 extent) {
    const Vec2 display = game.device().display;
    return {game.state().banner_width * extent.x / display.x,
            game.state().banner_height * extent.y / display.y};
}

std::optional<Rect> banner_rect(const Game& game) {
    const Rect view = game.world().camera.view();
    const std::optional<BannerPlace> place = banner_place(game.world().scene());
    if (!place || !scr_check_ad_enable(game) || game.state().banner_height <= 0)
        return {};
    return place->within(view, banner_size(game, view.size()));
}
