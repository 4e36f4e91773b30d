// What the parents' pages share: their backdrop, and the captions of their buttons.
#pragma once

#include "frame/drawing/backdrop.h"
#include "text/drawing.h"
#include "text/rendering.h"

class obj_parental_back final : public Backdrop {
public:
    obj_parental_back(const Birth& birth, Scene page);

private:
    void on_create() override;

    Scene page;
};

/// It only shows its sprite.
class obj_parental_decor final : public Actor {
public:
    obj_parental_decor(const Birth& birth, Sprite picture) : Actor(birth) { set_sprite(picture); }
};

struct CaptionLook {
    double height = 0; ///< of a string; a rendered caption has its own
    double max_width = 0;
    double scale = 1;
    Colour colour = caption_colour;
};

/// Centred on `at`.
void draw_button_caption(Game& game, Painter& painter, const Caption& caption, Vec2 at,
                         const CaptionLook& look);
