// The parents' settings, and the roadmap of what is planned.
#pragma once

#include "frame/actor.h"

/// The set-up of `rm_parent_control` and of `rm_parental_roadmap`.
void set_up_parents_page(Game& game);

/// Builds the page of its scene.
class obj_parent_controller final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;

    void build_settings();
    void add_link(std::string_view key, Vec2 at);
};
