/*
 * Plays keyed numbers over a clock that its owner advances. Each play call hands the clock's time
 * to the elements, which find the pair of keys around it, ease between their values through a
 * curve and leave the result in current_value. The clock keeps plain pointers to its elements, so
 * they must outlive it and stay in place.
 */
#include "minigames/bulldozer/keyframes.h"

#include "assets/minigames/bulldozer.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

AnimationCurve::AnimationCurve(const Curve* curve, double speed) : curv_spd(speed) {
    if (!curve)
        return;
    name = curve->name;
    channels.assign(curve->channels.begin(), curve->channels.end());
}

double AnimationCurve::evaluate(int channel, double position) {
    if (channel < 0 || channel >= int(channels.size()))
        return 0;
    curv_pos = position;
    return channels[std::size_t(channel)](std::min(position, 1.0));
}

// The limit lies just above 1 so that a finished position still passes the test for wrapping. From
// 1, a wrapped step of 0.05 returns 0.05, not 0.
double AnimationCurve::move(bool wrap) {
    constexpr double furthest = 1.01;
    if (wrap && curv_pos >= 1)
        curv_pos = 0;
    curv_pos = std::clamp(curv_pos + curv_spd, 0.0, furthest);
    return curv_pos;
}

std::string AnimationCurve::toString() const {
    std::string text = fmt::format("{{\n\tCurve : {}\n\tChannels : {{\n", name);
    for (std::size_t index = 0; index < channels.size(); ++index)
        text += fmt::format("\t\t{} : {}\n", index, channels[index].name);
    return text + "\t}\n}";
}

seq_element::seq_element(std::vector<double> keys, std::vector<double> values,
                         std::optional<AnimationCurve> curve, std::vector<int> chanels)
    : keys(std::move(keys)), values(std::move(values)),
      curve(curve ? *curve : AnimationCurve(&crv_tractor_limbs, 0.05)), chanels(std::move(chanels)),
      current_value(this->values.empty() ? 0 : this->values.front()) {
    if (this->chanels.empty())
        this->chanels = {0};
}

// With keys 0 and 10 and values 0 and 4, a time of 5 gives 4 times the curve's value at 0.5. On
// the last key both ends are the same, so the value holds.
void seq_element::calculate(double t) {
    if (keys.empty() || values.size() != keys.size())
        return;
    const int last = int(keys.size()) - 1;
    const int a = std::min(index, last);
    const int b = std::min(a + 1, last);
    const double span = keys[std::size_t(b)] - keys[std::size_t(a)];
    const double p = span > 0 ? std::clamp((t - keys[std::size_t(a)]) / span, 0.0, 1.0) : 1;
    if (p >= 1)
        index = b;
    // A channel list shorter than the keys repeats its last entry.
    const int channel = chanels[std::size_t(std::min(index, int(chanels.size()) - 1))];
    current_value = values[std::size_t(a)] +
                    (values[std::size_t(b)] - values[std::size_t(a)]) * curve.evaluate(channel, p);
}

std::string seq_element::toString() const {
    return fmt::format("key: {} vals: {} val: {} ind: {}", keys, values, current_value, index);
}

seq_struct::seq_struct(double length, double speed, std::function<void()> callback)
    : lenght(length), spd(speed), callback_func(std::move(callback)) {}

void seq_struct::play() {
    if (!is_playing)
        return;
    // The callback runs before the elements are worked out, so one that calls start_play makes
    // them show time 0 in this same call, and the loop has no idle frame.
    if (frame >= lenght) {
        is_playing = false;
        if (callback_func)
            callback_func();
    }
    for (seq_element* element : elements)
        if (element)
            element->calculate(frame);
    frame += spd;
}

void seq_struct::start_play() {
    is_playing = true;
    frame = 0;
    for (seq_element* element : elements)
        if (element)
            element->reset_index();
}

bool seq_struct::add_element(seq_element& element, const std::function<void(const std::string&)>& debug) {
    if (element.keys.empty() || element.values.empty() || element.keys.size() != element.values.size()) {
        if (debug)
            debug(fmt::format("wrong keys values {} {}", element.keys, element.values));
        return false;
    }
    elements.push_back(&element);
    return true;
}
