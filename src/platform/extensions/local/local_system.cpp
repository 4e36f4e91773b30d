/*
 * Answers the game's questions about the phone from the settings, and writes breadcrumbs to a file
 * if one is named. What `is_installed` finds is remembered in `found`, which the promotions
 * consult.
 */
#include "platform/extensions/local/local_system.h"

#include "platform/extensions/local/outbox.h"
#include "platform/extensions/settings.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/storage/storage.h"

LocalSystem::LocalSystem(Runtime& runtime, const ServiceSettings& settings, Outbox& outbox)
    : runtime(runtime), settings(settings) {
    // These answers are queued while the object is being built, so the outbox must already exist.
    // Each is sent only if its setting is present.
    if (settings.asset_copy_time)
        outbox.send({{"id", "assets_copy"}}, *settings.asset_copy_time);
    if (const auto& prediction = settings.prediction) {
        outbox.send({{"id", "ml_predict"},
                     {"success", 1},
                     {"result", prediction->result},
                     {"accuracy", prediction->accuracy}},
                    prediction->delay);
    }
}

bool LocalSystem::online() const {
    return settings.online;
}

bool LocalSystem::is_installed(std::string_view application_id) {
    // An application in the settings does not count as installed until the game asks after it
    // here. Nothing removes it from `found` again.
    if (std::ranges::find(settings.installed_apps, application_id) != settings.installed_apps.end())
        found.emplace(application_id);
    return found_installed(application_id);
}

void LocalSystem::ask_for_rating() {
    // The request is logged even when the settings turn the prompt off.
    runtime.log().debug("rating prompt");
    if (settings.rating_prompt)
        runtime.device().show_message("Do you like this game? Please rate it in the store.");
}

void LocalSystem::leave_breadcrumb(std::string_view line) {
    if (!settings.breadcrumbs_file.empty())
        runtime.storage().append(settings.breadcrumbs_file, std::string(line) + '\n');
}

void LocalSystem::decline_tracking() {
    runtime.log().debug("tracking declined");
}
