// The fifth stage: the vehicle is cleaned or repaired in a garage, and drives off to its mini-game.
#pragma once

#include "frame/actor.h"

class ServiceScenario;

/// The set-up of `rm_Service`.
void set_up_service_stage(Game& game);

/// Builds the garage for the current vehicle, greets it, and sees a washed one off.
class obj_mainServ final : public Actor {
public:
    using Actor::Actor;

    /// The vehicle is dry: it sparkles, and leaves within two seconds.
    void admire();

private:
    void on_create() override;

    void speak_entry();
    void send_off();

    Vehicle sel_car = vehicle();
    Timer first_frame{*this, &obj_mainServ::speak_entry};
    Timer delay_next{*this, &obj_mainServ::send_off};
};

/// Reports a step of the service, with its first-session twin.
void send_service_step(Game& game, std::string_view step);
/// The praise sound and the praise voice.
void praise(Game& game);
