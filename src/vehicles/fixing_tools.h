// The welder and the screwdriver, which fix a part in place by themselves and then go.
#pragma once

#include "frame/actor.h"
#include "platform/audio/audio.h"
#include "platform/motion/path.h"
#include "platform/particles/particle_system.h"

#include <functional>
#include <vector>

/// Give every tool of a job the same callback: only the last one at work in the scene runs it, as it goes.
/// It is not run when the scene ends first.
class FixingTool : public Actor {
public:
    using AllDone = std::function<void()>;

    FixingTool(const Birth& birth, AllDone all_done) : Actor(birth), all_done(std::move(all_done)) {}

protected:
    SoundInstance noise; ///< stops with the tool: the welder's `weld_snd`, the screwdriver's `wrench_snd`

private:
    void on_destroy() override;

    AllDone all_done;
};

/// Tilts in, runs along a seam in a shower of sparks, and tilts back. Make it at the seam's first point:
/// `create<obj_weld>(seam.front(), part.depth - 3, seam, [this] { go_on(); })`.
class obj_weld : public FixingTool {
public:
    /// From the tool's origin, which follows the seam, to the electrode's tip while it welds
    /// (`welp_place_x`, `welp_place_y`).
    static constexpr Vec2 welp_place{-43, 10};

    obj_weld(const Birth& birth, std::vector<Vec2> seam, AllDone all_done);

private:
    enum class Phase { tilting_in, welding, tilting_back /* `end_` */ };

    void on_step() override;
    void on_draw(Painter& painter) override;
    void start_welding();
    void stop_welding();
    void weld();
    Vec2 beside(Vec2 offset) const { return position + scaled(offset, scale); }

    std::vector<Vec2> seam; ///< its last point is the seam's `endPoint`
    Phase phase = Phase::tilting_in;
    double tilt = 0;
    double sparkSk = 1; ///< the flicker of the glow
    PathFollower path{*this};
    ParticleSystem spark;  ///< the cooling bead, on the part
    ParticleSystem spark2; ///< the flying sparks
};

/// The same in a mirror: it works from the left.
class obj_weldRigth final : public obj_weld {
public:
    using obj_weld::obj_weld;

private:
    void on_create() override { scale.x = -1; }
};

/// Waits unseen for `queue` frames, slides up and left by `reach` to its screw, and turns it:
/// `create<obj_screwDrive>(screw + obj_screwDrive::reach, part.depth - 9, 10, [this] { go_on(); })`.
// Nothing reads fade_down, so no tool sets it.
class obj_screwDrive final : public FixingTool {
public:
    static constexpr Vec2 reach{50, 50};

    obj_screwDrive(const Birth& birth, Frames queue, AllDone all_done);

private:
    void on_step() override;
    void slide();

    Frames queue;
    Frames turned = 0;
};
