// The small things that a phone's system and its store do for the game.
#pragma once

#include <string_view>

/// Unasked, it may answer "assets_copy", and "ml_predict" with "success", "result" and "accuracy".
class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual bool online() const = 0;
    virtual bool is_installed(std::string_view application_id) = 0;
    virtual void ask_for_rating() = 0;
    /// A line for the next crash report.
    virtual void leave_breadcrumb(std::string_view line) = 0;
    /// Tells iOS that the game is made for children, and nobody is to be tracked.
    virtual void decline_tracking() = 0;
};
