/*
 * Sorts a command line into plain words, kept in order, and options looked up by name.
 */
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace bake {

/// A command's arguments: plain words, and options written `--name` or `--name=value`.
struct Arguments {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    explicit Arguments(std::span<char*> given) {
        for (const std::string argument : given) {
            // Splits at the first equals sign, so `--out=a=b` gives `out` the value `a=b`.
            const auto equals = argument.find('=');
            if (!argument.starts_with("--"))
                words.push_back(argument);
            else if (equals == argument.npos)
                options[argument.substr(2)];
            else
                options[argument.substr(2, equals - 2)] = argument.substr(equals + 1);
        }
    }

    bool has(const std::string& option) const { return options.contains(option); }
    // An option given without a value yields an empty string, not `otherwise`, which is for absent
    // options.
    std::string get(const std::string& option, const std::string& otherwise = "") const {
        return has(option) ? options.at(option) : otherwise;
    }
};

} // namespace bake
