// What the wallpapers and electric quests share: the controller that holds the stage table, the tips and
// the help hand, and the picture that plays the child's choices. Their arrows see a quest only through
// these two bases, so a quest adds its tables and its cartoon and nothing of the arrow.
#pragma once

#include "frame/actor.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprites.h"
#include "quests/rects.h"
#include "quests/tips.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Per stage: the sources, then the targets of source 0, of source 1, and so on. The first target of
/// source 0 is the one the help hand shows.
using QuestStages = std::vector<std::vector<QuestRects>>;

/// The regions that the child tried within one step, numbered from 1; 0 is none.
struct TryTallies {
    int first_wrong = 0;
    int last_wrong = 0;
    int first_done_including_right = 0;
    int last_done_including_right = 0;

    /// A drop on a region that plays nothing.
    void wrong(int region);
    /// A drop that plays a scene, right or wrong.
    void done(int region);
    void reset() { *this = {}; }
    /// "wrong_0" for none, "wrong_4" for one region, "wrong_2_9" for the first and the last.
    std::string wrong_word() const;
};

/// The skeleton scene of a quest.
class QuestPicture : public Actor {
public:
    using Actor::Actor;

    /// A red glow that a failure leaves on what was tried.
    struct RedMark {
        bool marked = false;
        std::string_view slot;
        std::string_view failure;   ///< the animation whose end sets it
        std::string_view animation; ///< the one picture it shows in; empty for every one
    };
    std::vector<RedMark> attachment_red_glow_arr;
    /// Set once the quest's end has begun; the picture then holds.
    bool game_ended = false;
    /// Set once the scene has been left for what comes next, by the quest's end or the desktop's key: it is
    /// left only once.
    bool leaving = false;

    void set_animation(std::string_view name);
    /// Marks what the animation `ended` failed on.
    void mark_failures(std::string_view ended);
    void clear_marks_hook();

    /// Plays the scene of the choice that the controller's `stage`, `mode_0`, `mode_1` and `mode_2` name.
    virtual void choice_hook() = 0;
    /// Shows whether a source is held, after a press, the start of tap mode and a miss: the wallpapers'
    /// idle hook, the electric quest's halo hook.
    virtual void held_hook() = 0;
};

class QuestController : public Actor {
public:
    explicit QuestController(const Birth& birth);

    int stage = 0;
    int mode_0 = 0; ///< 1 while a source is chosen, and after a choice until the next prompt
    int mode_1 = 0; ///< the target under the arrow's head, from 1; 0 none
    int mode_2 = 0; ///< the source last chosen; it stays after the release
    QuestStages coord_arr;
    QuestTips tips;
    SoundInstance tip_s;
    Frames help_counter = -1; ///< to the next help hand; negative while stopped
    SoundInstance help_snd;
    bool help_shown = false; ///< since the last prompt; the quest's prompt clears it
    TryTallies tallies;
    OwnedSprite spr_tip;

    /// Of the current stage; none past the table's end.
    const QuestRects& sources() const;
    /// Of the source last chosen.
    const QuestRects& targets() const;
    void stop_help_voice();

protected:
    /// Said with each drag of the help hand; none keeps it silent.
    std::optional<Cue> help_voice;

    /// Counts the help hand down while the tips show. A quest with a step of its own runs this first.
    void on_step() override;
    /// The tips, over the sources while none is held, else over the held one's targets.
    void on_draw(Painter& painter) override;
    /// Where the marker over `rect` stands: above it unless a quest turns it aside.
    virtual TipPlace tip_place(bool over_sources, const QuestRect& rect) const;
};
