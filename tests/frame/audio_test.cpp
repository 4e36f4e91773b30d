/*
 * Plays sounds in the started game and checks which of them still run after scene changes, pauses,
 * switches and elapsed frames. A test starts its sounds through the free functions, the sound
 * manager or an engine object, moves time on with the pilot, then asks the game's own list or the
 * Audio object what is left. The fixture has already entered a scene, so the music in
 * state.bg_sound is running before a test body begins. Handles identify single instances and read
 * as false where no sound was started.
 */
#include "frame/audio/engine_sounds.h"
#include "frame/audio/sound_buttons.h"
#include "frame/audio/sound_manager.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/bare_game.h"

#include "assets/frame/audio.h"
#include "assets/minigames/mulcher.h"
#include "assets/voice/welcome.h"

using testing::ElementsAre;

namespace {

class Sounds : public BareGame {
protected:
    // Bound after the BareGame constructor has finished, so the game it refers to already exists.
    Audio& audio = game.audio();
};

TEST_F(Sounds, MusicRunsOnAcrossItsScenesAndEffectsEndWithTheirs) {
    const SoundInstance tune = state.bg_sound;
    const SoundInstance loop = snd_loop(game, snd_race_fireworks_fly);
    const SoundInstance line = play_file(game, voice::welcome::goodbye_1);
    const SoundInstance stream = game.sound_manager().play_file_snd(sm_intro_ogg);
    ASSERT_TRUE(tune && loop && line && stream);

    enter(rm_gasStation);
    enter(rm_tractor_minigame);
    // Asks for the very handle taken at the start: a second copy of the tune, or a restart under a
    // new handle, would fail here.
    EXPECT_THAT(audio.instances(snd_bg_games), ElementsAre(tune));
    // With the tune as the one sound left, the loop, the voice line and the streamed file must all
    // have ended.
    EXPECT_EQ(audio.playing_count(), 1);
    enter(rm_game);
    EXPECT_EQ(audio.playing_count(), 0);
    enter(rm_new_menu);
    EXPECT_TRUE(audio.is_playing(snd_bg));
}

TEST_F(Sounds, ALoopPausedForLongIsStillStoppedWithItsScene) {
    const SoundInstance loop = snd_loop(game, snd_race_fireworks_fly);
    audio.pause_all();
    pilot.step(seconds(10));
    audio.resume_all();
    pilot.step();
    EXPECT_TRUE(snd_is_playing(game, loop));
    enter(rm_new_menu);
    // Asks the Audio object and not the game's list, so a loop that was dropped from the list but
    // went on sounding would be caught.
    EXPECT_FALSE(audio.is_playing(loop));
}

TEST_F(Sounds, AStoppedSoundCallsBackWithinTwoSecondsAndIsForgotten) {
    int calls = 0;
    const SoundInstance loop = snd_play(
        game, snd_all_wrong,
        {.loop = true, .call_back_object = world.create<Actor>(), .call_back_event = [&] { ++calls; }});
    snd_stop(game, loop);
    EXPECT_FALSE(snd_is_playing(game, loop));
    // Stopping silences the loop at once, but its entry stays in the list until the callback is
    // due.
    EXPECT_TRUE(snd_is_registered(game, loop));
    pilot.step(seconds(2));
    EXPECT_FALSE(snd_is_registered(game, loop));
    EXPECT_EQ(calls, 1);
}

// The list keeps the game's clock: in a scene of sixty frames a second the two seconds are still two.
TEST_F(Sounds, AStoppedSoundCallsBackAfterTheSameTwoSecondsInAFasterScene) {
    enter(rm_windows);
    ASSERT_EQ(world.frame_rate(), 2 * frame_rate);
    int calls = 0;
    const SoundInstance loop = snd_play(
        game, snd_all_wrong,
        {.loop = true, .call_back_object = world.create<Actor>(), .call_back_event = [&] { ++calls; }});
    snd_stop(game, loop);
    // At sixty frames a second 1.1 seconds are 66 steps. A list that took two seconds for 2 * 30 =
    // 60 steps would have called back by now. The next 60 steps reach 126, past the true 120.
    pilot.step(world.seconds(1.1));
    EXPECT_EQ(calls, 0);
    pilot.step(world.seconds(1));
    EXPECT_EQ(calls, 1);
}

TEST_F(Sounds, TheSwitchesRefuseWhatTheyCover) {
    state.music = false;
    EXPECT_FALSE(snd_play_music(game, snd_bg));
    // The music switch covers music alone, so an effect still starts.
    EXPECT_TRUE(insp(game));

    pilot.tap(world.create<obj_btn_sound>({100, 100}));
    EXPECT_FALSE(progress[saved::sound]);
    // Each call runs only if the one before it was refused, so a pass means that the effect, the
    // voice and the streamed file were all tried.
    EXPECT_FALSE(insp(game) || insp_voice(game) || game.sound_manager().play_file_snd(sm_intro_ogg));
    EXPECT_EQ(audio.playing_count(), 0);
    EXPECT_TRUE(game.sound_manager().play_file_snd("goodbye_1", {.play_when_off = true}));
}

TEST_F(Sounds, EverythingWaitsWhileTheApplicationIsInTheBackground) {
    const SoundInstance line = play_file(game, voice::welcome::goodbye_1);
    pilot.pause();
    pilot.step(seconds(10));
    pilot.resume();
    pilot.step();
    EXPECT_TRUE(file_is_playing(game, line));
    // The cast drops a fraction of a frame and the added one makes up for it, so the steps reach
    // past the end of the line.
    pilot.step(int(file_frames(game, line)) + 1);
    EXPECT_FALSE(is_voice_play(game));
}

TEST_F(Sounds, ThePraiseStandsClearOfItsChimeAndOfTheMusic) {
    const SoundInstance tune = state.bg_sound;
    const SoundInstance chime = insp(game);
    const SoundInstance engine =
        game.sound_manager().play_file_snd(snd_mulcher_normal_gr_ogg, {.loop = true});
    const SoundInstance praise = insp_voice(game);
    ASSERT_TRUE(tune && chime && engine && praise);
    pilot.step(3);
    const auto gain = [&](SoundInstance instance) {
        for (const Audio::Live& live : audio.live())
            if (live.instance == instance)
                return live.gain;
        // A sound that is no longer live gives -1, which matches none of the expected gains, so an
        // early end cannot pass for a lowered volume.
        return -1.0;
    };
    EXPECT_NEAR(gain(chime), 0.25, 0.01);
    EXPECT_NEAR(gain(engine), 0.25, 0.01);
    EXPECT_NEAR(gain(tune), 0.32, 0.01);
    EXPECT_EQ(gain(praise), 1);
    // The extra second after the praise leaves time for the lowered sounds to climb back to full
    // gain.
    pilot.step(int(file_frames(game, praise)) + seconds(1));
    EXPECT_EQ(gain(engine), 1);
    EXPECT_EQ(gain(tune), 1);
}

TEST_F(Sounds, PraiseAlternatesAndOnlyEveryThirdMistakeIsAnswered) {
    state.local = "de";
    for (int praise = 0; praise < 3; ++praise)
        insp_voice(game);
    EXPECT_THAT(pilot.logged(Log::Kind::voice), ElementsAre("voiceover/welcome/de/inspiration_yes_1",
                                                            "voiceover/welcome/de/inspiration_yes_2",
                                                            "voiceover/welcome/de/inspiration_yes_1"));
    EXPECT_FALSE(play_file(game, voice::welcome::inspiration_yes_1)) << "it is still being said";

    std::vector<int> answered;
    for (int mistake = 1; mistake <= 9; ++mistake) {
        if (dism_voice(game))
            answered.push_back(mistake);
        // The praise still being said blocks the answer to the third mistake. From the fourth on
        // the voice is cut after each attempt, so the sixth and the ninth find silence and are
        // answered.
        if (mistake > 3)
            off_voice(game);
    }
    EXPECT_THAT(answered, ElementsAre(6, 9));
}

TEST_F(Sounds, AnEngineRunsOneLoopAtATimeAndFallsSilentWhenFreed) {
    const EngineSounds::Files files{.idle_sound_file = snd_all_right_0,
                                    .move_sound_file = snd_all_right_1,
                                    .start_sound_file = snd_all_wrong};
    const auto loops = [&] {
        return std::pair(audio.instances(files.idle_sound_file).size(),
                         audio.instances(files.move_sound_file).size());
    };
    {
        // The inner block ends the engine's life while its idle loop is running, so the last check
        // shows that destruction alone stops it.
        EngineSounds engine(game, files);
        engine.play_move_sound();
        engine.play_move_sound();
        EXPECT_EQ(loops(), std::pair(0ul, 1ul));

        engine.start_engine();
        engine.engine_sound_step_controll();
        // While the start sound runs neither loop may play. The idle loop is expected after three
        // seconds and one more control step, which the test makes itself.
        EXPECT_EQ(loops(), std::pair(0ul, 0ul));
        pilot.step(seconds(3));
        engine.engine_sound_step_controll();
        EXPECT_EQ(loops(), std::pair(1ul, 0ul));
    }
    EXPECT_EQ(loops(), std::pair(0ul, 0ul));
}

} // namespace
