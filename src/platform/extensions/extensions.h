// The services that a phone build gets from outside, reached as `runtime.extensions()`. Here each has a
// local implementation that answers from the settings, and none opens a network connection.
#pragma once

#include <memory>
#include <string>

class Advertising;
class Analytics;
class Painter;
class Promotion;
class RemoteConfig;
class Runtime;
class SystemServices;
struct ServiceSettings;

class Extensions {
public:
    /// Throws `StartError` for a malformed file.
    Extensions(Runtime& runtime, const std::string& settings_file);
    ~Extensions();

    const ServiceSettings& settings() const;

    Advertising& advertising() const;
    Analytics& analytics() const;
    RemoteConfig& remote_config() const;
    Promotion& interstitial_promotion() const;
    Promotion& icon_promotion() const;
    Promotion& panel_promotion() const;
    SystemServices& system() const;

    bool online() const;

    // The addresses for this kind of device.
    const std::string& terms_address() const;
    const std::string& privacy_address() const;
    const std::string& more_games_address() const;

    // The runtime's side.
    /// Takes the touches that are meant for an advertisement, and posts the answers that are due.
    void before_frame();
    /// In display pixels.
    void draw_on_top(Painter& painter);

private:
    struct Local;
    std::unique_ptr<Local> local;
};
