// The transition curtain, which covers the screen, changes the scene and uncovers the new one.
#pragma once

#include "frame/actor.h"

/// The gates as a curtain that waits in the pause scene shows them.
void draw_shut_curtain(const Game& game, Painter& painter);

/// The skeleton curtain on the overlay, for the scene change and for the break within a scene.
class Curtain : public Actor {
public:
    explicit Curtain(const Birth& birth);

    static constexpr double curtain_depth = -12;

protected:
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;
    /// The same gates over the bands that the older fit leaves beside the view.
    void on_draw_beside_view(Painter& painter, const Rect& beside) override;

    bool is_closing() const;
    /// The opening's first frame shows it closed, and it waits there while `frame_speed` is 0.
    void begin_opening();
    bool has_opened() const;
};

/// Made by `room_goto_f`. Leaving a game it is the skeleton curtain, whose closing decides about an
/// interstitial; leaving a menu it is a white fade.
class obj_scr_trans final : public Curtain {
public:
    obj_scr_trans(const Birth& birth, Scene target, bool need_zastavka);

    /// Lets a curtain that waits in the pause scene go on to its target.
    void release();
    Scene target() const { return tar_room; }
    /// A white fade that has reached full white and is falling again over the scene it leads to.
    bool has_faded_in() const { return !need_zastavka && !covering; }

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw_overlay(Painter& painter) override;
    void on_draw_beside_view(Painter& painter, const Rect& beside) override;

    void step_fade();

    Scene tar_room;
    bool need_zastavka;
    bool covering = true;
    bool change_due = false; ///< the scene changes at the start of the next step (`goto`)
    double fade = 0;
};
