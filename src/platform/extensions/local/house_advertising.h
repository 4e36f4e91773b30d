// Advertising without a network: a plain banner, and a card that covers the display until it is closed.
#pragma once

#include "platform/extensions/advertising.h"

class Outbox;
class Painter;
class Runtime;
struct ServiceSettings;

class HouseAdvertising final : public Advertising {
public:
    HouseAdvertising(Runtime& runtime, const ServiceSettings& settings, Outbox& outbox)
        : runtime(runtime), settings(settings), outbox(outbox) {}

    /// It has nobody to show the keys to.
    void start(const AdvertisingKeys&) override { started = true; }

    Vec2 banner_size() const override;
    void request_banner() override;
    bool banner_loaded() const override { return has_banner; }
    void set_banner_position(BannerPlace to) override { place = to; }
    void set_banner_visible(bool visible) override;
    bool banner_visible() const override { return has_banner && banner_wanted; }
    bool banner_on_display() const override { return banner_visible() && !card_is_up; }

    void load_interstitial() override;
    void show_interstitial(std::string_view placement) override;

    /// The game hears of no touch on the banner, and of none at all while the card is up.
    void take_input();
    void draw(Painter& painter) const;

private:
    void load(std::string_view type, bool offered, bool& loaded);
    void tell(std::string_view type, std::string_view action);
    Rect banner_area() const;

    Runtime& runtime;
    const ServiceSettings& settings;
    Outbox& outbox;
    BannerPlace place{BannerPlace::centre, BannerPlace::bottom};
    bool started = false;
    bool has_banner = false;
    bool banner_wanted = false;
    bool has_interstitial = false;
    bool card_is_up = false;
};
