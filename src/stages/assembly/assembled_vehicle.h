// The vehicle of the assembly: a silhouette until it is complete, then itself, idling and driving off.
#pragma once

#include "frame/actor.h"
#include "frame/audio/engine_sounds.h"
#include "frame/motion/slide.h"

#include <functional>

class obj_carAss final : public Actor {
public:
    obj_carAss(const Birth& birth, Sprite silhouette, double vehicle_scale);

    std::function<void()> on_gone;

    void come_alive();
    bool ready() const { return frame_speed > 0; }

private:
    void on_step() override;
    void on_animation_end() override;
    void on_draw(Painter& painter) override;

    void drive_off();
    void draw_crisp_silhouette(Painter& painter) const;

    Sprite silhouette;
    EngineSounds engine;
    Slide drive;
    Timer idling{*this, &obj_carAss::drive_off};
};
