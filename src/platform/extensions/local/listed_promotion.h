// Promotes the applications listed in the settings file in turn, until they are found installed.
#pragma once

#include "platform/extensions/promotion.h"
#include "platform/extensions/settings.h"

class LocalSystem;
class Outbox;

class ListedPromotion final : public Promotion {
public:
    /// With an empty `answer_id` it sends no answer.
    ListedPromotion(const PromotionSettings& settings, std::string_view answer_id, const LocalSystem& system,
                    Outbox& outbox)
        : settings(settings), answer_id(answer_id), system(system), outbox(outbox) {}

    void start() override;
    int valid_count() const override;
    std::string next() override;
    const PromotedApp& current() const override { return chosen; }
    std::string application_id(std::string_view link) const override;
    bool plays_ads() const override { return settings.play_ads; }

private:
    bool is_valid(const PromotedApp& app) const;

    const PromotionSettings& settings;
    std::string_view answer_id;
    const LocalSystem& system;
    Outbox& outbox;
    PromotedApp chosen;
    std::size_t turn = 0;
    int handed_out = 0;
};
