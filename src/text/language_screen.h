// The screen on which a parent picks the language, and the older parents' room's way to it.
#pragma once

#include "frame/touch/pulse_button.h"
#include "text/rendering.h"

/// The set-up of `rm_lang`.
void set_up_language_screen(Game& game);

/// Lays out a button for each language.
class obj_langMain final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_scene_end() override { progress().save_setting(); }
};

/// The toy shelf that the buttons stand on, from the first row's plank down to the pavement.
class obj_langShelf final : public Actor {
public:
    using Actor::Actor;

private:
    void on_draw(Painter& painter) override;
};

/// Bears its language's name in that language, and a tick while it is the chosen one.
class obj_langBtn final : public obj_btn {
public:
    obj_langBtn(const Birth& birth, std::string_view lang);

    const std::string_view lang;

    bool ticked() const { return state().local == lang; }

private:
    void on_tap() override;
    void on_touch_down() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void draw_sparkles(Painter& painter) const;

    Caption text;
    int cheer_age = -1; ///< frames since the child chose this language, -1 when it does not cheer
};

/// Shows the current language's name, and leads to the language screen.
class obj_langMenu final : public obj_btn {
public:
    explicit obj_langMenu(const Birth& birth);

private:
    void on_touch_down() override;
    void on_tap() override;
    void on_draw(Painter& painter) override;

    OwnedSprite spr_tname;
};
