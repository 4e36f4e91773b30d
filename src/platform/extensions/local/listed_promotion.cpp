/*
 * Goes round the listed applications, skipping those found installed, and counts what it hands out
 * against an optional limit.
 */
#include "platform/extensions/local/listed_promotion.h"

#include "platform/extensions/local/local_system.h"
#include "platform/extensions/local/outbox.h"

void ListedPromotion::start() {
    if (!answer_id.empty() && valid_count() > 0)
        outbox.send({{"id", answer_id}});
}

int ListedPromotion::valid_count() const {
    if (settings.limit && handed_out >= *settings.limit)
        return 0;
    return int(
        std::ranges::count_if(settings.apps, [this](const PromotedApp& app) { return is_valid(app); }));
}

std::string ListedPromotion::next() {
    // This check also lets the loop below end, and keeps an empty list from a division by zero.
    if (valid_count() == 0)
        return std::string(empty_promo);
    do
        chosen = settings.apps[turn++ % settings.apps.size()];
    while (!is_valid(chosen));
    ++handed_out;
    return application_id(chosen.link);
}

// A link ending in "details?id=a.b&hl=en" gives "a.b". Without an id parameter the last part of
// the path is taken, so "/app/id42?x=1" gives "id42".
std::string ListedPromotion::application_id(std::string_view link) const {
    for (const std::string_view marker : {"?id=", "&id="}) {
        if (const std::size_t found = link.find(marker); found != std::string_view::npos) {
            link.remove_prefix(found + marker.size());
            return std::string(link.substr(0, link.find_first_of("&#")));
        }
    }
    const std::string_view path = link.substr(0, link.find_first_of("?#"));
    return std::string(path.substr(path.rfind('/') + 1));
}

bool ListedPromotion::is_valid(const PromotedApp& app) const {
    return !system.found_installed(application_id(app.link));
}
