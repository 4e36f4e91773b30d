// What the truck's and the loader's services share: broken wheels are tapped off, and new ones fitted.
#pragma once

#include "frame/help/help_hand.h"
#include "frame/touch/tap_watch.h"
#include "stages/service/hub.h"
#include "stages/service/service_stage.h"

/// `Scenario` is the kind of service it is part of, and `Hubs` an array of `Hub` or of a kind of it.
template <class Scenario, class Hubs>
class WheelChange : public Scenario {
public:
    const Hubs& wheel_hubs() const { return hubs; }

protected:
    template <class... Arguments>
    explicit WheelChange(const Hubs& hubs, const Arguments&... for_scenario)
        : Scenario(for_scenario...), hubs(hubs) {}

    bool any_broken() const { return std::ranges::any_of(hubs, &Hub::broken); }
    bool all_fitted() const { return rst == std::ssize(hubs); }

    void break_wheels() {
        for (Hub& hub : hubs)
            hub.break_wheel(this->skeleton());
    }

    void begin_tap() {
        if (this->touches_blocked() || tap.held())
            return;
        tap.press(this->touch());
        remove_help(this->game());
        this->hint.stop();
    }

    /// Unscrews the broken wheel under the finger; on the low level, all of them. `discard` is given each
    /// hub.
    void unscrew_tapped(const auto& discard) {
        bool any_taken = false;
        for (auto& hub : hubs) {
            const bool meant =
                this->difficulty() == Difficulty::low || this->is_near(this->touch(), hub.centre, Hub::reach);
            if (!hub.broken() || !meant)
                continue;
            discard(hub);
            this->turn_screw(hub.centre + Hub::screw_start, this->depth - 2);
            hub.state = Hub::State::empty;
            any_taken = true;
        }
        if (!any_taken)
            return;
        praise(this->game());
        report(++whill_tap, "wheel_tap_first", "wheel_tap_last");
    }

    void mount(Hub& hub, Vec2 screw, double screw_depth) {
        hub.fit_wheel(this->skeleton());
        this->turn_screw(screw, screw_depth);
        ++rst;
    }

    // Sends a fitted wheel's analytics step at once, where a flag (event2) waited for the scenario.
    void report_fitting() { report(rst, "match_wheel_first", "match_wheel_last"); }

    Hubs hubs;
    TapWatch tap;

private:
    void report(int count, std::string_view first, std::string_view last) {
        if (count == 1)
            send_service_step(this->game(), first);
        if (count == std::ssize(hubs))
            send_service_step(this->game(), last);
    }

    int whill_tap = 0; ///< taps that took a wheel off
    int rst = 0;       ///< wheels fitted
};
