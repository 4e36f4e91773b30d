// A supply of other applications to promote. The interstitial, the icon and the panel have one each.
#pragma once

#include <string>
#include <string_view>

struct PromotedApp;

class Promotion {
public:
    static constexpr std::string_view empty_promo = "empty_promo";

    virtual ~Promotion() = default;

    /// The icon's supply answers "IPromo" when it is ready, and the panel's "SPromo".
    virtual void start() = 0;
    /// How many promotions can be shown now.
    virtual int valid_count() const = 0;
    /// Moves on to the next promotion, and answers its application's id or else `empty_promo`.
    virtual std::string next() = 0;
    virtual const PromotedApp& current() const = 0;
    virtual std::string application_id(std::string_view link) const = 0;
    /// A tap is to play an advertisement, and not to open the link.
    virtual bool plays_ads() const = 0;
};
