#pragma once
// The one persistent owner of the game's music and sound effects. It lives in the app's first
// scene, survives every scene load, and every screen reaches it through `Instance`.
//
// Clip numbers are taken modulo the length of the array they index (remainder with the sign of
// the dividend), so a caller may pass any running count; a negative number or an empty array is
// an out-of-range error. The music volume is last-writer-wins between PlayLoopSound (full music
// volume times the caller's share) and SoundSettingsChange (half the music volume).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class SoundManager : public engine::Component {
  public:
    // The live manager, set when one is created. Reading it when none lives raises a
    // null-reference error.
    static engine::Ref<SoundManager> Instance;

    // scene fields
    engine::Ref<engine::AudioSource> loop;        // music, one clip at a time
    engine::Ref<engine::AudioSource> audio1Shot;  // clicks and event sounds
    engine::Ref<engine::AudioSource> Other1Shot;  // follows the sound volume; nothing plays on it
    engine::Ref<engine::AudioSource> loopLocal;   // the repeating brush sound
    std::vector<engine::ClipRef> loopsounds;      // music tracks
    std::vector<engine::ClipRef> clicksounds;     // button-click variants
    std::vector<engine::ClipRef> OtherSounds;     // event sounds, by number
    bool PlayLoopSoundRandom = false;
    std::int32_t initialLoopSoundIndex = 0;

    // lifecycle
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    // operations
    void PlayLoopSound(int index, float volumePersent);
    void PlayClickSound();
    void PlayClickSound(int index);
    void PlayOtherSound(int index);
    void PlayBrushSound(int index);
    void StopBrushSound();
    void SoundSettingsChange();

    // observation (the headless driver's expectations)
    // The music track number whose clip the music channel is playing, if any.
    [[nodiscard]] std::optional<int> PlayingLoopIndex() const;
    // The event-sound number (after the modulo) last played, if any.
    [[nodiscard]] std::optional<int> LastOtherSound() const { return lastOtherSound_; }

  private:
    std::optional<int> lastOtherSound_;
};
