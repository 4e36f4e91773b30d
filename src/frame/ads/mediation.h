// The persistent controller of advertising: where and when the banner shows, and the interstitials.
#pragma once

#include "frame/actor.h"

#include <array>

class Advertising;

/// A change to one of these is no chance for an interstitial.
inline constexpr std::array rooms_nointer{rm_start, rm_parental, rm_lang};
/// Neither is a change from one of these, which takes the white fade.
inline constexpr std::array rooms_nointer_on_leave{rm_parental,       rm_main,
                                                   rm_new_menu,       rm_start,
                                                   rm_lang,           rm_change_lvl_difficulty,
                                                   rm_parent_control, rm_parental_roadmap,
                                                   rm_dressup};

class mediation final : public Actor {
public:
    using Actor::Actor;

    bool now_check_inter = false; ///< the next scene's start tries an interstitial
    double interTimer = 0;        ///< an interstitial may show only at 0; in the game's own frames
    bool int_load = false;        ///< one is loaded
    bool need_show_banner_after_transition = false;

    void hide_banner();
    void show_banner();
    /// After that long, puts the banner in the scene's corner and shows it, or asks for one.
    void place_banner_in(Frames wait) { banner_placing.start(wait); }

    /// Shows a loaded interstitial, or else the promotion. When it shows neither, it resumes all.
    void try_interstitial();

private:
    void on_create() override;
    void on_scene_start() override;
    void on_scene_end() override;
    void on_answer(const Value& answer) override;
    void on_early_step() override;
    void on_key_down(Key key) override;
    void on_step() override;
    void on_draw_overlay(Painter& painter) override;

    Advertising& advertising() const;
    bool promotion_shows() const;
    void measure_banner();
    void set_banner_position(Scene scene, bool show_now = false);
    void place_banner();
    void request_banner();
    void load_interstitial();
    void show_interstitial();
    void interstitial_loaded(bool loaded);
    void interstitial_closed();
    void check_loyalty();

    int interNmb = 0;
    bool entry_interstitial_due = false;
    Timer banner_request{*this, &mediation::request_banner};
    Timer audio_resuming{*this, [this] { game().audio().resume_all(); }};
    Timer banner_placing{*this, &mediation::place_banner};
    Timer interstitial_loading{*this, &mediation::load_interstitial};
    Timer loyalty_check{*this, &mediation::check_loyalty};
};

/// Suspends every entity but the caller and the core controllers.
void deact_all(Entity& caller);
