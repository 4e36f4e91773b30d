#include "frame/scenes/curtain.h"

#include "frame/ads/mediation.h"
#include "frame/debug_output.h"
#include "frame/helpers.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"

#include "assets/frame/scenes.h"

namespace {

constexpr std::string_view closing = "action_2";
constexpr std::string_view opening = "action_1";
constexpr double last_opening_frame = 35;
constexpr double scale_in_drive = 1.26;
constexpr double fade_speed = 0.15; ///< `sp`
constexpr int chances_between_pauses = 3;

/// Closes and opens as the drawn curtain does, but shows nothing: the game goes on without its gates.
std::shared_ptr<const SkeletonData> unseen_curtain() {
    constexpr int closing_length = 20;
    auto data = std::make_shared<SkeletonData>();
    data->animations.push_back({.name = std::string(closing), .length = closing_length});
    data->animations.push_back({.name = std::string(opening), .length = int(last_opening_frame) + 5});
    return data;
}

bool is_interstitial_chance(const Game& game, Scene target) {
    const mediation* ads = game.world().first<mediation>();
    return ads && ads->interTimer == 0 && ads->int_load && game.state().ad_enable &&
           game.progress()[saved::loyal_inter] && !is_among(game.world().scene(), rooms_nointer_on_leave) &&
           !is_among(target, rooms_nointer);
}

/// A scene may have given the overlay another size than the camera's, and no display may see past an edge:
/// where the older fit leaves bands beside the view, the gates reach across them too.
Vec2 curtain_scale(const Game& game) {
    const Camera& camera = game.world().camera;
    const Vec2 display = game.device().display;
    const Rect viewport = camera.viewport(display);
    const double beyond = std::max(display.x / viewport.width(), display.y / viewport.height());
    const Vec2 overlay = camera.overlay_size;
    const Vec2 fitted = game.state().fitted_view().size();
    const Vec2 cloth = game.sprites().size(spr_zastavka);
    const double zoom = std::max({game.world().scene() == rm_game ? scale_in_drive : 1,
                                  beyond * fitted.x / cloth.x, beyond * fitted.y / cloth.y});
    return Vec2{overlay.x / fitted.x, overlay.y / fitted.y} * zoom;
}

/// The overlay's units in the scene's, for drawing beside the view what the overlay shows.
Vec2 overlay_to_scene(const Camera& camera) {
    return {camera.size.x / camera.overlay_size.x, camera.size.y / camera.overlay_size.y};
}

} // namespace

void draw_shut_curtain(const Game& game, Painter& painter) {
    painter.skeleton(spr_zastavka, opening, {}, game.world().camera.overlay_size / 2,
                     {.scale = curtain_scale(game)});
}

Curtain::Curtain(const Birth& birth) : Actor(birth) {
    set_sprite(spr_zastavka);
    // A damaged curtain would never close, nor open, and every scene change would wait for it for ever.
    if (!skeleton().has_animation(closing) || !skeleton().has_animation(opening)) {
        dlog(game(), "the curtain cannot play, and an unseen one stands in");
        set_skeleton(unseen_curtain());
    }
    skeleton().play(closing);
}

bool Curtain::is_closing() const {
    return skeleton().animation() == closing;
}

void Curtain::begin_opening() {
    skeleton().play(opening);
}

bool Curtain::has_opened() const {
    return !is_closing() && frame() > last_opening_frame;
}

void Curtain::on_draw_overlay(Painter& painter) {
    painter.skeleton(skeleton(), world().camera.overlay_size / 2, {.scale = curtain_scale(game())});
}

void Curtain::on_draw_beside_view(Painter& painter, const Rect&) {
    const Camera& camera = world().camera;
    const Vec2 to_scene = overlay_to_scene(camera);
    painter.skeleton(skeleton(), camera.corner + scaled(camera.overlay_size / 2, to_scene),
                     {.scale = scaled(curtain_scale(game()), to_scene)});
}

obj_scr_trans::obj_scr_trans(const Birth& birth, Scene target, bool need_zastavka)
    : Curtain(birth), tar_room(target), need_zastavka(need_zastavka) {
    persistent = true;
}

void obj_scr_trans::release() {
    change_due = true;
    frame_speed = 1;
    begin_opening();
}

void obj_scr_trans::on_create() {
    // The map menu may move on while the curtain that led to it is still opening.
    // A refused curtain (`is_destroying`) removes itself at once.
    if (world().count<obj_scr_trans>() > 1 && !in_scene(rm_new_menu))
        remove();
    else if (mediation* ads = world().first<mediation>())
        ads->hide_banner();
}

void obj_scr_trans::on_destroy() {
    mediation* ads = world().first<mediation>();
    if (ads && std::exchange(ads->need_show_banner_after_transition, false) && state().ad_enable)
        ads->show_banner();
}

void obj_scr_trans::on_step() {
    if (std::exchange(change_due, false))
        world().go_to(tar_room);
    if (!need_zastavka)
        step_fade();
    else if (has_opened())
        remove();
}

void obj_scr_trans::step_fade() {
    fade = approach(fade, covering ? 1 : 0, fade_speed * frame_step());
    if (covering && fade == 1) {
        covering = false;
        change_due = true;
    } else if (!covering && fade == 0) {
        remove();
    }
}

void obj_scr_trans::on_animation_end() {
    if (!need_zastavka || !is_closing())
        return;

    int& chances = state().game_show_trans_inter_counter;
    const bool chance = is_interstitial_chance(game(), tar_room);
    const bool forced = game().device().is_desktop() && game().input().key(Key::right_shift).held;
    if (forced || (chance && chances == chances_between_pauses)) {
        frame_speed = 0;
        chances = 0;
        world().go_to(rm_transition);
    } else {
        if (mediation* ads = world().first<mediation>())
            ads->now_check_inter = true;
        change_due = true;
    }
    if (chance)
        ++chances;
    begin_opening();
}

void obj_scr_trans::on_draw_overlay(Painter& painter) {
    if (need_zastavka)
        Curtain::on_draw_overlay(painter);
    else
        painter.rectangle(Rect::at({}, world().camera.overlay_size), {colours::white, fade});
}

void obj_scr_trans::on_draw_beside_view(Painter& painter, const Rect& beside) {
    if (need_zastavka)
        Curtain::on_draw_beside_view(painter, beside);
    else
        painter.rectangle(beside, {colours::white, fade});
}
