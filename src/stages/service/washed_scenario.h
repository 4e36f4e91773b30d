// A vehicle whose service ends with a wash: stained until it is soaped, then dripping, then sparkling.
#pragma once

#include "stages/service/scenario.h"

/// A picture that rides on the vehicle. Its offset is from `WashedScenario::anchor`, whatever the scale.
struct Smear {
    Sprite sprite;
    Vec2 offset;
    double angle = 0;
};

class WashedScenario : public ServiceScenario {
public:
    WashedScenario(const Birth& birth, Vehicle kind, const Traits& traits, std::string_view follow_bone,
                   std::span<const Smear> stains);

    /// Lays the cleaning mask over it, which puts the brush on the slider.
    virtual void begin_washing() = 0;
    /// The stains are gone, and hidden drops and sparkles take their places.
    void on_soaped();
    void send_off();

protected:
    void on_draw(Painter& painter) override;

    /// The vehicle's x, at the height of the bone that bounces with its body.
    Vec2 anchor() const;
    /// Shows a scrub with the washing tool that is waiting.
    void hint_scrub(obj_srvItem& tool) const;

private:
    void draw_pointer_offsets(Painter& painter) const;

    std::string_view follow_bone;
    std::span<const Smear> stains;
    bool draw_dirt = true;
};
