// What stands for the vehicle in the garage: it drives in, leads the child through its repair, and leaves.
#pragma once

#include "frame/audio/engine_sounds.h"
#include "frame/help/idle_hint.h"
#include "frame/motion/slide.h"
#include "frame/touch/receiver.h"

class obj_srvItem;
class SparePart;

class ServiceScenario : public mtObj {
public:
    struct Traits {
        Scene mini_game;
        std::optional<Vehicle> engine_like = std::nullopt; ///< whose engine is heard, if not its own
        std::string_view driving_animation = "action_0";
        std::string_view standing_animation = "idle_0";
        std::string_view skin = "skin_1";
        double scale = 1;
        double above_bottom = 20;
        // banner_lift is minus_y, applied only while the banner shows.
        double banner_lift = 85;
        Frames help_timer = seconds(8);
        bool drives_off_animated = false; ///< otherwise it leaves in its standing pose
    };

    ServiceScenario(const Birth& birth, Vehicle kind, const Traits& traits);

    /// Picking up a tool stops it; letting go of one restarts it.
    IdleHint hint;

    void drive_in(double stop_x);
    bool moving() const { return drive.moving(); }
    bool stands_still() const { return frame_speed == 0; }

    /// The last piece of debris has gone.
    virtual void on_debris_cleared() {}
    /// Puts a part in place, if it was let go where it belongs.
    virtual bool fit(const SparePart&) { return false; }

protected:
    /// The drive-in has ended.
    virtual void on_arrived() {}
    /// The engine has stopped after the drive-in.
    virtual void on_settled() {}
    virtual void on_screws_done() {}
    virtual void show_hint() = 0;

    void on_step() override;
    void on_draw(Painter& painter) override;

    /// A second call changes nothing.
    void drive_off(double way);
    void drive_off() { drive_off(world().scene_size().x); }
    void idle_for(Frames frames) { cnt_stop = frames; }
    /// The share of the current move's time that has passed.
    double move_elapsed() const { return drive.elapsed(); }

    /// `on_screws_done` follows the last screwdriver. The place is an offset from the vehicle.
    void turn_screw(Vec2 offset, double at_depth, Frames queue = 1);
    bool is_near(Vec2 point, Vec2 offset, double reach) const;
    bool touches_blocked() const;
    void hint_tap(Vec2 point) const;
    void hint_drag(obj_srvItem& item, std::vector<Vec2> way, bool show_item = true) const;
    /// Marks where a part belongs.
    void draw_empty_place(Painter& painter, Sprite part, Vec2 offset, double part_scale = 1) const;

private:
    void on_key_down(Key key) override;
    void on_destroy() override;

    void end_move();
    void idle();
    void keep_loop(std::optional<SoundInstance>& loop, Sound sound, bool wanted) const;

    Traits traits;
    EngineSounds::Files engine;
    Slide drive;
    // leaving also keeps a finished drive-off from changing the scene twice (end_yes).
    bool leaving = false;
    Frames cnt_stop = 0;
    std::optional<SoundInstance> move_snd;
    std::optional<SoundInstance> engine_snd;
};
