// The windows quest: a small house gets its window, and the child chooses who carries it and how it goes up.
// Three scenes of choice; each awaits a source at an even stage and its target at the odd one after it.
#pragma once

#include "frame/actor.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprites.h"
#include "quests/quest_arrow.h"
#include "quests/tips.h"
#include "quests/windows/layout.h"

#include <map>
#include <string>

class obj_windows_anim;
class obj_windows_arrow;

class obj_windows_controller final : public Actor {
public:
    using Actor::Actor;

    int stage = 0;
    int mode_0 = 0; ///< the chosen source
    int mode_1 = 0; ///< the target that the arrow's head is on
    WindowsLayout coord_arr;
    /// The wrong choices, by state key, once their scene has been seen to its end.
    std::map<std::string, bool, std::less<>> compl_;
    QuestTips tips;
    SoundInstance tip_s;
    SoundInstance idle_s;
    Frames help_counter = -1;
    SoundInstance help_snd;
    SoundInstance intro;
    OwnedSprite spr_tip;
    /// The quest end has run, or the desktop's shortcut has left: neither runs again.
    bool quest_over = false;

    const QuestRects& sources() const { return coord_arr[stage / 2].sources; }
    /// Of the chosen source.
    const QuestRects& targets() const { return coord_arr[stage / 2].targets.at(mode_0); }
    std::string state_key() const;

    void choice_hook();
    void idle_hook();
    void prompt_hook();
    void layout_hook();
    void stop_help_voice();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }

    Timer greeting{*this, &obj_windows_controller::greet};
    void greet();
};

class obj_windows_anim final : public Actor {
public:
    explicit obj_windows_anim(const Birth& birth);

    /// Yellow everywhere, and red on what has been tried in vain.
    void glow_hook();
    /// Starts an animation of the scene, also the one playing.
    void set_animation(std::string_view name);

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_animation_end() override;
    void on_scene_end() override { remove(); }

    obj_windows_controller* controller() const;
    void give_touches_back(bool prompt);
    void stand_at_wall_in_full_layout();

    OwnedSprite skeleton_sprite;
    OwnedSprite background;
};

class obj_windows_arrow final : public QuestArrow {
public:
    using QuestArrow::QuestArrow;

    Vec2 start_press_position;
    bool find_root = false;
    /// Read as the quest is built: a level that changes while a tap waits must not strand it.
    const Difficulty level = difficulty();

private:
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;

    obj_windows_controller* controller() const;
    /// The first source of the stage that holds the point, or -1.
    int source_at(obj_windows_controller& quest, Vec2 point);
    void fail(obj_windows_controller& quest);
};

void set_up_windows(Game& game);
