// The street's editor, on the desktop only: scenery and goals placed, dragged, re-layered and removed,
// and the whole street written back as its text.
#pragma once

#include "frame/touch/receiver.h"

#include <string>

/// Space opens it; Ctrl+S writes the street. On a phone it goes at once.
class obj_platformEdit final : public Actor {
public:
    using Actor::Actor;

    int init = 0; ///< 0 closed, 1 opening, 2 open

    /// The street as the scene holds it now, in the text of its map.
    std::string street_text() const;

private:
    void on_create() override;
    void on_step() override;
    void on_key_up(Key key) override;
};

/// What a chooser offers, with its place in the list.
class obj_chooser : public mtObj {
public:
    obj_chooser(const Birth& birth, int last);

    int select = 0;
    double scale_of_preview = 1;

protected:
    void on_right_release(int by);
    void choose(int index);
    void on_draw(Painter& painter) override;
    void on_key_up(Key key) override;

    virtual Sprite preview() const = 0;
    virtual std::string caption() const = 0;
    virtual void place(Vec2 at) = 0;
    virtual Key place_key() const = 0;

private:
    int last;
};

class obj_decorChoose final : public obj_chooser {
public:
    explicit obj_decorChoose(const Birth& birth);

private:
    void on_touch_up() override { choose(select - 1); }
    void on_key_up(Key key) override;
    Sprite preview() const override;
    std::string caption() const override;
    void place(Vec2 at) override;
    Key place_key() const override { return Key::d; }
};

class obj_goalChoose final : public obj_chooser {
public:
    explicit obj_goalChoose(const Birth& birth);

private:
    void on_touch_up() override { choose(select + 1); }
    void on_key_up(Key key) override;
    void on_draw(Painter& painter) override;
    Sprite preview() const override;
    std::string caption() const override;
    void place(Vec2 at) override;
    Key place_key() const override { return Key::o; }
};
