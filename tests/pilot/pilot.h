// The whole game with no window and no sound card, moved one frame at a time. See docs/pilot.md.
#pragma once

#include "frame/game.h"
#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"
#include "platform/input/key.h"
#include "platform/log.h"
#include "platform/storage/value.h"
#include "platform/world/world.h"

class Child;
class MouseHand;
class TemporaryFolder;
class Toddler;
struct Image;

struct LogEntry {
    std::int64_t frame;
    Log::Kind kind;
    std::string name;
    std::string value;
};

/// The file that turns every service on, for `RuntimeOptions::services_file`.
std::string example_services();

class Pilot {
public:
    /// Empty folders stand for the package beside the executable and for fresh, temporary data.
    explicit Pilot(RuntimeOptions options = {});
    ~Pilot();

    /// Ends the game without warning, and starts it again on the same data.
    void restart();

    Game& game() const { return *running; }
    World& world() const { return running->world(); }
    Scene scene() const { return world().scene(); }
    const RuntimeOptions& options() const { return settings; }

    /// Fills pixels in every frame.
    bool render = false;
    /// Hears of every frame that was run, by whoever.
    std::function<void()> after_frame;
    /// The toddler keeps off the home button and the back key, and so stays in the scene.
    bool toddler_stays = false;
    /// How often, from 0 to 1, the model child drives on where a scene asks it to wait, and so falls now and
    /// then: in the truck's course, at a moving part. Never, by default.
    double model_child_haste = 0;

    /// Frames stop passing once the game has quit.
    void step(int frames = 1);
    /// False when `done` has not come to hold within `limit` frames.
    bool step_until(const std::function<bool()>& done, int limit = seconds(60));
    /// Steps until that scene is entered and its curtain is gone.
    bool settle_in(Scene scene, int limit = seconds(60));

    /// From now on, and after restarts, the fingers below are a mouse's, as a window would hear it: the
    /// left button is one, a right click pins a second, and a third borrows the left button.
    void use_mouse_alone();
    /// From now on, and after restarts, the truck's course opens as its editor on the desktop, as the game's
    /// launch option makes it.
    void open_truck_editor();

    // Through the input queue, in display pixels. None of these runs a frame.
    void down(int finger, Vec2 pixel);
    void move(int finger, Vec2 pixel);
    void up(int finger);
    void key(Key key, bool down);
    void pause();
    void resume();
    Vec2 on_display(Vec2 scene_point) const;

    // Whole gestures of the first finger, in scene units, with the frames that they take.
    void tap(Vec2 point);
    void tap(const Entity& entity) { tap(entity.box().centre()); }
    void drag(Vec2 from, Vec2 to, int frames = 12);
    void press(Key key = Key::back);

    /// Sets and saves a progress key, also before the game has loaded its store.
    void set(std::string_view key, Value value);
    /// Lets start-up finish, then enters the scene as the game would.
    void go_to(Scene scene, Vehicle vehicle = Vehicle::mulcher, bool endless = false);
    /// Goes to the older menu and puts the three-vehicle carousel in place of its own, with that vehicle in
    /// the middle; `after_story` as when a story has just ended.
    void place_carousel(Vehicle vehicle = Vehicle::mulcher, bool after_story = false);

    /// The model child plays until the scene changes, or changes to `until`; false when the frames run out.
    bool play(int frames, Scene until = {});
    bool play_until(const std::function<bool()>& done, int frames);
    /// The toddler plays, and then lets go of everything.
    void mash(int frames);

    /// Runs one frame with pixels.
    Image shot();
    bool save_shot(std::string_view file);

    /// All that was logged since it was last cleared.
    std::vector<LogEntry> log;
    std::vector<std::string> logged(Log::Kind kind) const;
    std::vector<std::string> missing() const { return logged(Log::Kind::missing); }
    /// How many entries of that kind have `text` in their name or value.
    int count_logged(Log::Kind kind, std::string_view text) const;

private:
    void start();

    std::unique_ptr<TemporaryFolder> own_data;
    RuntimeOptions settings;
    std::unique_ptr<Game> running;
    std::unique_ptr<Child> child;
    std::unique_ptr<Toddler> toddler;
    bool mouse_alone = false;
    bool truck_editor = false;
    std::unique_ptr<MouseHand> mouse;
    int scenes_entered = 0;
};
