/*
 * Checks how an AudioSource plays its current clip and its one-shots, how it bounds its volume,
 * and how an AudioVolumeHandler spreads one volume over the channels beneath it. The tests start
 * sounds on fresh channels, advance simulated time with Frames and read the state back, so frame
 * counts follow from clip lengths at 60 frames a second. One-shots are seen in two ways: a list of
 * those still sounding, and a running count of those started, which a backend's own counter
 * catches up with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/audio/AudioVolumeHandler.h"
#include "tests/presentation/PresentationFixture.h"

namespace {
using engine::AudioSource;
using presentation_test::PresentationFixture;

class AudioChannelTest : public PresentationFixture {
  protected:
    AudioSource& NewChannel() { return engine.CreateObject("Channel").AddComponent<AudioSource>(); }
};

TEST_F(AudioChannelTest, TheCurrentClipPlaysForItsLengthUnlessItRepeats) {
    AudioSource& once = NewChannel();
    AudioSource& repeating = NewChannel();
    once.clip = repeating.clip = engine::MakeClip("music", 0.5f);
    repeating.loop = true;
    once.Play();
    repeating.Play();
    // The 0.5-second clip lasts 30 frames: it still plays after 29 and has ended after the 30th.
    Frames(29);
    EXPECT_TRUE(once.IsPlaying());
    Frames(1);
    EXPECT_FALSE(once.IsPlaying());
    Frames(10);
    EXPECT_TRUE(repeating.IsPlaying());
    // 40 frames have passed since Play, so the 30-frame clip has wrapped once and stands 10 frames
    // into its second pass.
    EXPECT_NEAR(repeating.PlaybackTime(), 10 * kFrame, 1e-9);
    repeating.Stop();
    EXPECT_FALSE(repeating.IsPlaying());
}

TEST_F(AudioChannelTest, WithoutAClipNothingPlays) {
    AudioSource& channel = NewChannel();
    channel.Play();
    EXPECT_FALSE(channel.IsPlaying());
    channel.PlayOneShot(nullptr);
    EXPECT_EQ(channel.OneShotCount(), 0u);
    // The two calls together leave exactly one log entry.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AudioChannelTest, OneShotsOverlapTheCurrentClipAndEachOther) {
    AudioSource& channel = NewChannel();
    channel.clip = engine::MakeClip("music", 10.0f);
    channel.Play();
    const auto longShot = engine::MakeClip("long", 1.0f);
    const auto shortShot = engine::MakeClip("short", 0.1f);
    channel.PlayOneShot(longShot);
    channel.PlayOneShot(shortShot, 0.5f);
    EXPECT_EQ(channel.OneShots().size(), 2u);
    Frames(6);  // the short one has ended, the long one and the music go on
    ASSERT_EQ(channel.OneShots().size(), 1u);
    EXPECT_EQ(channel.OneShots()[0].clip, longShot);
    EXPECT_TRUE(channel.IsPlaying());
    // This counts one-shots started, not those still sounding, so it stays at 2 after the short
    // one has left the list.
    EXPECT_EQ(channel.OneShotCount(), 2u);
}

// What a sound backend is told each frame: each one-shot once, and only while it still sounds; one
// that ended before the backend asked takes no other's place (that one would be heard twice).
TEST_F(AudioChannelTest, ABackendHearsEachNewOneShotOnceWhileItSounds) {
    AudioSource& channel = NewChannel();
    const auto longShot = engine::MakeClip("long", 1.0f);
    const auto shortShot = engine::MakeClip("short", 0.1f);
    // The backend's place in the sequence of one-shots. ForEachNewOneShot moves it forward, so it
    // has to persist from one call to the next.
    std::uint64_t heard = 0;
    const auto told = [&] {
        std::vector<std::string> names;
        channel.ForEachNewOneShot(
            heard, [&](const AudioSource::OneShot& shot) { names.push_back(shot.clip->name); });
        return names;
    };
    channel.PlayOneShot(longShot);
    EXPECT_EQ(told(), std::vector<std::string>{"long"});
    EXPECT_TRUE(told().empty());  // told already
    channel.PlayOneShot(shortShot);
    channel.PlayOneShot(longShot);
    EXPECT_EQ(told(), (std::vector<std::string>{"short", "long"}));
    channel.PlayOneShot(shortShot);
    Frames(12);  // the short one ends before the backend asks: it is never heard
    channel.PlayOneShot(longShot);
    EXPECT_EQ(told(), std::vector<std::string>{"long"});
    // Five one-shots were started and four were heard; the counter still reaches 5, because the
    // expired one is passed over and not left pending.
    EXPECT_EQ(heard, channel.OneShotCount());
}

TEST_F(AudioChannelTest, VolumeStaysWithinZeroToOne) {
    AudioSource& channel = NewChannel();
    const struct {
        // NaN needs its own case: it compares false with both limits, so a plain clamp would let
        // it through.
        float given, kept;
    } cases[] = {{0.25f, 0.25f},
                 {1.5f, 1.0f},
                 {-0.1f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        channel.SetVolume(c.given);
        EXPECT_FLOAT_EQ(channel.Volume(), c.kept) << c.given;
    }
}

TEST_F(AudioChannelTest, ADisabledChannelFallsSilent) {
    AudioSource& channel = NewChannel();
    channel.clip = engine::MakeClip("music", 10.0f);
    channel.Play();
    channel.PlayOneShot(channel.clip);
    // Both sounds last 10 seconds and no frame passes here, so only the deactivation can have
    // ended them.
    channel.Object().SetActive(false);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(channel.OneShots().empty());
}

TEST_F(AudioChannelTest, TheVolumeHandlerReachesInactiveChannelsBelowIt) {
    engine::GameObject* parent = nullptr;
    AudioSource* own = nullptr;
    AudioSource* hidden = nullptr;
    AudioSource* outside = nullptr;
    Load("Screen", [&](engine::Engine& e) {
        parent = &e.CreateObject("Panel");
        own = &parent->AddComponent<AudioSource>();
        engine::GameObject& inactive = e.CreateObject("Hidden", parent);
        inactive.SetActive(false);
        // The channel sits below an inactive object, so a search limited to active objects would
        // miss it.
        hidden = &e.CreateObject("Deep", &inactive).AddComponent<AudioSource>();
        outside = &e.CreateObject("Elsewhere").AddComponent<AudioSource>();
        parent->AddComponent<AudioVolumeHandler>();  // default 0.25
    });
    EXPECT_FLOAT_EQ(own->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(hidden->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(outside->Volume(), 1.0f);

    own->SetVolume(0.9f);
    parent->GetComponent<AudioVolumeHandler>()->Volume = 0.5f;
    // Switching the panel off and on makes the handler apply its Volume again, which also
    // overwrites the 0.9 set directly on the channel.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FLOAT_EQ(own->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(hidden->Volume(), 0.5f);
}

}  // namespace
