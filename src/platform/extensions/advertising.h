// The banner and the full-screen interstitials.
#pragma once

#include "platform/extensions/banner_place.h"

#include <string_view>

struct AdvertisingKeys;

/// Its answers carry `answer_id`, a "type" ("banner", "inter", "ad_info") and an "action" ("load" with
/// "sta", "close", "click").
class Advertising {
public:
    static constexpr std::string_view answer_id = "advertising";

    virtual ~Advertising() = default;

    virtual void start(const AdvertisingKeys& keys) = 0;

    /// In display pixels.
    virtual Vec2 banner_size() const = 0;
    virtual void request_banner() = 0;
    virtual bool banner_loaded() const = 0;
    virtual void set_banner_position(BannerPlace place) = 0;
    virtual void set_banner_visible(bool visible) = 0;
    /// It is loaded and was asked to show.
    virtual bool banner_visible() const = 0;
    /// It is visible, and nothing covers it.
    virtual bool banner_on_display() const = 0;

    virtual void load_interstitial() = 0;
    /// Always ends in a "close" answer.
    virtual void show_interstitial(std::string_view placement) = 0;
};
