// What the file given with --services says. docs/services.md describes every field.
#pragma once

#include "platform/math/geometry.h"
#include "platform/storage/value.h"

struct AdvertisingKeys {
    std::string app_key;
    std::string client_id;
    std::string client_secret;
};

struct AdvertisingSettings {
    std::optional<Vec2> banner; ///< its size in display pixels; without one, none ever loads
    bool interstitial = false;
    Frames load_time = seconds(1);
    AdvertisingKeys ios_keys;
    AdvertisingKeys other_keys;
};

struct RemoteConfigSettings {
    Value::Map values;
    Frames delay = 0;
    bool fails = false;
};

struct PromotedApp {
    std::string link;
    std::string picture; ///< a path in the package
    double life = 15;    ///< seconds for which the animated icon stays
    double pause = 10;   ///< seconds until the next one
};

struct PromotionSettings {
    std::vector<PromotedApp> apps;
    std::optional<int> limit; ///< the most that one run shows
    bool play_ads = false;
};

struct Prediction {
    std::string result;
    double accuracy = 1;
    Frames delay = seconds(5);
};

struct Addresses {
    std::string terms = "https://example.org/diggerton/terms";
    std::string terms_ios = "https://example.org/diggerton/ios/terms";
    std::string privacy = "https://example.org/diggerton/privacy";
    std::string privacy_ios = "https://example.org/diggerton/ios/privacy";
    std::string more_games = "https://example.org/games";
    std::string more_games_ios = "https://example.org/ios/games";
    std::string promotion_placeholder = "https://example.org/games/placeholder";
};

struct ServiceSettings {
    bool online = true;
    AdvertisingSettings advertising;
    RemoteConfigSettings remote_config;
    PromotionSettings interstitial_promotion;
    PromotionSettings icon_promotion;
    PromotionSettings panel_promotion;
    std::vector<std::string> installed_apps;
    /// Files in the data folder; nothing is written for an empty name.
    std::string analytics_file;
    std::string breadcrumbs_file;
    bool rating_prompt = false;
    std::optional<Frames> asset_copy_time;
    std::optional<Prediction> prediction;
    Addresses addresses;
};

/// The defaults for an empty path. Throws `StartError`, naming the field that is wrong.
ServiceSettings load_service_settings(const std::string& path);
