// A phone's system and store, as the settings file describes them.
#pragma once

#include "platform/extensions/system_services.h"

#include <set>
#include <string>

class Outbox;
class Runtime;
struct ServiceSettings;

class LocalSystem final : public SystemServices {
public:
    /// Sends the answers that nobody asks for.
    LocalSystem(Runtime& runtime, const ServiceSettings& settings, Outbox& outbox);

    bool online() const override;
    bool is_installed(std::string_view application_id) override;
    void ask_for_rating() override;
    void leave_breadcrumb(std::string_view line) override;
    void decline_tracking() override;

    /// The game has asked after it and found it, which here stands for the moment of its installation.
    bool found_installed(std::string_view application_id) const { return found.contains(application_id); }

private:
    Runtime& runtime;
    const ServiceSettings& settings;
    std::set<std::string, std::less<>> found;
};
