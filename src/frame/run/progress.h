// The progress store: all that the game keeps between runs, in the file "game.data".
#pragma once

#include "frame/run/difficulty.h"
#include "frame/run/progress_keys.h"

#include <memory>
#include <string>

class Storage;
class Value;

/// Read it as `progress[saved::last_play]`. A stored value of the wrong type stays where it is and
/// reads as its key's default. A change reaches the file with the next `save_setting`.
class Progress {
public:
    explicit Progress(Storage& storage);
    ~Progress();

    bool operator[](saved::Flag key) const;
    int operator[](saved::Whole key) const;
    double operator[](saved::Real key) const;
    std::string operator[](saved::Text key) const;
    bool flag(saved::FlagList key, int index) const;

    void set(saved::Flag key, bool value);
    void set(saved::Whole key, int value);
    void set(saved::Real key, double value);
    void set(saved::Text key, std::string_view value);
    /// The list grows when the index lies beyond it.
    void set_flag(saved::FlagList key, int index, bool value);
    /// Sets and saves a value that is higher than the stored one; answers whether it was.
    bool raise(saved::Whole key, int value);

    Difficulty difficulty() const;
    bool in_first_session() const { return (*this)[saved::sess_cnt] == 1; }

    void save_setting();
    /// Reads the file, gives every missing key its default, and saves. A damaged file is moved aside and
    /// the save before it stands in; with none, the store starts empty.
    void load_setting();

    /// The whole store, and any key by its name, for tools.
    const Value& values() const { return *store; }
    void set_value(std::string_view name, Value value);

private:
    void default_setting();
    void init_setting(std::string_view name, Value value);

    Storage& storage;
    std::unique_ptr<Value> store;
};
