/*
 * Supplies the backdrop and the button captions that the parents' pages share. The scene passed to
 * obj_parental_back picks both the still picture and the moving life laid over it, with the street
 * as the usual choice. draw_button_caption takes a caption either as a rendered sprite or as a
 * string, and fits each in its own way.
 */
#include "menus/parents/page.h"

#include "frame/drawing/street.h"
#include "text/languages.h"

#include "assets/frame/parents.h"
#include "assets/menus/parents.h"

namespace {

std::string_view backdrop_of(Scene scene) {
    return scene == rm_parental_roadmap ? spr_parent_roadmap_bg_png : spr_parental_back_png;
}

std::string_view life_of(Scene scene) {
    return scene == rm_parental_roadmap ? parent_roadmap_life_json : parental_street_json;
}

/// The older room keeps its road clear and its corner free for the sound button, where the sun would be.
bool is_older_room(Scene scene) {
    return scene == rm_parental;
}

} // namespace

// The base is built before the member page, so backdrop_of works on the parameter of that name.
obj_parental_back::obj_parental_back(const Birth& birth, Scene page)
    : Backdrop(birth, backdrop_of(page), full_scene_origin), page(page) {}

void obj_parental_back::on_create() {
    if (is_older_room(page))
        create<Backdrop>(position, depth, parental_room_life_json);
    else
        create_street_life(world(), position, depth, life_of(page));
}

void draw_button_caption(Game& game, Painter& painter, const Caption& caption, Vec2 at,
                         const CaptionLook& look) {
    if (!painter.fills_pixels())
        return;
    if (caption.sprite) {
        // A rendered caption is only ever made smaller: 250 wide in a room of 200 gives 0.8, while
        // 150 wide stays at 1.
        const double fitted = std::min(1.0, look.max_width / text_render_get_width(game, caption.sprite));
        return painter.sprite(caption.sprite, at,
                              {.scale = uniform(fitted * look.scale), .tint = look.colour});
    }
    const Vec2 natural = text_size(game, caption.text);
    // A string may also grow, up to the tighter of the two limits. A natural size of 100 by 20,
    // with a height of 29 and a room of 200, gives the smaller of 1.45 and 2.
    const double fitted = std::min(look.height / natural.y, look.max_width / natural.x);
    TextStyle style = main_font(game);
    style.horizontal = style.vertical = Align::centre;
    painter.text(caption.text, at, style, {.scale = uniform(fitted * look.scale), .tint = look.colour});
}
