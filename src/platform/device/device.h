// The phone, tablet or desktop that the game believes it runs on.
#pragma once

#include "platform/math/geometry.h"
#include "platform/math/numbers.h"

#include <functional>
#include <string>
#include <string_view>

class Log;

enum class DeviceKind { android, ios, desktop };

bool is_web_or_store_address(std::string_view address);

class Device {
public:
    /// What only a real window can do. Without one these stay empty, and requests are only logged.
    struct Shell {
        std::function<void(const std::string& address)> open_page;
        std::function<void(Vec2 size)> resize;
        std::function<void(bool allowed)> allow_power_saving;
    };

    explicit Device(const Log& log) : log(log) {}

    DeviceKind kind = DeviceKind::android;
    std::string language = "en"; ///< a lower-case two-letter code
    Vec2 display{1280, 720};     ///< in pixels
    bool paused = false;         ///< the application is in the background
    double measured_frame_rate = frame_rate;
    /// Seconds since 1970.
    std::function<double()> now;
    Shell shell;

    /// A message stands over the game for a while, and nothing waits for it to be read.
    struct Notice {
        std::string text;
        double frames_left = 0; ///< in the game's own frames
    };
    static constexpr Frames notice_time = seconds(4);
    Notice notice;

    bool is_desktop() const { return kind == DeviceKind::desktop; }
    bool is_android() const { return kind == DeviceKind::android; }
    bool is_ios() const { return kind == DeviceKind::ios; }

    /// Opens a web or store address, and refuses any other.
    bool open_page(std::string_view address) const;
    /// The latest message replaces the one before it.
    void show_message(std::string_view text);
    void resize_window(Vec2 size);

    void set_power_saving(bool allowed);
    bool power_saving() const { return saves_power; }

    /// Ends the game after this frame.
    void quit() { quitting = true; }
    bool has_quit() const { return quitting; }

private:
    const Log& log;
    bool saves_power = true;
    bool quitting = false;
};
