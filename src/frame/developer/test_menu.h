// The developers' scene of buttons that lead anywhere.
#pragma once

#include "frame/touch/pulse_button.h"

/// The set-up of `rm_menu`. The scene once also held `obj_rm` and `obj_boxes_transition`, which do
/// nothing; they are not made.
void set_up_test_menu(Game& game);

struct Jump {
    enum class Way {
        straight,
        desktop_only,
        story,      ///< behind the curtain, in story mode
        debug_story ///< the same, with the debug drawing on
    };

    std::string_view type; ///< the entity type that the developers' layouts name the button by
    std::string_view caption;
    Scene target; ///< none for a button that does nothing
    Way way = Way::straight;
};

class JumpButton final : public obj_btn {
public:
    JumpButton(const Birth& birth, const Jump& jump) : obj_btn(birth), jump(jump) {}

    const Jump& row() const { return jump; }

    /// The enamel of its plate, by what it leads to; the drive's plate, without a caption, is a picture of
    /// its own.
    enum class Face { plain, stage, game, quest, tool, play };
    Face face = Face::plain;

private:
    void on_create() override;
    void on_tap() override;
    void on_draw(Painter& painter) override;

    Jump jump;
};

/// Tries a difficulty level until the map menu is next built, or leads back to the test menu.
class obj_button_dif_change final : public obj_btn {
public:
    using obj_btn::obj_btn;

    static constexpr int way_back = 3;

    int to_dif_lvl = 1;

private:
    void on_create() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;
};
