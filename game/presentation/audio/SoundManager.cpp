/*
 * Plays music and effects on separate channels, with clips picked by number from three arrays. On
 * creation the manager publishes itself in Instance and keeps its object across scene loads;
 * enabling applies the stored volumes, and the first frame starts a track. Clip numbers pass
 * through WrapIndex, so an unusable one throws before anything plays. A changed setting reaches
 * the effect channels only through SoundSettingsChange.
 */
#include "game/presentation/audio/SoundManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/playerdata/Settings.h"

engine::Ref<SoundManager> SoundManager::Instance;

namespace {

// Share of the music volume the settings give the music channel, and the share the manager's
// own first track starts with.
constexpr float kSettingsMusicShare = 0.5f;

// The number modulo the array's length, truncating toward zero; what is still outside the array
// (a negative number, an empty array) is an out-of-range error.
int WrapIndex(int index, std::size_t length) {
    // Tested first, because a remainder by zero is undefined.
    if (length == 0) throw engine::IndexError(index, length);
    // Both sides are signed so that a negative result stays visible: with 5 clips, 7 gives 2,
    // while -1 stays -1 and throws below.
    const long long wrapped = static_cast<long long>(index) % static_cast<long long>(length);
    if (wrapped < 0) throw engine::IndexError(wrapped, length);
    return static_cast<int>(wrapped);
}

const engine::ClipRef& ClipAt(const std::vector<engine::ClipRef>& clips, int index) {
    return clips[static_cast<std::size_t>(WrapIndex(index, clips.size()))];
}

int ClipCount(const std::vector<engine::ClipRef>& clips) {
    return static_cast<int>(clips.size());
}

}  // namespace

// ---- lifecycle ----

void SoundManager::OnCreated() {
    Instance = this;
    GetEngine().DontDestroyOnLoad(Object());
}

void SoundManager::OnEnabled() {
    SoundSettingsChange();
}

void SoundManager::OnFirstFrame() {
    const int track = PlayLoopSoundRandom ? engine::Random::Range(0, ClipCount(loopsounds))
                                          : initialLoopSoundIndex;
    PlayLoopSound(track, kSettingsMusicShare);
}

// ---- operations ----

void SoundManager::PlayLoopSound(int index, float volumePersent) {
    engine::AudioSource& music = *loop;
    // With a stored volume of 0.8 and a share of 0.5 the channel gets 0.4, the same product
    // SoundSettingsChange sets, so at startup the two agree.
    music.SetVolume(Settings::musicVolume() * volumePersent);
    music.clip = ClipAt(loopsounds, index);
    music.Play();
}

void SoundManager::PlayClickSound() {
    PlayClickSound(engine::Random::Range(0, ClipCount(clicksounds)));
}

void SoundManager::PlayClickSound(int index) {
    audio1Shot->PlayOneShot(ClipAt(clicksounds, index));
}

void SoundManager::PlayOtherSound(int index) {
    engine::Log::Info(std::to_string(index));
    // Wrapped here instead of in ClipAt because the wrapped number is also recorded; a throw
    // leaves the last recorded number as it was.
    const int number = WrapIndex(index, OtherSounds.size());
    audio1Shot->PlayOneShot(OtherSounds[static_cast<std::size_t>(number)]);
    lastOtherSound_ = number;
}

void SoundManager::PlayBrushSound(int index) {
    engine::AudioSource& brush = *loopLocal;
    // The brush has a channel of its own, so StopBrushSound can end it without cutting off clicks
    // and event sounds.
    brush.clip = ClipAt(OtherSounds, index);
    brush.Play();
}

void SoundManager::StopBrushSound() {
    loopLocal->Stop();
}

void SoundManager::SoundSettingsChange() {
    loop->SetVolume(Settings::musicVolume() * kSettingsMusicShare);
    const float effects = Settings::soundVolume();
    audio1Shot->SetVolume(effects);
    Other1Shot->SetVolume(effects);
    loopLocal->SetVolume(effects);
}

// ---- observation ----

std::optional<int> SoundManager::PlayingLoopIndex() const {
    const engine::AudioSource* music = loop.Get();
    if (!music || !music->IsPlaying()) return std::nullopt;
    // If one clip is listed twice, the lower number is reported, which may not be the one passed
    // to PlayLoopSound.
    for (std::size_t i = 0; i < loopsounds.size(); ++i)
        if (loopsounds[i] == music->clip) return static_cast<int>(i);
    return std::nullopt;
}
