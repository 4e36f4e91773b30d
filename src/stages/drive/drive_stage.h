// The drive: over a generated road to the finish, or on and on from level to level.
#pragma once

#include "frame/actor.h"
#include "platform/graphics/sprites.h"

class TrackBuilder;
class obj_car;
class obj_particle_controller;

inline constexpr Vec2 drive_scene_size{1280, 720};

void set_up_drive(Game& game);

class obj_control final : public Actor {
public:
    explicit obj_control(const Birth& birth);
    ~obj_control() override;

    static constexpr Frames still_driving = -1;
    static constexpr double start_position_x = 576;

    Handle<obj_car> car;
    OwnedSprite spr_grass_pattern;
    Frames ending = still_driving; ///< counts down from the finish to the next stage
    double finish_position_x = 0;
    std::vector<Vec2> list_draw_line_x; ///< the developers' markers

    bool finished() const { return ending != still_driving; }
    void cross_finish();
    /// The vehicle is at the gate of a new level.
    void reach_gate();

private:
    void on_create() override;
    void on_scene_end() override { random().reseed(); }
    void on_key_down(Key key) override;
    void on_step() override;
    void on_late_step() override;
    void on_draw_end(Painter& painter) override;

    void begin_story();
    void begin_endless();

    std::unique_ptr<TrackBuilder> track;
    Handle<obj_particle_controller> fw;
    bool again = false; ///< the road ahead runs short
    bool music_tried = false;
};
