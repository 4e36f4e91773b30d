// One picture of the static promotion panel, which opens its application's store page.
#pragma once

#include "frame/promo/panel.h"

class obj_static_promo_btn final : public mtObj {
public:
    obj_static_promo_btn(const Birth& birth, obj_static_promo_panel& panel, std::string url,
                         std::string bundle, OwnedSprite picture);

private:
    void on_key_down(Key key) override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void check_installed();

    Handle<obj_static_promo_panel> panel;
    std::string url;
    std::string bundle;
    OwnedSprite picture;
    std::optional<double> prev_x; ///< where its finger went down
    // The panel's window, before the panel's scale.
    double window_inset = 26.5;
    double window_radius = 131;
    Timer installed_check{*this, &obj_static_promo_btn::check_installed};
};
