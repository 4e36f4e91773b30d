// The electric quest: an electrician puts a room's electrics right in three jobs, a bulb, an outlet and a
// fan, and the child chooses where he goes and what he takes. Every stage has one source, the electrician
// or what he holds; a wrong target plays a gag and comes back with the tried thing's halo red.
#pragma once

#include "quests/quest_controller.h"

#include <array>
#include <string>

class obj_electric_arrow;

/// The room reaches further right than the picture's middle would ask: the camera's top-right corner, where
/// the home button sits, then lies clear of the markers over the stepladder by the right wall.
inline constexpr Vec2 electric_scene_size{1100, 575};

class obj_electric_controller final : public QuestController {
public:
    explicit obj_electric_controller(const Birth& birth);

    /// The picture stands this much higher than the scene's middle.
    double coord_y_shift = -15;

    /// Tips over the source, and the help hand's countdown from the start.
    void prompt_hook();
    /// "stage:mode_0:mode_1", the choice being made.
    std::string state_key() const;

private:
    void on_create() override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }
    TipPlace tip_place(bool over_sources, const QuestRect& rect) const override;

    Timer greeting{*this, &obj_electric_controller::greet};
    void greet();
};

class obj_electric_anim final : public QuestPicture {
public:
    explicit obj_electric_anim(const Birth& birth);

    /// The tool taken for the outlet: none yet, the hammer or the screwdriver.
    enum Tool { none = -1, hammer = 0, screwdriver = 1 };
    int take_otvertka = none;

    static constexpr std::array<std::string_view, 4> oreol_bones{"oreol", "oreol2", "oreol3", "oreol4"};

    void choice_hook() override;
    /// The halo hook: the source haloed while none is held, else the targets.
    void held_hook() override;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_animation_end() override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }

    obj_electric_controller* controller() const;
    obj_electric_arrow* arrow() const;
    /// Back to a stage's idle with the prompt; the tries stay through a failure.
    void back_to_idle(obj_electric_controller& quest, std::string_view idle, bool keep_tallies);
    void hold_finale();

    OwnedSprite spr;
};

void set_up_electric(Game& game);
