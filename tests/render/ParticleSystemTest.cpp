// Particle systems: play and stop (on the systems below too, hidden ones included), the first
// burst's count, the end of a one-shot effect, and independence from the shared random stream.
#include <gtest/gtest.h>

#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public EngineFixture {
  protected:
    ParticleSystem& System(GameObject& o, int burst) {
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.bursts = {{0, burst}};
        ps.startLifetime = 0.5f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayAndStopActOnTheSystemsBelowIncludingHiddenOnes) {
    GameObject& root = Object("wheel");
    GameObject& shown = Object("shown", &root);
    GameObject& hidden = Object("hidden", &root);
    hidden.SetActive(false);
    ParticleSystem& top = System(root, 10);
    ParticleSystem& a = System(shown, 5);
    ParticleSystem& b = System(hidden, 5);

    top.Play();
    EXPECT_TRUE(top.IsPlaying());
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_EQ(top.Particles().size(), 10u);  // a burst at time 0 comes out with the Play

    top.Stop();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(top.Particles().size(), 10u);  // those out live on

    a.Play(false);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(top.IsPlaying());
}

TEST_F(ParticleSystemTest, TheFirstBurstCountSizesTheBurst) {
    ParticleSystem& ps = System(Object("fx"), 30);
    ps.bursts.push_back({0.2f, 7});
    ps.SetFirstBurstCount((250 / 10) * 4);
    EXPECT_EQ(ps.FirstBurstCount(), 100);
    ps.Play();
    EXPECT_EQ(ps.Particles().size(), 100u);
    Frames(13);  // the second burst, at 0.2 s
    EXPECT_EQ(ps.Particles().size(), 107u);

    ParticleSystem& none = Object("plain").AddComponent<ParticleSystem>();
    EXPECT_THROW(none.SetFirstBurstCount(4), IndexError);
    EXPECT_THROW((void)none.FirstBurstCount(), IndexError);
}

TEST_F(ParticleSystemTest, AOneShotEffectEndsWhenItsLastParticleHasDied) {
    ParticleSystem& ps = System(Object("fx"), 3);
    ps.duration = 0.25f;
    ps.Play();
    Frames(20);  // 0.33 s: the cycle is over, the particles (0.5 s) still fly
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsEmitting());
    Frames(12);
    EXPECT_TRUE(ps.Particles().empty());
    EXPECT_FALSE(ps.IsPlaying());

    ps.Play();  // a restart (stop, then play) starts over
    ps.Stop();
    ps.Play();
    EXPECT_EQ(ps.Particles().size(), 6u);
}

TEST_F(ParticleSystemTest, ALoopingSystemRepeatsItsBurstsAndRate) {
    ParticleSystem& ps = System(Object("fx"), 2);
    ps.loop = true;
    ps.duration = 0.5f;
    ps.startLifetime = 10;
    ps.rateOverTime = 6;
    ps.Play();
    Frames(60);  // two cycles: 2 bursts more, and 6 per second
    EXPECT_NEAR(static_cast<double>(ps.Particles().size()), 2 + 2 * 2 + 6, 1);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, EffectsDrawNothingFromTheSharedRandomStream) {
    Random::Seed(42);
    const int expected = Random::Range(0, 1000000);
    Random::Seed(42);
    ParticleSystem& ps = System(Object("fx"), 50);
    ps.Play();
    Frames(3);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace engine::test
