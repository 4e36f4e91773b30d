// The older menu's buttons around its carousel, and the town behind it that grows with the story.
#pragma once

#include "frame/drawing/backdrop.h"
#include "frame/touch/push_button.h"

#include <functional>

class obj_menu_ctrl;

/// Starts the centred entry, and pulses now and then with the two buttons beside it.
class obj_play_menu final : public obj_button {
public:
    using obj_button::obj_button;

    /// What it starts while the older menu's controller is absent; nothing when unset.
    std::function<void()> start_other;

private:
    static constexpr Frames wait_between_pulses = seconds(3);
    static constexpr double curve_speed = 0.02;

    void on_create() override;
    void on_step() override;
    void on_tap() override;

    Frames timer = wait_between_pulses;
    bool go_help = false;
    double curv_pos = 0;
};

/// The centred vehicle's endless drive.
class obj_direct_race final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
};

/// The centred vehicle's job, endless.
class obj_minigame_btn final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
};

/// In the top right corner: it chooses the centred vehicle, and leads nowhere yet.
class obj_racing_btn final : public obj_button {
public:
    using obj_button::obj_button;

    bool pulse = false;

private:
    static constexpr double swing = 0.01;
    static constexpr double least = 0.95;
    static constexpr double most = 1.05;

    void on_create() override;
    void on_scene_start() override;
    void on_step() override;
    void on_tap() override;

    bool toUp = true;
};

/// One of the two arrows, which step the carousel.
class obj_menu_btn final : public obj_button {
public:
    obj_menu_btn(const Birth& birth, bool right);

    const bool right;
    /// What it steps while the older menu's controller is absent, forward for the right arrow; nothing
    /// when unset.
    std::function<void(bool forward)> step_other;

private:
    void on_create() override;
    void on_step() override;
    void on_tap() override;
};

/// Points at the racing button, to and fro, until the scene ends.
class obj_menu_help final : public Actor {
public:
    using Actor::Actor;

private:
    static constexpr double reach = 20;
    static constexpr double speed = 2;

    void on_create() override;
    void on_step() override;

    bool left = false; ///< moving back
};

/// The town behind the carousel, by story progress, with its own sounds once it comes alive.
class obj_menu_bg final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_scene_end() override;

    OwnedSprite spr;
    SoundInstance snd_b;
};

/// Nothing in the game makes it; placed in a scene, it stands far behind the menu's town.
class obj_menu_back final : public Actor {
public:
    using Actor::Actor;

private:
    static constexpr double behind_the_town = 400;

    void on_create() override { depth = behind_the_town; }
};

/// The menu's controller, for the buttons; none while it is gone.
obj_menu_ctrl* older_menu(const World& world);
