// The map's two screens side by side, and how they scroll under a finger.
#pragma once

enum class MapScreen { supermarket, playground };

class MapScreens {
public:
    /// From one screen to the next.
    static constexpr double spacing = 1440;

    explicit MapScreens(MapScreen shown) : settled(shown), offset(offset_of(shown)) {}

    /// From `-spacing`, which shows the playground, to 0.
    double shift_x() const { return offset; }
    /// The screen that it rests on, or eases towards.
    MapScreen screen() const { return settled; }
    bool dragged() const { return pressed; }

    void settle_on(MapScreen screen) { settled = screen; }
    /// A grab while it eases counts from the nearer screen.
    void grab(double pointer_x);
    /// Answers whether the drag went far enough to change screens.
    bool release();
    void step(double pointer_x);

private:
    static constexpr double offset_of(MapScreen screen) {
        return screen == MapScreen::supermarket ? 0 : -spacing;
    }

    MapScreen settled;
    double offset;
    bool pressed = false;
    double pressed_pos_x = 0;
    double prew_shift_x = 0;
};
