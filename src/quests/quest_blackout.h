// The soft iris that closes over the screen during a quest's gag: it darkens the camera outside a circle
// that shrinks step by step toward a point, and stays as its last step leaves it until it is removed.
#pragma once

#include "frame/actor.h"
#include "platform/graphics/sprites.h"

#include <vector>

class obj_quest_blackout final : public Actor {
public:
    explicit obj_quest_blackout(const Birth& birth);

    /// One step of the iris: the share of the way it moves each frame, where it goes, and how many frames
    /// it rests there before the next step.
    struct Step {
        double rate = 0;
        double radius = 0;
        Frames hold = 0;
    };
    enum class State { move, hold, done };

    /// A creator may replace it in the frame of creation.
    std::vector<Step> array_time_and_speeds_sate{{0.15, 0.15, 25}, {0.1, 0, 0}};
    /// In scene units; the creation place unless the creator moves it.
    Vec2 circle_position;
    /// 1 leaves the camera open, 0 shuts it.
    double circle_radius = 1;
    int array_element = 0;
    Frames wait_counter = 0;
    State state = State::move;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override { remove(); }

    /// The size of the camera: it only carries the rectangle that the shader paints.
    OwnedSprite cover;
};
