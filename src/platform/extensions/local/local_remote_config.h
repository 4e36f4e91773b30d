// Remote configuration whose fetch brings the values of the settings file.
#pragma once

#include "platform/extensions/remote_config.h"
#include "platform/storage/value.h"

class Outbox;
struct ServiceSettings;

class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(const ServiceSettings& settings, Outbox& outbox) : settings(settings), outbox(outbox) {}

    void start(std::string_view defaults) override;
    std::optional<double> number(std::string_view key) const override;
    std::string text(std::string_view key) const override;

private:
    // Runs just before the successful fetch's answer is posted, so the game finds the new values
    // when it hears of them.
    void take_fetched_values();

    const ServiceSettings& settings;
    Outbox& outbox;
    // The defaults, with fetched values set over those of the same key.
    Value values;
};
