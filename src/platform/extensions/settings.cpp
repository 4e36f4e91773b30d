/*
 * Reads the JSON settings file into a `ServiceSettings`. `load_service_settings` deals with the
 * file as a whole, its size, its syntax and its outermost object, and throws `StartError` when one
 * of these is wrong. `read_settings` then passes each section to a reader of its own, which fills
 * in its part of the result. Many members are optional, and their defaults come either from the
 * structures or from the reader.
 */
#include "platform/extensions/settings.h"

#include "platform/extensions/settings_field.h"
#include "platform/start_error.h"

#include <fmt/core.h>

#include <fstream>

namespace {

constexpr double largest_banner_side = 4096;
constexpr double most_showings = 1'000'000;

void read_keys(const SettingsField& field, AdvertisingKeys& keys) {
    field.expect_members({"app_key", "client_id", "client_secret"});
    // The values go in by position, so their order must follow the members of `AdvertisingKeys`.
    keys = {field["app_key"].text(), field["client_id"].text(), field["client_secret"].text()};
}

void read_advertising(const SettingsField& field, AdvertisingSettings& settings) {
    // In this and the other readers the list names the same members that are read below it, so a
    // new setting has to be added in both places.
    field.expect_members({"banner", "interstitial", "load_seconds", "keys", "ios_keys"});
    // Without this member the banner's size stays unset, and every request for a banner is then
    // answered as failed.
    if (const SettingsField banner = field["banner"]) {
        banner.expect_members({"width", "height"});
        settings.banner = {banner["width"].required().number(1, largest_banner_side),
                           banner["height"].required().number(1, largest_banner_side)};
    }
    settings.interstitial = field["interstitial"].flag(false);
    // The value already in the structure serves as the default, so it is written down in one place
    // only.
    settings.load_time = field["load_seconds"].duration(settings.load_time);
    read_keys(field["keys"], settings.other_keys);
    read_keys(field["ios_keys"], settings.ios_keys);
}

void read_remote_config(const SettingsField& field, RemoteConfigSettings& settings) {
    field.expect_members({"values", "delay_seconds", "fails"});
    // This replaces the whole structure by position, so the defaults are the ones given here and
    // the order must match its members.
    settings = {field["values"].map(), field["delay_seconds"].duration(0), field["fails"].flag(false)};
}

PromotedApp read_app(const SettingsField& field) {
    field.expect_members({"link", "picture", "life_seconds", "pause_seconds"});
    // The link and the picture have no default. The two times below keep the structure's own
    // values when they are left out.
    PromotedApp app{field["link"].required().address(), field["picture"].required().file_name()};
    app.life = field["life_seconds"].number(1, SettingsField::longest_seconds, app.life);
    app.pause = field["pause_seconds"].number(1, SettingsField::longest_seconds, app.pause);
    return app;
}

void read_promotions(const SettingsField& field, ServiceSettings& settings) {
    field.expect_members({"interstitial", "icon", "panel", "icon_limit", "icon_plays_ads"});
    for (const SettingsField& app : field["interstitial"].elements())
        settings.interstitial_promotion.apps.push_back(read_app(app));
    for (const SettingsField& app : field["icon"].elements())
        settings.icon_promotion.apps.push_back(read_app(app));
    for (const SettingsField& app : field["panel"].elements())
        settings.panel_promotion.apps.push_back(read_app(app));
    // A limit of 0 differs from no limit: with 0 nothing is ever handed out, and without the
    // member the supply does not run dry by count. The conversion drops a fraction, so 2.5 becomes
    // 2.
    if (const SettingsField limit = field["icon_limit"])
        settings.icon_promotion.limit = int(limit.number(0, most_showings));
    settings.icon_promotion.play_ads = field["icon_plays_ads"].flag(false);
}

Prediction read_prediction(const SettingsField& field) {
    field.expect_members({"result", "accuracy", "delay_seconds"});
    Prediction prediction{field["result"].required().one_of({"dif_0", "dif_1", "dif_2"})};
    prediction.accuracy = field["accuracy"].number(0, 1, prediction.accuracy);
    prediction.delay = field["delay_seconds"].duration(prediction.delay);
    return prediction;
}

void read_addresses(const SettingsField& field, Addresses& addresses) {
    field.expect_members({"terms", "terms_ios", "privacy", "privacy_ios", "more_games", "more_games_ios",
                          "promotion_placeholder"});
    // An address is overwritten only if the file has it, so each one can be changed alone.
    const auto read = [&](std::string_view name, std::string& address) {
        if (const SettingsField member = field[name])
            address = member.address();
    };
    read("terms", addresses.terms);
    read("terms_ios", addresses.terms_ios);
    read("privacy", addresses.privacy);
    read("privacy_ios", addresses.privacy_ios);
    read("more_games", addresses.more_games);
    read("more_games_ios", addresses.more_games_ios);
    read("promotion_placeholder", addresses.promotion_placeholder);
}

ServiceSettings read_settings(const SettingsField& root) {
    root.expect_members({"online", "advertising", "remote_config", "promotions", "installed_apps",
                         "analytics_file", "breadcrumbs_file", "rating_prompt", "asset_copy_seconds",
                         "difficulty_prediction", "addresses"});
    ServiceSettings settings;
    settings.online = root["online"].flag(settings.online);
    read_advertising(root["advertising"], settings.advertising);
    read_remote_config(root["remote_config"], settings.remote_config);
    read_promotions(root["promotions"], settings);
    for (const SettingsField& app : root["installed_apps"].elements())
        settings.installed_apps.push_back(app.text());
    settings.analytics_file = root["analytics_file"].file_name();
    settings.breadcrumbs_file = root["breadcrumbs_file"].file_name();
    settings.rating_prompt = root["rating_prompt"].flag(false);
    // Leaving the member out means that the "assets_copy" answer never comes, while 0 sends it
    // with the first delivery. The prediction below is likewise sent only if it is present.
    if (const SettingsField asset_copy = root["asset_copy_seconds"])
        settings.asset_copy_time = asset_copy.duration(0);
    if (const SettingsField prediction = root["difficulty_prediction"])
        settings.prediction = read_prediction(prediction);
    read_addresses(root["addresses"], settings.addresses);
    return settings;
}

} // namespace

ServiceSettings load_service_settings(const std::string& path) {
    // Running without a settings file is allowed and gives the defaults.
    if (path.empty())
        return {};
    // A settings file is a few kilobytes; this is far more, and keeps a device or a pipe from filling
    // the memory.
    constexpr std::size_t largest = 1 << 20;
    std::ifstream file(path, std::ios::binary);
    // One byte more than the limit, so that a file of exactly 1048576 bytes can be told from a
    // larger one without asking for its size.
    std::string text(largest + 1, '\0');
    // A file shorter than the buffer makes the read fail at its end, which is the usual case here.
    // Only a failure that did not reach the end is an error.
    if (!file || (!file.read(text.data(), std::streamsize(text.size())) && !file.eof()))
        throw StartError(shown_briefly(path) + ": cannot be read");
    if (std::size_t(file.gcount()) > largest)
        throw StartError(fmt::format("{}: is larger than {} bytes", shown_briefly(path), largest));
    // Cuts off the zero bytes that the file did not fill, which the parser would otherwise see
    // after the text.
    text.resize(std::size_t(file.gcount()));

    std::string problem;
    const std::optional<Value> root = Value::parse(text, &problem);
    if (!root)
        throw StartError(shown_briefly(path) + ": " + shown_briefly(problem));
    // A bare number or a list is valid JSON too, but has no members to read.
    if (!root->is_map())
        throw StartError(shown_briefly(path) + ": must hold an object");
    return read_settings(SettingsField(*root, path));
}
