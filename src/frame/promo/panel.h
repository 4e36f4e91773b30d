// The small panel of other applications' pictures on the map menu. More than three scroll in a loop.
#pragma once

#include "frame/touch/receiver.h"

/// Its position is the middle of its left edge. On the desktop it fills itself with placeholders.
class obj_static_promo_panel final : public mtObj {
public:
    using mtObj::mtObj;

    Sprite spr_icon_outline;

    /// Empties it, sizes it for that many pictures and centres it where it was made.
    void func_init(int count);
    void func_create_icon(std::string url, std::string bundle, int index, OwnedSprite picture);

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override { pressed_x.reset(); }
    void on_draw(Painter& painter) override;

    void fill_with_placeholders();
    bool scrolls() const;
    double icon_x(int index) const;
    /// Pictures that have left at one end come round to the other.
    void func_move_icons(double amount);

    Sprite spr_icon_ads;
    int iconCount = 0;
    double iconSpacing = 0;
    double panelHeight = 0;
    std::optional<double> pressed_x; ///< where the last step of a drag found the finger
};
