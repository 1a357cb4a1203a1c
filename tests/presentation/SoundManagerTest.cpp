/*
 * Drives the sound manager through the scene it boots in and checks what each audio channel then
 * holds: its clip, its volume, its one-shots. A test stores any volumes it needs first, because
 * loading already reads them, and then calls LoadBoot, which builds the root object, its channels
 * and numbered clips. Running a frame lets the manager start its own first track, so tests that
 * call it straight after loading see it before that. The scripted random draws are state shared by
 * the whole process and are cleared around each test.
 */
#include "game/presentation/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "tests/presentation/PresentationFixture.h"

namespace {
using engine::AudioSource;
using engine::ClipRef;
using presentation_test::PresentationFixture;

// Clips are named by prefix and position, so track0, track1 and track2 for a count of 3. A count
// of 0 gives an empty array, which the out-of-range cases use.
std::vector<ClipRef> Clips(const std::string& prefix, int count) {
    std::vector<ClipRef> clips;
    for (int i = 0; i < count; ++i)
        clips.push_back(engine::MakeClip(prefix + std::to_string(i), 2.0f));
    return clips;
}

// The manager as the first scene holds it: a root object with its four channels below it.
class SoundManagerTest : public PresentationFixture {
  protected:
    // The script is static, so it is cleared on both sides of a test: a draw left unused would
    // otherwise be handed to whichever test draws next.
    void SetUp() override { engine::Random::ClearScript(); }
    void TearDown() override { engine::Random::ClearScript(); }

    // Builds a fresh manager on each call and points the manager field at it, so a table test may
    // call this once per case. No frame runs here; the caller decides when the first one comes.
    void LoadBoot(int tracks = 3, int clicks = 3, int others = 5,
                  const std::function<void(SoundManager&)>& configure = {}) {
        Load("Boot", [this, tracks, clicks, others, configure](engine::Engine& e) {
            engine::GameObject& root = e.CreateObject("SoundManager");
            manager = &root.AddComponent<SoundManager>();
            manager->loop = Channel(e, root, "loop");
            manager->audio1Shot = Channel(e, root, "audio1Shot");
            manager->Other1Shot = Channel(e, root, "Other1Shot");
            manager->loopLocal = Channel(e, root, "loopLocal");
            manager->loopsounds = Clips("track", tracks);
            manager->clicksounds = Clips("click", clicks);
            manager->OtherSounds = Clips("event", others);
            // Runs after the channels and arrays are filled, so a test can replace any of them
            // before the first frame.
            if (configure) configure(*manager);
        });
    }
    static AudioSource& Channel(engine::Engine& e, engine::GameObject& root, const char* name) {
        return e.CreateObject(name, &root).AddComponent<AudioSource>();
    }
    AudioSource& Music() const { return *manager->loop; }
    AudioSource& Effects() const { return *manager->audio1Shot; }

    // Null until LoadBoot has run, and set to the newest manager by each further call.
    SoundManager* manager = nullptr;
};

// The number is reduced by the remainder of the array's size: 5 of 3 gives 2, 7 of 5 gives 2, 4 of
// 3 gives 1. A negative number passes only when it divides evenly: -5 of 5 leaves 0.
TEST_F(SoundManagerTest, ClipNumbersAreTakenModuloTheirArray) {
    struct Case {
        const char* what;
        // Functions rather than values, because the table is built before LoadBoot has made the
        // manager they read.
        std::function<void(SoundManager&)> call;
        std::function<ClipRef(SoundManager&)> heard;
        std::function<ClipRef(SoundManager&)> expected;
    };
    auto music = [](SoundManager& m) { return m.loop->clip; };
    // Clicks and events share the audio1Shot channel, and its list grows from case to case, so
    // only the newest entry belongs to the call just made.
    auto lastShot = [](SoundManager& m) { return m.audio1Shot->OneShots().back().clip; };
    auto brush = [](SoundManager& m) { return m.loopLocal->clip; };
    const std::vector<Case> cases = {
        {"track 5 of 3", [](SoundManager& m) { m.PlayLoopSound(5, 1.0f); }, music,
         [](SoundManager& m) { return m.loopsounds[2]; }},
        {"track 1 of 3", [](SoundManager& m) { m.PlayLoopSound(1, 1.0f); }, music,
         [](SoundManager& m) { return m.loopsounds[1]; }},
        {"event 7 of 5", [](SoundManager& m) { m.PlayOtherSound(7); }, lastShot,
         [](SoundManager& m) { return m.OtherSounds[2]; }},
        {"click 4 of 3", [](SoundManager& m) { m.PlayClickSound(4); }, lastShot,
         [](SoundManager& m) { return m.clicksounds[1]; }},
        {"brush 6 of 5", [](SoundManager& m) { m.PlayBrushSound(6); }, brush,
         [](SoundManager& m) { return m.OtherSounds[1]; }},
        {"brush -5 of 5", [](SoundManager& m) { m.PlayBrushSound(-5); }, brush,
         [](SoundManager& m) { return m.OtherSounds[0]; }},
    };
    // One manager serves all the cases. Neighbouring cases on the same channel expect different
    // clips, so a call that did nothing would be noticed.
    LoadBoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.call(*manager);
        EXPECT_EQ(c.heard(*manager), c.expected(*manager));
    }
    EXPECT_TRUE(manager->loopLocal->IsPlaying());
}

TEST_F(SoundManagerTest, AnEventSoundLogsItsNumberAsGiven) {
    LoadBoot();
    manager->PlayOtherSound(7);
    EXPECT_TRUE(Logged("7"));
    // The log keeps the 7 the caller gave, while the manager remembers the reduced index, 7 % 5 =
    // 2.
    EXPECT_EQ(manager->LastOtherSound(), 2);
}

// The remainder in C++ keeps the sign of the number, so -1 of 5, -4 of 3 and -6 of 5 all come to
// -1, which is no index. An empty array has no index to offer either, and ends in the same
// IndexError.
TEST_F(SoundManagerTest, NumbersOutsideTheArrayAfterTheModuloPlayNothing) {
    struct Case {
        const char* what;
        int tracks, others;
        std::function<void(SoundManager&)> call;
    };
    const std::vector<Case> cases = {
        {"negative event", 3, 5, [](SoundManager& m) { m.PlayOtherSound(-1); }},
        {"negative track", 3, 5, [](SoundManager& m) { m.PlayLoopSound(-4, 1.0f); }},
        {"negative brush", 3, 5, [](SoundManager& m) { m.PlayBrushSound(-6); }},
        {"no event sounds", 3, 0, [](SoundManager& m) { m.PlayOtherSound(0); }},
        {"no tracks", 0, 5, [](SoundManager& m) { m.PlayLoopSound(0, 1.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadBoot(c.tracks, 3, c.others);
        // Taken before the call, to show that the throw leaves the clips and the one-shot count as
        // they were.
        const ClipRef musicBefore = Music().clip;
        const ClipRef brushBefore = manager->loopLocal->clip;
        const auto shotsBefore = Effects().OneShotCount();
        EXPECT_THROW(c.call(*manager), engine::IndexError);
        EXPECT_EQ(Music().clip, musicBefore);
        EXPECT_EQ(manager->loopLocal->clip, brushBefore);
        EXPECT_EQ(Effects().OneShotCount(), shotsBefore);
    }
}

// PlayLoopSound sets the volume before it looks up the track. The first call gives 0.6 * 0.5 =
// 0.3; the second throws on track -1, yet its 0.6 * 1.0 = 0.6 stays on the channel while track 0
// remains the clip.
TEST_F(SoundManagerTest, AFailedTrackChangeKeepsTheNewVolume) {
    engine.Prefs().SetFloat("musicVolume", 0.6f);
    LoadBoot();
    manager->PlayLoopSound(0, 0.5f);
    EXPECT_THROW(manager->PlayLoopSound(-1, 1.0f), engine::IndexError);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.6f);
    EXPECT_EQ(Music().clip, manager->loopsounds[0]);
}

TEST_F(SoundManagerTest, AChannelMissingFromTheSceneIsANullReference) {
    LoadBoot();
    manager->audio1Shot = nullptr;
    EXPECT_THROW(manager->PlayClickSound(0), engine::NullReferenceError);
    EXPECT_THROW(manager->SoundSettingsChange(), engine::NullReferenceError);
}

// Two kinds of writer set the music volume and neither remembers the other. Enabling the manager
// and SoundSettingsChange give half the stored value, 0.6 / 2 = 0.3; PlayLoopSound gives the
// stored value times its own factor, 0.6 * 1.0 = 0.6.
TEST_F(SoundManagerTest, TheMusicVolumeIsWhateverTheLastWriterGaveIt) {
    engine.Prefs().SetFloat("musicVolume", 0.6f);
    engine.Prefs().SetFloat("soundVolume", 0.8f);
    LoadBoot();
    struct Step {
        const char* what;
        std::function<void()> act;
        float music;
    };
    // The steps build on one another in this order: each 0.3 after a 0.6 shows that the step
    // really wrote the volume.
    const std::vector<Step> steps = {
        {"enabled", [] {}, 0.3f},
        {"own first track", [&] { Frames(1); }, 0.3f},
        {"home screen track", [&] { manager->PlayLoopSound(0, 1.0f); }, 0.6f},
        {"slider moved", [&] { manager->SoundSettingsChange(); }, 0.3f},
        {"level track", [&] { manager->PlayLoopSound(1, 1.0f); }, 0.6f},
        {"re-enabled",
         [&] {
             manager->Object().SetActive(false);
             manager->Object().SetActive(true);
         },
         0.3f},
        {"volume stored lower, then a track",
         [&] {
             // Nobody tells the manager about this change, so the 0.2 shows that PlayLoopSound
             // reads the stored volume anew on each call.
             engine.Prefs().SetFloat("musicVolume", 0.2f);
             manager->PlayLoopSound(0, 1.0f);
         },
         0.2f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_FLOAT_EQ(Music().Volume(), s.music);
        // The three effect channels take the stored sound volume unscaled, and no music step may
        // disturb them.
        EXPECT_FLOAT_EQ(Effects().Volume(), 0.8f);
        EXPECT_FLOAT_EQ(manager->Other1Shot->Volume(), 0.8f);
        EXPECT_FLOAT_EQ(manager->loopLocal->Volume(), 0.8f);
    }
}

// The music is halved before it is clamped: 7.0 becomes 3.5 and then 1.0, where clamping first
// would have ended at 0.5.
TEST_F(SoundManagerTest, StoredVolumesOutsideTheirRangeAreClamped) {
    engine.Prefs().SetFloat("musicVolume", 7.0f);
    engine.Prefs().SetFloat("soundVolume", -2.0f);
    LoadBoot();
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
    EXPECT_FLOAT_EQ(Effects().Volume(), 0.0f);
}

TEST_F(SoundManagerTest, TheFirstFrameStartsItsOwnTrackAtHalfTheMusicVolume) {
    struct Case {
        const char* what;
        bool random;
        int initial;
        int scriptedDraw;
        int expectedTrack;
    };
    // In the random cases the initial index differs from the draw, and in the fixed cases the
    // scripted draw is 1 while track 2 is expected, so using the wrong source would show. Index 6
    // of 4 tracks wraps to 2.
    const std::vector<Case> cases = {
        {"random draw 3 of 4", true, 0, 3, 3},
        {"random draw 0 of 4", true, 2, 0, 0},
        {"fixed index 2", false, 2, 1, 2},
        {"fixed index 6 wraps", false, 6, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Random::ClearScript();
        // Scripted before the load, so the draw is waiting whenever the manager asks for it. A
        // fixed case leaves it unused, hence the clearing above.
        engine::Random::ScriptNext(c.scriptedDraw);
        LoadBoot(4, 3, 5, [&](SoundManager& m) {
            m.PlayLoopSoundRandom = c.random;
            m.initialLoopSoundIndex = c.initial;
        });
        Frames(1);
        EXPECT_EQ(manager->PlayingLoopIndex(), c.expectedTrack);
        EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
        if (c.random) {
            ASSERT_FALSE(engine::Random::RecentDraws().empty());
            // The draw's bounds are 0 and the number of tracks, not the last index.
            EXPECT_EQ(engine::Random::RecentDraws().back().a, 0);
            EXPECT_EQ(engine::Random::RecentDraws().back().b, 4);
        }
    }
}

TEST_F(SoundManagerTest, ARandomClickDrawsAmongAllClickVariants) {
    // Four clicks instead of the usual three, so that the scripted 3 is a valid index and the
    // bound of 4 must come from the array.
    LoadBoot(3, 4, 5);
    engine::Random::ScriptNext(3);
    manager->PlayClickSound();
    EXPECT_EQ(Effects().OneShots().back().clip, manager->clicksounds[3]);
    EXPECT_EQ(engine::Random::RecentDraws().back().b, 4);
}

TEST_F(SoundManagerTest, TwoClicksInQuickSuccessionOverlap) {
    LoadBoot();
    manager->PlayClickSound(0);
    Frames(3);
    manager->PlayClickSound(1);
    // Both shots are still listed after three frames: the second click joins the first instead of
    // replacing it.
    ASSERT_EQ(Effects().OneShots().size(), 2u);
    EXPECT_EQ(Effects().OneShots()[0].clip, manager->clicksounds[0]);
    EXPECT_EQ(Effects().OneShots()[1].clip, manager->clicksounds[1]);
}

TEST_F(SoundManagerTest, TheManagerServesEverySceneAndTracksRestartOnEntry) {
    LoadBoot();
    Frames(1);
    EXPECT_EQ(SoundManager::Instance.Get(), manager);

    // This scene creates no manager of its own, so the Instance found afterwards can only be the
    // one from Boot.
    Load("HomeScreen", [](engine::Engine& e) { e.CreateObject("Home"); });
    Frames(1);
    ASSERT_EQ(SoundManager::Instance.Get(), manager);
    SoundManager::Instance->PlayLoopSound(0, 1.0f);
    Frames(30);
    // The same clip is played again below, so the clip cannot reveal a restart; the play serial
    // and the playback time can.
    const auto serial = Music().PlaySerial();
    EXPECT_GT(Music().PlaybackTime(), 0.4);

    SoundManager::Instance->PlayLoopSound(0, 1.0f);  // home screen entered again
    EXPECT_EQ(Music().PlaySerial(), serial + 1);
    EXPECT_DOUBLE_EQ(Music().PlaybackTime(), 0.0);
    EXPECT_EQ(manager->PlayingLoopIndex(), 0);
}

TEST_F(SoundManagerTest, TheBrushSoundStartsAndStops) {
    LoadBoot();
    manager->PlayBrushSound(4);
    EXPECT_EQ(manager->loopLocal->clip, manager->OtherSounds[4]);
    EXPECT_TRUE(manager->loopLocal->IsPlaying());
    manager->StopBrushSound();
    EXPECT_FALSE(manager->loopLocal->IsPlaying());
}

}  // namespace
