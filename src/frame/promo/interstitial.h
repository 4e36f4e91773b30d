// The persistent controller of the full-screen promotion, which stands in for a missing interstitial.
#pragma once

#include "frame/actor.h"

/// While it shows, it takes every touch and the game none.
class obj_InterPromo_control final : public Actor {
public:
    using Actor::Actor;

    bool showing() const { return shower; }

    /// Answers whether there is one to show (`can_show`).
    bool load_next();
    void show();

private:
    void on_create() override;
    void on_early_step() override;
    void on_key_down(Key key) override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    void tapped(Vec2 pixel);
    void close();

    OwnedSprite spr_asset;
    std::string url;
    std::string bundle;
    bool shower = false;
};
