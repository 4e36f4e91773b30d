// The runner that the roller race's camera follows: it keeps to the road's surface, tilting with it, and
// jumps twice over. The developer moves it with the arrow keys.
#pragma once

#include "frame/actor.h"
#include "platform/particles/particle_system.h"

class obj_dumDrv final : public Actor {
public:
    explicit obj_dumDrv(const Birth& birth);

    enum State { on_road, jumping, double_jumping };

    static constexpr double camTrace = 0.4;
    /// The runner settles this far left of the camera's middle, and this far below it.
    static constexpr Vec2 camera_lead{250, 150};
    static constexpr double jump_speed = 15;
    static constexpr double turn_step = 2; ///< degrees a frame
    static constexpr double key_run = 20;
    static constexpr double key_lift = 5;

    Handle<Actor> target;
    double move = 0;
    Vec2 f0; ///< where the front touches the road
    Vec2 f1; ///< and the back
    double center = 0;
    State state = on_road;
    double imp = 0; ///< vertical speed, negative upwards
    ParticleSystem drop_prt;

    /// From the road: a jump; in the air: a second one; after that, nothing.
    void jump();
    /// Stands it on the road under it, and the camera where it would settle, so that the scene opens there.
    void open_on_road();

private:
    void on_create() override;
    void on_step() override;
    void on_key_up(Key key) override;
    void on_draw(Painter& painter) override;
    /// Thrown back to the view's edge, it is seen whole, with its dust, in the bands of a wide display.
    void on_draw_beside_view(Painter& painter, const Rect&) override;
    void on_scene_end() override { remove(); }

    void follow_with_camera();
    Vec2 camera_goal() const;
    void find_contacts();
    void turn_toward_road();
    void keys_held();

    bool jumped_once = false;
    /// Frames since it last went, and how many of them it still runs through.
    static constexpr int keeps_running = 8;
    int still_for = keeps_running + 1;
};
