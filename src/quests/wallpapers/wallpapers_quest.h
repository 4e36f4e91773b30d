// The wallpapers quest: a bare room gets its new paper, and the child chooses who does what and with
// which tool. Four stages of choice; a wrong one plays a gag, closes the iris over the screen and comes
// back with the tried thing glowing red.
#pragma once

#include "quests/quest_controller.h"

#include <array>
#include <string>

class obj_wallpaper_arrow;

class obj_wallpaper_controller final : public QuestController {
public:
    explicit obj_wallpaper_controller(const Birth& birth);

    bool is_first_help_counter = true;

    /// Tips over the sources, their beep, and the help hand's first countdown.
    void prompt_hook();
    /// "stage:mode_0:mode_1:mode_2", the choice being made.
    std::string state_key() const;
    /// "stage:mode_0:mode_2", the picture between choices.
    std::string idle_key() const;

private:
    void on_create() override;
    void on_scene_end() override { remove(); }

    Timer greeting{*this, &obj_wallpaper_controller::greet};
    void greet();
};

class obj_wallpaper_anim final : public QuestPicture {
public:
    explicit obj_wallpaper_anim(const Birth& birth);

    void choice_hook() override;
    void held_hook() override;
    /// With a banner below, the walls, the floor and the ledges are left out of the smaller picture.
    void banner_trim_hook();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_animation_end() override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }

    obj_wallpaper_controller* controller() const;
    obj_wallpaper_arrow* arrow() const;
    void frame_cues();
    void hold_finale();
    /// Back to a stage's picture with the prompt, after a right step or a failure.
    void back_to_idle(std::string_view idle, bool right);
    void remove_blackouts();

    bool banner_layout = false;
    OwnedSprite spr;
    std::array<Sprite, 5> red_glows{};
};

void set_up_wallpapers(Game& game);
