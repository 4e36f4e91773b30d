// Settings that the maker can change after the game has shipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// It fetches by itself, and answers "remote_config" with "fetch" 1, or 0 when that failed.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// `defaults` is "key;value;key;value". They hold until a fetch brings others.
    virtual void start(std::string_view defaults) = 0;
    virtual std::optional<double> number(std::string_view key) const = 0;
    /// Empty for a key without a value.
    virtual std::string text(std::string_view key) const = 0;
};
