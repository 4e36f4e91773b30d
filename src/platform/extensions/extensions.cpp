/*
 * Builds the local services from one settings file and hands out references to them. The services
 * reply to the game through a shared outbox, which `before_frame` empties once the advertising has
 * looked at the touches. The settings and the services live in one heap object, so the references
 * stay good for as long as the `Extensions` does.
 */
#include "platform/extensions/extensions.h"

#include "platform/extensions/local/analytics_journal.h"
#include "platform/extensions/local/house_advertising.h"
#include "platform/extensions/local/listed_promotion.h"
#include "platform/extensions/local/local_remote_config.h"
#include "platform/extensions/local/local_system.h"
#include "platform/extensions/local/outbox.h"
#include "platform/runtime.h"

// The order of the members matters, as they are initialised from top to bottom. The settings and
// the outbox come before the services that refer to them, and `LocalSystem` already sends answers
// from its constructor. The promotions need the system, which tells them what is installed.
// Several members keep references or views into `settings`, so a `Local` must stay where it was
// made.
struct Extensions::Local {
    Runtime& runtime;
    const ServiceSettings settings;
    Outbox outbox{runtime.world()};
    LocalSystem system{runtime, settings, outbox};
    HouseAdvertising advertising{runtime, settings, outbox};
    AnalyticsJournal analytics{runtime, settings.analytics_file};
    LocalRemoteConfig remote_config{settings, outbox};
    ListedPromotion interstitial_promotion{settings.interstitial_promotion, {}, system, outbox};
    ListedPromotion icon_promotion{settings.icon_promotion, "IPromo", system, outbox};
    ListedPromotion panel_promotion{settings.panel_promotion, "SPromo", system, outbox};
};

Extensions::Extensions(Runtime& runtime, const std::string& settings_file)
    : local(new Local{runtime, load_service_settings(settings_file)}) {}

// Defined here because the `unique_ptr` needs the complete `Local` to delete it.
Extensions::~Extensions() = default;

const ServiceSettings& Extensions::settings() const {
    return local->settings;
}
// The constness of `Extensions` does not pass through the pointer, so the services handed out can
// be changed.
Advertising& Extensions::advertising() const {
    return local->advertising;
}
Analytics& Extensions::analytics() const {
    return local->analytics;
}
RemoteConfig& Extensions::remote_config() const {
    return local->remote_config;
}
Promotion& Extensions::interstitial_promotion() const {
    return local->interstitial_promotion;
}
Promotion& Extensions::icon_promotion() const {
    return local->icon_promotion;
}
Promotion& Extensions::panel_promotion() const {
    return local->panel_promotion;
}
SystemServices& Extensions::system() const {
    return local->system;
}

bool Extensions::online() const {
    return system().online();
}

const std::string& Extensions::terms_address() const {
    const Addresses& addresses = settings().addresses;
    return local->runtime.device().is_ios() ? addresses.terms_ios : addresses.terms;
}

const std::string& Extensions::privacy_address() const {
    const Addresses& addresses = settings().addresses;
    return local->runtime.device().is_ios() ? addresses.privacy_ios : addresses.privacy;
}

const std::string& Extensions::more_games_address() const {
    const Addresses& addresses = settings().addresses;
    return local->runtime.device().is_ios() ? addresses.more_games_ios : addresses.more_games;
}

void Extensions::before_frame() {
    // Input goes first, so that a "click" or "close" it causes, which has no delay, is posted by
    // the delivery right after it.
    local->advertising.take_input();
    local->outbox.deliver();
}

void Extensions::draw_on_top(Painter& painter) {
    local->advertising.draw(painter);
}
