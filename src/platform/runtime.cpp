/*
 * Owns the services of one running instance and runs its frames. The constructor builds them
 * together in one `Services` and adds the extensions last, which are given the runtime itself; the
 * accessors hand out references into that struct. A frame takes input, runs the hooks, steps the
 * world and draws, and only then lets the world end the frame. Drawing goes from the scene through
 * the bars beside it and the overlay to the layers in display pixels.
 */
#include "platform/runtime.h"

#include "platform/audio/audio.h"
#include "platform/extensions/extensions.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/math/random.h"
#include "platform/storage/package.h"
#include "platform/storage/storage.h"
#include "platform/world/world.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

/// Display pixels outside the viewport, and the part of the scene that they show at the view's scale.
struct Beside {
    Rect area;
    Rect pixels;
};

/// The bars at the sides of a viewport narrower than the display, or above and below a lower one.
std::vector<Beside> beside_view(const Camera& camera, const Rect& viewport, Vec2 display) {
    std::vector<Beside> sides;
    // Display pixels for one unit of the scene. With a camera 480 wide in a viewport from x 160 to
    // 1120 it is 2, and the left bar of 160 pixels shows the 80 units left of the view.
    const double scale = viewport.width() / camera.size.x;
    const Rect view = camera.view();
    const auto add = [&](const Rect& pixels) {
        // Leaves out absent bars and slivers below a pixel.
        if (pixels.width() < 1 || pixels.height() < 1)
            return;
        sides.push_back(
            {Rect::between(view.corner() + (pixels.corner() - viewport.corner()) / scale,
                           view.corner() + (pixels.corner() + pixels.size() - viewport.corner()) / scale),
             pixels});
    };
    add(Rect::between({0, 0}, {viewport.left, display.y}));
    add(Rect::between({viewport.right, 0}, display));
    // The side bars have the display's full height, so these two span only the viewport and no
    // corner is covered twice.
    add(Rect::between({viewport.left, 0}, {viewport.right, viewport.top}));
    add(Rect::between({viewport.left, viewport.bottom}, {viewport.right, display.y}));
    return sides;
}

double wall_clock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// A dark band across the foot of the display, in display pixels, that fades as its time runs out.
void draw_notice(Painter& painter, const Device::Notice& notice, Vec2 display) {
    constexpr std::size_t longest = 160;
    const double size = std::clamp(display.y / 28, 12.0, 40.0);
    const Rect band = Rect::at({display.x * 0.1, display.y - size * 4.6}, {display.x * 0.8, size * 3.4});
    // Full until `seconds(0.5)` frames are left, then falling evenly to 0.
    const double alpha = std::min(1.0, notice.frames_left / double(seconds(0.5)));
    std::string text = notice.text;
    if (text.size() > longest) {
        std::size_t cut = longest;
        // The limit counts bytes. Bytes of the form 10xxxxxx continue a UTF-8 character, so the
        // cut moves back to where one starts: if byte 160 is the second of a character, the cut is
        // at 159 and the whole character goes.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
            --cut;
        text = text.substr(0, cut) + "...";
    }
    painter.rounded_rectangle(band, size * 0.8, {rgb(0x1f2f52), 0.9 * alpha});
    painter.text(text, band.centre(),
                 {.size = size,
                  .bold = false,
                  .horizontal = Align::centre,
                  .vertical = Align::centre,
                  .wrap_width = band.width() - 2 * size},
                 {.tint = colours::white, .alpha = alpha});
}

} // namespace

struct Runtime::Services {
    Services(Runtime& runtime, const RuntimeOptions& options)
        : random(options.seed), package(options.package_folder, log), storage(options.data_folder, log),
          graphics(package, log, options.headless ? Graphics::Output::offscreen : Graphics::Output::window,
                   options.display),
          audio(package, log, options.headless ? Audio::Output::frames : Audio::Output::sound_card),
          world(runtime) {}

    // Members are built in this order, so the log and the device come before those that are given
    // them, and the world before the input that refers to its camera.
    Log log;
    Device device{log};
    Random random;
    Package package;
    Storage storage;
    Graphics graphics;
    Audio audio;
    World world;
    Input input{world.camera, device};
    // Filled by the runtime's constructor once `services` is set, for until then the accessors
    // have nothing to return.
    std::optional<Extensions> extensions;
};

Runtime::Runtime(const RuntimeOptions& options) : services(std::make_unique<Services>(*this, options)) {
    device().kind = options.device;
    device().display = options.display;
    device().language = options.language;
    // The headless clock moves only with the frames that were run, so its times do not depend on
    // the speed of the machine.
    if (options.headless)
        device().now = [this, start = options.start_time] { return start + time_run; };
    else
        device().now = wall_clock;
    services->extensions.emplace(*this, options.services_file);
}

// Entities go first, while the services that their members give things back to can still be reached.
Runtime::~Runtime() {
    world().clear();
}

Log& Runtime::log() const {
    return services->log;
}
Device& Runtime::device() const {
    return services->device;
}
Random& Runtime::random() const {
    return services->random;
}
Package& Runtime::package() const {
    return services->package;
}
Storage& Runtime::storage() const {
    return services->storage;
}
Input& Runtime::input() const {
    return services->input;
}
Graphics& Runtime::graphics() const {
    return services->graphics;
}
Sprites& Runtime::sprites() const {
    return services->graphics.sprites();
}
Audio& Runtime::audio() const {
    return services->audio;
}
World& Runtime::world() const {
    return services->world;
}
Extensions& Runtime::extensions() const {
    return *services->extensions;
}

void Runtime::run_frame(bool fill_pixels) {
    // The scene may change at the frame's end: this frame lasts as long as its own scene's frames.
    const double frame_time = 1.0 / world().frame_rate();
    // Taken first, so that the hooks and the world's step see this frame's input.
    input().begin_frame();
    before_frame();
    extensions().before_frame();
    world().step();
    draw(fill_pixels);
    world().end_frame();
    audio().end_frame(frame_time);
    ++frames_run;
    time_run += frame_time;
}

void Runtime::draw(bool fill_pixels) {
    const Vec2 display = device().display;
    const Camera& camera = world().camera;
    const Rect viewport = camera.viewport(display);
    Painter& painter = graphics().painter();

    graphics().begin_frame(display, fill_pixels);
    graphics().set_view(camera.shown(display), camera.shown_pixels(display));
    world().draw(painter);
    for (const Beside& beside : beside_view(camera, viewport, display)) {
        graphics().set_view(beside.area, beside.pixels);
        world().draw_beside_view(painter, beside.area);
    }
    graphics().set_view(camera.overlay_shown(display), camera.shown_pixels(display));
    world().draw_overlay(painter);
    // One unit is now one display pixel, for the layers that follow.
    graphics().set_view(Rect::at({}, display), Rect::at({}, display));
    extensions().draw_on_top(painter);
    draw_on_top(painter);
    // Drawn over all the rest and counted down here by the world's game frames, stopping at 0.
    if (Device::Notice& notice = device().notice; notice.frames_left > 0) {
        draw_notice(painter, notice, display);
        notice.frames_left = std::max(0.0, notice.frames_left - world().game_frames());
    }
    graphics().end_frame();
}
