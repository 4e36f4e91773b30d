// One running instance of the platform: its services, and the frame that drives them.
#pragma once

#include "platform/device/device.h"

#include <cstdint>
#include <memory>

class Audio;
class Extensions;
class Graphics;
class Input;
class Package;
class Painter;
class Random;
class Sprites;
class Storage;
class World;

struct RuntimeOptions {
    DeviceKind device = DeviceKind::android;
    Vec2 display{1280, 720};
    std::string language = "en";
    std::string package_folder;
    std::string data_folder;
    std::string services_file; ///< settings of the extensions; empty for the defaults
    std::uint64_t seed = 1;
    /// No window and no sound card, and a clock that follows the frames from `start_time`.
    bool headless = true;
    double start_time = 1'700'000'000;
};

class Runtime {
public:
    /// Throws `StartError`.
    explicit Runtime(const RuntimeOptions& options);
    virtual ~Runtime();

    Log& log() const;
    Device& device() const;
    Random& random() const;
    Package& package() const;
    Storage& storage() const;
    Input& input() const;
    Graphics& graphics() const;
    Sprites& sprites() const;
    Audio& audio() const;
    World& world() const;
    Extensions& extensions() const;

    /// Runs one frame; the first also enters the scene that was asked for with `World::go_to`.
    void run_frame(bool fill_pixels);
    /// Frames run so far.
    std::int64_t frame_number() const { return frames_run; }
    /// The time that those frames took at their scenes' rates.
    double seconds_run() const { return time_run; }

protected:
    /// Between frames, with this frame's input taken.
    virtual void before_frame() {}
    /// Over all else, in display pixels.
    virtual void draw_on_top(Painter&) {}

private:
    struct Services;

    void draw(bool fill_pixels);

    std::int64_t frames_run = 0;
    double time_run = 0;
    std::unique_ptr<Services> services;
};
