// The persistent controller through which every touch reaches the receivers.
#pragma once

#include "frame/touch/receiver.h"

class obj_mtPool final : public Actor {
public:
    using Actor::Actor;

    /// One new touch a frame goes to the receiver in front. Otherwise every receiver under a new touch
    /// takes it, and global receivers hear nothing. The scene that clears it sets it again at its end.
    bool mt_singleMode = true;

    /// How many fingers are down.
    int push_tracker() const;
    /// The frame-rate readout, at the display's own top-left corner, drawn over everything in display
    /// pixels: a scene that keeps its shape leaves bands beside its view, and the corner lies in one.
    void draw_readout(Painter& painter) const;

private:
    void on_create() override;
    void on_early_step() override;
    void on_key_down(Key key) override;

    void dispatch_single();
    void dispatch_multi();
    void tell_global(mtObj& receiver) const;
    bool lands_on(const mtObj& receiver, int finger) const;
    void give(mtObj& receiver, int finger, bool keep_held) const;
    void follow(mtObj& receiver, int finger) const;
};
