// The toddler let loose on a scene, and after every burst the model child sent to finish what it leaves.
#pragma once

#include "pilot/pilot.h"

/// One way into one scene. Everything about a visit follows from its way in and its number, so the two are a
/// test case.
struct Visit {
    /// The way in, by its name such as "drive" or "endless loader".
    Visit(std::string_view way_in, int number);
    /// Takes the ways in in turn, as the numbers go.
    explicit Visit(int number);

    std::string_view name;
    RuntimeOptions options;
    Scene scene;
    Vehicle vehicle;
    bool endless;
    int level;
    Frames mashing;
    /// Half of the toddlers go home often, and the others never: these meet the scenes' later steps.
    bool toddler_stays;

    struct Outcome {
        /// What went wrong, and after which burst of mashing; empty when nothing did.
        std::string fault;
        int bursts = 0;
        /// After which the scene had changed, or was changing: the toddler went home, or finished it.
        int bursts_away = 0;
    };

    std::string describe() const;
    Outcome make() const;
};

/// From the state the game is in, the model child finishes the scene forward, or in an endless game
/// reaches its next level. Answers what kept it from that; empty when nothing did. Changes the game.
/// A developer's scene ends at the developers' menu: given `developers_scene`, a scene that the toddler
/// opened from that menu, after `through_menu` or while the game settles, is none of the visit's.
std::string play_on(Pilot& pilot, Scene developers_scene = {}, bool through_menu = false);
