// A timed sequence: a skeleton's default animation, played once on a named layer.
#pragma once

#include "platform/world/entity.h"

#include <functional>
#include <string>

/// It is drawn at its layer's depth, and rests on its last frame until it is removed.
class Sequence : public Entity {
public:
    Sequence(const Birth& birth, Sprite skeleton, std::string_view layer);

    /// Hears the animation's events.
    std::function<void(std::string_view message)> on_message;

    bool finished() const { return frame_speed == 0; }

    static void clear_layer(World& world, std::string_view layer);

private:
    void on_late_step() override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override;

    std::string layer;
};
