// The arrow that the child draws from a character or a tool to where it should go. What it does to its
// quest is each quest's own; how it follows the finger, lights up on a target and is drawn is shared.
#pragma once

#include "frame/touch/receiver.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprites.h"
#include "quests/rects.h"

/// The first that holds the point, or -1.
int first_holding(const QuestRects& rects, Vec2 point);

class QuestArrow : public mtObj {
public:
    explicit QuestArrow(const Birth& birth);

    static constexpr Colour white = rgb(0xffffff);
    static constexpr Colour green = rgb(0x19fe70);
    /// A release nearer than this to its press starts tap mode, on the lowest difficulty.
    static constexpr double tap_reach = 90;

    bool pressed = false;
    bool show = false;
    double strt_x = 0;
    double strt_y = 0;
    double x_pr = 0;
    double y_pr = 0;
    bool root = false;
    Colour col = white;
    double al = 0.6;
    SoundInstance arrow_sfx;
    bool is_tap_mechanic = false;

    Vec2 source_centre() const { return {strt_x, strt_y}; }

protected:
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;

    /// The finger's place: that of the first finger, whichever pressed.
    Vec2 pointer() const;
    void set_root(bool on);
    void stop_stretch();
    /// While following: starts the stretch sound, unless the head has just left a target.
    void keep_stretching(bool was_on_target);
    /// The first rectangle that holds the head gets it, at its centre. Answers its index, or -1; with none,
    /// the stretch sound rises with the distance `reach`.
    int snap_to(const QuestRects& targets, double reach);
    /// Lets it down from the home button's corner.
    void keep_clear_of_home_button();
    /// What the banner measures in scene units: its width on the camera, its height on the scene.
    Vec2 banner_extent() const;
    /// Keeps the head on the picture: without advertising out of the top-left corner, `left_margin` wider
    /// than the banner would be; with it, above the banner's strip at the camera's bottom.
    void keep_clear_of_banner(double left_margin);
    /// The funnel's pair: the scene's `number` and `what`, then `what` alone.
    void send_drag(std::string_view what, int number);
    /// The snap sound, when the head has just landed on a target; then remembers where it stands.
    void end_step();

private:
    OwnedSprite head;
    OwnedSprite head_2;
    OwnedSprite tail;
    OwnedSprite tail_end;
};
