// The pump: it takes the card, and gives fuel for taps while its nozzle is in the vehicle.
#pragma once

#include "frame/help/blink.h"
#include "frame/touch/receiver.h"
#include "stages/gas_station/pump_counter.h"

class obj_card_insert;

/// Whether a face at the station that has been alive for so many frames has its eyes shut.
bool eyes_shut(Frames lifetime);

class obj_gasStationBody final : public mtObj {
public:
    /// `fuel` is what the vehicle's tank holds.
    obj_gasStationBody(const Birth& birth, double fuel) : mtObj(birth), counter(fuel) {}

    Blink blink;

    void take_card();
    /// Where the card goes in, on the pump's card reader.
    Vec2 card_slot() const;
    void return_card() const;
    /// The nozzle is in: it runs by itself on the low level, and else invites a tap.
    void stand_by();

    bool full() const { return filled; }
    bool running() const { return counter.running(); }
    double given() const { return counter.given(); }

private:
    void on_create() override;
    void on_touch_down() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    void press();
    void finish();
    void sound_counter();
    void draw_face(Painter& painter) const;

    PumpCounter counter;
    Handle<obj_card_insert> card; ///< set once the card is in (`cardinsert`)
    SoundInstance number_snd;
    bool tapped = false;
    bool pressed_with_me = false; ///< it presses itself in every frame
    bool filled = false;
    Frames lifetime = 0; ///< for its face
};
