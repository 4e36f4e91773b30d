// A vehicle's job as one full-screen skeleton, played phase by phase.
#pragma once

#include "frame/actor.h"
#include "stages/action/jobs.h"

#include <functional>

/// After each phase but the last it idles until it is told to go on; on the low level it goes on by itself.
class Cartoon : public Actor {
public:
    Cartoon(const Birth& birth, const Job& job) : Actor(birth), job(job) {}

    std::function<void()> on_waiting;
    std::function<void()> on_finished;

    bool waits() const { return activity == Activity::waiting; }
    void go_on();
    /// Leaves room for the banner below.
    virtual void make_room_for_banner();

protected:
    static constexpr double hurried_speed = 1.25;

    void on_create() override;
    void on_key_down(Key key) override;
    void on_animation_end() override;

    virtual int first_phase() const { return 0; }
    /// The number of the idle animation that follows the current phase.
    virtual int idle_number() const { return phase; }
    virtual double sound_pitch() const;
    virtual bool hums_while_hurried() const { return true; }
    virtual void end_phase();

    bool hurried() const { return difficulty() == Difficulty::low; }
    bool works() const { return activity == Activity::working; }
    void freeze();
    /// Moves up by `lift`, less on a tall display, and not at all on one with `spare_height` to spare.
    bool lift_by(double lift, double spare_height);

    // phase is the number of the phase under way; the next one (action_n) follows from it.
    int phase = 0;

private:
    enum class Activity { working, waiting, frozen };

    void start_phase(int number);
    void start_idle_loop();

    const Job& job;
    OwnedSprite spr;
    Activity activity = Activity::working;
    // The cartoon keeps its own idle loop, where the controller was told idle_snd_name.
    std::optional<SoundInstance> idle_snd; ///< a loop that the sound switch refused is not tried again
};
