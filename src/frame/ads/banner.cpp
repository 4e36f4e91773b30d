/*
 * Works out where the banner lies in a scene and how large it is. The table gives the place,
 * RunState holds the size in display pixels as mediation last measured it, and banner_rect joins
 * the two and converts the result to scene units.
 */
#include "frame/ads/banner.h"

#include "frame/actor.h"

namespace {

struct SceneBanner {
    Scene scene;
    BannerPlace place;
};

constexpr BannerPlace top_left{BannerPlace::left, BannerPlace::top};
constexpr BannerPlace top_centre{BannerPlace::centre, BannerPlace::top};
constexpr BannerPlace bottom_left{BannerPlace::left, BannerPlace::bottom};
constexpr BannerPlace bottom_centre{BannerPlace::centre, BannerPlace::bottom};
constexpr BannerPlace bottom_right{BannerPlace::right, BannerPlace::bottom};

// A scene missing from this table has no banner: banner_place answers nothing, and mediation hides
// the banner on the way there.
constexpr SceneBanner ads_list[]{
    {rm_assamble, bottom_right},
    {rm_gasStation, bottom_right},
    {rm_game, bottom_centre},
    {rm_action, bottom_centre},
    {rm_Service, bottom_right},
    {rm_mulcher_minigame, bottom_centre},
    {rm_mulcher_service, top_centre},
    {rm_destroy, bottom_right},
    {rm_truck_minigame, bottom_left},
    {rm_airPlatform, bottom_centre},
    {rm_loader, bottom_left},
    {rm_minigame_road_roller, bottom_centre},
    {rm_windows, bottom_centre},
    {rm_wallpapers, bottom_centre},
    {rm_electric, bottom_left},
    {rm_mulcher, bottom_centre},
    {rm_truck, top_left},
    {rm_warehouse, top_left},
};

} // namespace

std::optional<BannerPlace> banner_place(Scene scene) {
    const SceneBanner* row = std::ranges::find(ads_list, scene, &SceneBanner::scene);
    return row == std::end(ads_list) ? std::nullopt : std::optional(row->place);
}

bool scr_check_ad_enable(const Game& game) {
    return game.state().ad_enable;
}

Vec2 banner_size(const Game& game, Vec2 extent) {
    const Vec2 display = game.device().display;
    // Takes the banner's share of the display on each axis. A 320 by 50 banner on a 1280 by 720
    // display, measured by a 1024 by 575 scene, comes to 256 by about 40.
    return scaled(extent, {game.state().banner_width / display.x, game.state().banner_height / display.y});
}

std::optional<Rect> banner_rect(const Game& game) {
    const std::optional<BannerPlace> place = banner_place(game.world().scene());
    // A width of 0 means that no size is known yet, and layouts need not keep clear of anything.
    if (!place || !scr_check_ad_enable(game) || game.state().banner_width <= 0)
        return std::nullopt;
    const Vec2 display = game.device().display;
    const Camera& camera = game.world().camera;
    // Laid out in display pixels first, then both corners go through the camera, so the result
    // follows the camera's view as it moves or zooms.
    const Rect pixels = place->within(Rect::at({}, display), banner_size(game, display));
    return Rect::between(camera.to_scene(pixels.corner(), display),
                         camera.to_scene({pixels.right, pixels.bottom}, display));
}
