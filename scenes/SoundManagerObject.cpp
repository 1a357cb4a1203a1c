/*
 * Builds one root object with a SoundManager and four child objects, each holding an AudioSource,
 * then wires the sources and clip lists into the manager. Clips are found by their position in a
 * list, so the order of entries matters as much as their content.
 */
#include "scenes/SoundManagerObject.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/audio/SoundManager.h"

namespace scenes {
namespace {

// Gives the source an object of its own under the parent; the returned reference is what the
// manager's field is set from.
engine::AudioSource& Channel(engine::Engine& e, engine::GameObject& parent, const char* name,
                             bool repeat) {
    auto& channel = e.CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    channel.loop = repeat;
    return channel;
}

}  // namespace

void BuildSoundManager(engine::Engine& e) {
    using engine::MakeClip;
    engine::GameObject& root = e.CreateObject("SoundManager");
    auto& manager = root.AddComponent<SoundManager>();
    manager.loop = Channel(e, root, "Music", true);
    manager.audio1Shot = Channel(e, root, "Effects", false);
    manager.Other1Shot = Channel(e, root, "Effects2", false);
    manager.loopLocal = Channel(e, root, "Brush", true);
    // Track numbers: 0 home, 1 level.
    manager.loopsounds = {MakeClip("music_home", 64.0f), MakeClip("music_level", 96.0f)};
    manager.clicksounds = {MakeClip("click_soft", 0.12f), MakeClip("click_pop", 0.15f)};
    // Event numbers: 0 refusal, 1 coins or confirmation, 2 rich item, 3 poor item, 4 ball hit.
    manager.OtherSounds = {MakeClip("refusal", 0.4f), MakeClip("coins", 0.9f),
                           MakeClip("rich_item", 0.5f), MakeClip("poor_item", 0.5f),
                           MakeClip("ball_hit", 0.2f)};
    manager.PlayLoopSoundRandom = false;
    // Index 0 is music_home in loopsounds, so reordering that list changes the track meant here.
    manager.initialLoopSoundIndex = 0;
}

}  // namespace scenes
