// The band at the camera's left edge in which the parts of the open group wait.
#pragma once

#include "frame/motion/edge_slide.h"
#include "frame/touch/receiver.h"

class obj_sliderAssRm final : public mtObj {
public:
    explicit obj_sliderAssRm(const Birth& birth);

    void slide_in();
    void slide_out();
    bool stands_in() const;

    /// The x at which its parts rest now.
    double parts_x() const;

private:
    void on_late_step() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;

    EdgeSlide panel;
};
