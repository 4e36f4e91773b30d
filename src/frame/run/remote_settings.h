// Applies remote configuration and the difficulty predictor's answer to the run.
#pragma once

#include "platform/math/numbers.h"

#include <string_view>
#include <utility>
#include <vector>

class Game;
class Value;

class RemoteSettings {
public:
    explicit RemoteSettings(Game& game) : game(game) {}

    /// Starts the extension with the built-in defaults.
    void start();
    /// Reads, reports and applies every key.
    void read();
    /// Answers whether there are fresh values to read.
    bool take_answer(const Value& answer);
    void step();

private:
    void report(std::string_view key, double value);
    void report_defaults();

    Game& game;
    std::vector<std::pair<std::string_view, double>> map_remote_variables_value;
    bool start_fetch_counter = false;
    double counter_fetch = seconds(100); ///< in the game's own frames
};
