// A small keyframe player that an entity advances itself, once a frame, to move the pieces it draws.
#pragma once

#include "platform/assets.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One of the game's curves with a position of its own. Without a curve every value is 0.
class AnimationCurve {
public:
    explicit AnimationCurve(const Curve* curve = nullptr, double speed = 0);

    /// The channel's value at the position, which is kept; read at most at 1. A channel that the curve
    /// lacks gives 0 and keeps nothing.
    double evaluate(int channel, double position);
    double evaluate(int channel) { return evaluate(channel, curv_pos); }
    /// Steps the kept position, held within 0..1.01; with `wrap`, a position of 1 or more starts at 0.
    double move(bool wrap = false);
    void clear() { curv_pos = 0; }
    std::string toString() const;

    std::string_view name; ///< of the curve, empty without one
    std::vector<CurveChannel> channels;
    double curv_pos = 0;
    double curv_spd = 0;
};

/// One number keyed over a timeline's clock, eased between its keys.
class seq_element {
public:
    /// Without a curve it eases by the limbs' curve at a speed of 0.05.
    seq_element(std::vector<double> keys = {0}, std::vector<double> values = {0},
                std::optional<AnimationCurve> curve = {}, std::vector<int> chanels = {0});

    /// Its value at the clock time `t`; it moves on by at most one key a call.
    void calculate(double t);
    void reset_index() { index = 0; }
    std::string toString() const;

    std::vector<double> keys;
    std::vector<double> values;
    AnimationCurve curve;
    std::vector<int> chanels;
    double current_value = 0;
    int index = 0;
};

/// A clock of a fixed length that drives its elements; at its end it stops and calls back, and a
/// callback that starts it again makes it loop.
class seq_struct {
public:
    explicit seq_struct(double length = 30, double speed = 1, std::function<void()> callback = {});

    void play();
    void start_play();
    /// Refuses an element without keys, or with keys and values that differ in number, with a debug line.
    bool add_element(seq_element& element, const std::function<void(const std::string&)>& debug = {});

    std::vector<seq_element*> elements;
    double lenght;
    double frame = 0;
    double spd;
    bool is_playing = false;
    std::function<void()> callback_func;
};
