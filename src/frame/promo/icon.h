// The animated icon that now and then promotes another application on the map menu.
#pragma once

#include "frame/touch/receiver.h"

/// The persistent controller, which decides when the next icon comes.
class obj_ipromo_control final : public Actor {
public:
    using Actor::Actor;

    Handle<Entity> menu; ///< the map menu, while its road icons stand

    void try_in(double frames) { polling.start(frames); }

private:
    void on_create() override;
    void on_answer(const Value& answer) override;

    void poll();

    bool ready = false;
    Timer polling{*this, &obj_ipromo_control::poll};
};

/// Arrives, idles for its life, and leaves.
class obj_ipromo final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_animation_end() override;
    void on_touch_down() override;

    void leave();

    OwnedSprite spr_asset;
    double time_pause = seconds(10);
    std::string url;
    Timer life{*this, &obj_ipromo::leave};
};

/// Shows a picture, or the gear when there is no such file, in the slot "box" of the entity's skeleton.
OwnedSprite set_icon(Actor& entity, std::string_view path);

struct ScaledIcon {
    OwnedSprite sprite;
    double scale = 1;
};

/// A picture about its centre, and the scale that makes it a small icon.
ScaledIcon get_icon(Game& game, std::string_view path);
