// What the desktop backend makes on the CPU: the model library's meshes, the trail points behind
// a moving object and the sounds made from clip names.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Engine.h"
#include "platform/gles/ModelLibrary.h"
#include "platform/gles/TrailRecorder.h"
#include "platform/sound/SynthClips.h"

namespace {

using namespace platform::gles;
using namespace platform::sound;

TEST(ModelLibrary, EveryNamedModelIsAWellFormedMeshAndCompoundOnesStandOnTheGround) {
    for (const std::string& name : ModelNames()) {
        SCOPED_TRACE(name);
        const auto mesh = BuildModel(name);
        ASSERT_TRUE(mesh);
        // The ASSERT forms stop the test at once, so a null mesh is not dereferenced and one bad
        // index does not flood the log. Indices come in threes, one triangle each, and must stay
        // below the vertex count.
        ASSERT_FALSE(mesh->indices.empty());
        EXPECT_EQ(mesh->indices.size() % 3, 0u);
        for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
    }
    for (const char* compound : {"runner", "figure", "couple", "shampoo", "conditioner",
                                 "haircolor", "scissors", "razor"}) {
        SCOPED_TRACE(compound);
        // The result is dereferenced unchecked, so every name in this list must be one BuildModel
        // knows; an unknown name gives an empty result, as the last check shows.
        const Bounds b = MeshBounds(*BuildModel(compound));
        EXPECT_NEAR(b.min.y, 0, 0.02f);
        EXPECT_GT(b.max.y, 0.5f);
    }
    const Bounds box = MeshBounds(*BuildModel("Box"));  // any case
    EXPECT_FLOAT_EQ(box.max.x - box.min.x, 1);
    const Bounds capsule = MeshBounds(*BuildModel("capsule"));
    EXPECT_NEAR(capsule.max.y - capsule.min.y, 2, 1e-4f);
    EXPECT_FALSE(BuildModel("no such model"));
}

TEST(TrailRecorder, PointsLiveForTheLifetimeAndTheNewestFollowsTheObject) {
    engine::Engine e;
    auto& trail = e.CreateObject("Hair").AddComponent<engine::TrailRenderer>();
    trail.lifetime = 0.5f;
    trail.minVertexDistance = 0.1f;
    TrailRecorder recorder;
    // Sweep drops trails not recorded since the previous sweep, so each step records first. The
    // lambda returns a copy of the points, which lets nudged outlive later steps.
    const auto record = [&](float z, double t) {
        recorder.Record(trail, {0, 0, z}, t);
        recorder.Sweep();
        return recorder.Trails().at(0).points;
    };
    record(0, 0);
    record(1, 0.1);
    EXPECT_EQ(record(2, 0.2).size(), 3u);
    // Steps shorter than the minimum distance move one loose newest point along.
    record(2.05f, 0.25);
    // 2.05 and 2.08 both lie within 0.1 of the point at 2, so they share one loose point: three
    // fixed ones plus it make four.
    const auto nudged = record(2.08f, 0.26);
    ASSERT_EQ(nudged.size(), 4u);
    EXPECT_FLOAT_EQ(nudged.back().position.z, 2.08f);
    // Half a second after it was laid, the first point is gone.
    EXPECT_EQ(record(3, 0.55).front().position.z, 1);
    // A longer lifetime keeps more of the strand.
    trail.lifetime = 5;
    // Times run from 0.65 to 2.15, so nothing reaches the age of 5. The points left are z = 1, 2
    // and 3 plus the sixteen added here, 19 in all; the loose point moved on to 3 and left nothing
    // at 2.08.
    for (int i = 4; i < 20; ++i) record(static_cast<float>(i), 0.55 + 0.1 * (i - 3));
    EXPECT_EQ(recorder.Trails().at(0).points.size(), 19u);
    // A trail not recorded any more is forgotten.
    recorder.Sweep();
    EXPECT_TRUE(recorder.Trails().empty());
}

TEST(SynthClips, TheGamesClipNamesGetTheirKindOfSound) {
    struct Case {
        const char* name;
        SoundKind kind;
    };
    // The last case pins the fallback: a name that fits no other kind still gets a sound, Blip.
    for (const Case& c :
         {Case{"music_home", SoundKind::Music}, Case{"music_level", SoundKind::Music},
          Case{"click_soft", SoundKind::Click}, Case{"click_pop", SoundKind::Click},
          Case{"refusal", SoundKind::Refusal}, Case{"coins", SoundKind::Rich},
          Case{"rich_item", SoundKind::Rich}, Case{"poor_item", SoundKind::Poor},
          Case{"ball_hit", SoundKind::Thump}, Case{"Brush", SoundKind::Brush},
          Case{"level_win", SoundKind::Win}, Case{"whatever", SoundKind::Blip}}) {
        EXPECT_EQ(KindOfClip(c.name), c.kind) << c.name;
    }
}

TEST(SynthClips, SoundsAreShortSoftAndMadeIntoPlayableWaveFiles) {
    const Pcm music = SynthesizeClip("music_level");
    EXPECT_GT(music.Seconds(), 4);
    for (const char* effect : {"click_soft", "coins", "poor_item", "refusal", "ball_hit"}) {
        SCOPED_TRACE(effect);
        const Pcm pcm = SynthesizeClip(effect);
        EXPECT_LT(pcm.Seconds(), 1.5f);
        int peak = 0;
        // Widening to int before abs keeps -32768 from overflowing; it counts as 32768.
        for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 1000);         // audible
        EXPECT_LT(peak, 32767 * 0.7);  // never harsh, never clipped
    }
    // Both names are of kind Click, so this shows that the samples depend on the name and not on
    // the kind alone.
    EXPECT_NE(SynthesizeClip("click_soft").samples, SynthesizeClip("click_pop").samples);

    const Pcm pcm = SynthesizeClip("click_soft");
    const std::vector<std::uint8_t> wav = WavBytes(pcm);
    // A 44-byte header comes before the samples, which take two bytes each.
    ASSERT_EQ(wav.size(), 44 + pcm.samples.size() * 2);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    // Reads four bytes, lowest first, as WAV stores numbers. The cast on the top byte keeps a
    // value of 128 or more from shifting into the sign bit of an int.
    const auto u32 = [&](std::size_t at) {
        return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 |
               static_cast<std::uint32_t>(wav[at + 3]) << 24;
    };
    // Offset 24 holds the sample rate and offset 40 the length of the sample data in bytes,
    // without the header.
    EXPECT_EQ(u32(24), static_cast<std::uint32_t>(pcm.rate));
    EXPECT_EQ(u32(40), pcm.samples.size() * 2);
}

}  // namespace
