/*
 * Turns the spelling of a key into its `Key`: the table of fixed names is tried first, then single
 * letters, then digits and function keys whose names are built from their numbers. The later
 * groups rely on `Key` listing their members in unbroken order, because `after` counts on from the
 * first of each group. The spelling is lowered once at the start, so a table entry has to be in
 * lower case to be found.
 */
#include "platform/input/key.h"

#include <cctype>
#include <string>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Key> named_keys[] = {
    {"back", Key::back},
    {"escape", Key::back},
    {"ac back", Key::back},
    {"left", Key::left},
    {"right", Key::right},
    {"up", Key::up},
    {"down", Key::down},
    {"return", Key::enter},
    {"keypad enter", Key::enter},
    {"space", Key::space},
    {"tab", Key::tab},
    {"backspace", Key::backspace},
    {"insert", Key::insert},
    {"delete", Key::del},
    {"home", Key::home},
    {"end", Key::end},
    {"pageup", Key::page_up},
    {"pagedown", Key::page_down},
    {"left shift", Key::left_shift},
    {"right shift", Key::right_shift},
    {"left ctrl", Key::left_control},
    {"right ctrl", Key::right_control},
    {"left alt", Key::left_alt},
    {"right alt", Key::right_alt},
    {"keypad /", Key::keypad_divide},
    {"keypad *", Key::keypad_multiply},
    {"keypad +", Key::keypad_plus},
    {"keypad -", Key::keypad_minus},
    {"right button", Key::right_button},
    {"wheel up", Key::wheel_up},
    {"wheel down", Key::wheel_down},
};

// Does not check the range, so `steps` must stay inside the group: `Key::a` and 2 give `Key::c`.
Key after(Key first, int steps) {
    return Key(int(first) + steps);
}

} // namespace

std::optional<Key> key_named(std::string_view spelling) {
    std::string name;
    // Unsigned, since std::tolower is undefined for the negative values that a plain char may
    // hold.
    for (const unsigned char letter : spelling)
        name += char(std::tolower(letter));

    for (const auto& [known, key] : named_keys)
        if (name == known)
            return key;
    // Only a lone letter counts: "f" is `Key::f`, while "f1" falls through to the function keys.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return after(Key::a, name[0] - 'a');
    for (int digit = 0; digit <= 9; ++digit) {
        if (name == std::to_string(digit))
            return after(Key::digit_0, digit);
        if (name == std::string("keypad ") + char('0' + digit))
            return after(Key::keypad_0, digit);
    }
    // "f12" is 11 steps after `Key::f1`.
    for (int number = 1; number <= 12; ++number)
        if (name == 'f' + std::to_string(number))
            return after(Key::f1, number - 1);
    return std::nullopt;
}
