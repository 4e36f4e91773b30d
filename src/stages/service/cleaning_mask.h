// The washing of a vehicle: soap from the brush, a rinse from the hose, and the wet look under the towel.
#pragma once

#include "frame/actor.h"
#include "platform/particles/particle_system.h"
#include "stages/service/foam.h"
#include "stages/service/wet_look.h"

class SoapBrush;
class Towel;
class WashedScenario;
class WaterHose;

/// It lies over the vehicle, whose shape its sprite has, and puts each tool on the slider in its turn.
class CleaningMask : public Actor {
public:
    struct Traits {
        Sprite shape;
        double bare_share;  ///< of the cells, which may stay without soap
        double wipe_margin; ///< how far outside its box the towel still wipes
    };

    CleaningMask(const Birth& birth, WashedScenario& car, const Traits& traits);

    /// Every place at which the tool whose turn it is would still get something done.
    std::vector<Vec2> work_left() const;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    const Entity& shaped_like(const WashedScenario& vehicle, Sprite shape);
    void brush();
    void finish_soaping();
    void rinse();
    void finish_rinsing();
    void wipe(Painter& painter);

    Traits traits;
    Handle<WashedScenario> car;
    Handle<SoapBrush> spng;
    Handle<WaterHose> shlang;
    Handle<Towel> ganch;
    Foam foam;
    // wet is there once the soap is done: draw_water.
    std::optional<WetLook> wet;
    // The brush walk runs from last_brushed, so it keeps no fdis and fdir.
    Vec2 last_brushed;
    std::optional<Vec2> last_wiped;
    bool soap_started = false;
    bool first_bub = false;
    SoundInstance snd_brush;
    ParticleSystem bub{*this, depth - 1};
};

class obj_srvMul final : public CleaningMask {
public:
    obj_srvMul(const Birth& birth, WashedScenario& car);
};

class obj_srvTruckMask final : public CleaningMask {
public:
    obj_srvTruckMask(const Birth& birth, WashedScenario& car);
};

class obj_srvTractorMask final : public CleaningMask {
public:
    obj_srvTractorMask(const Birth& birth, WashedScenario& car);
};

class obj_srvRollerMask final : public CleaningMask {
public:
    obj_srvRollerMask(const Birth& birth, WashedScenario& car);
};
