#include "platform/sdl/AudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioChannels.h"
#include "platform/sound/SynthClips.h"

namespace platform::sdl {

namespace {

using sound::SynthesizeClip;
using sound::WavBytes;
constexpr int kSourceChannels = 16;  // reserved: one per channel component
constexpr int kAllChannels = 48;     // the rest carry one-shots

int MixVolume(float v) {
    return static_cast<int>(std::lround(engine::Clamp01(v) * MIX_MAX_VOLUME));
}
}  // namespace

AudioBackend::AudioBackend() {
    open_ = OpenDevice();
}

AudioBackend::~AudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioBackend::OpenDevice() {
    const auto tryOpen = [] {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    };
    if (!tryOpen()) {
        // No usable sound card: the dummy driver keeps the timing of every sound without output.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!tryOpen()) {
            engine::Log::Warning(std::string("Sound is off: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels))
        bytesPerSecond_ = static_cast<float>(rate) * static_cast<float>(channels) *
                          static_cast<float>(SDL_AUDIO_BITSIZE(format) / 8);
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    Mix_AllocateChannels(kAllChannels);
    Mix_ReserveChannels(kSourceChannels);
    return true;
}

Mix_Chunk* AudioBackend::Chunk(const engine::AudioClip& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end()) return it->second.get();
    const std::vector<std::uint8_t> wav = WavBytes(SynthesizeClip(clip.name));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
        engine::Log::Warning("The sound " + clip.name + " could not be made: " + Mix_GetError());
    return chunks_.emplace(clip.name, ChunkPtr(chunk)).first->second.get();
}

int AudioBackend::FreeSourceChannel() const {
    for (int ch = 0; ch < kSourceChannels; ++ch) {
        const bool used = std::any_of(channels_.begin(), channels_.end(), [ch](const auto& kv) {
            return kv.second.mixerChannel == ch;
        });
        if (!used) return ch;
    }
    return -1;
}

void AudioBackend::Sync(engine::Engine& engine) {
    if (!open_) return;
    engine::SyncAudioChannels(
        engine, channels_, [this](Channel& channel) { channel.mixerChannel = FreeSourceChannel(); },
        [this](Channel& channel, engine::AudioSource& source) { SyncChannel(channel, source); },
        [](const Channel& channel) {
            if (channel.mixerChannel >= 0) Mix_HaltChannel(channel.mixerChannel);
            for (const Voice& v : channel.voices) Mix_HaltChannel(v.channel);
        });
}

void AudioBackend::SyncChannel(Channel& channel, engine::AudioSource& source) {
    const int ch = channel.mixerChannel;
    const bool wanted = source.IsActiveAndEnabled() && source.IsPlaying();
    if (ch >= 0) {
        if (wanted && source.PlaySerial() != channel.serial) {
            if (Mix_Chunk* chunk = Chunk(*source.clip)) {
                // A clip longer than its made sound repeats the sound to fill the clip's length.
                const float made = static_cast<float>(chunk->alen) / bytesPerSecond_;
                const int repeats =
                    source.loop ? -1
                    : made > 0
                        ? std::max(0, static_cast<int>(std::ceil(source.clip->length / made)) - 1)
                        : 0;
                Mix_PlayChannel(ch, chunk, repeats);
            }
        } else if (!wanted && Mix_Playing(ch)) {
            Mix_HaltChannel(ch);
        }
        Mix_Volume(ch, MixVolume(source.Volume()));
    }
    channel.serial = source.PlaySerial();

    std::erase_if(channel.voices, [](const Voice& v) { return !Mix_Playing(v.channel); });
    for (const engine::AudioSource::OneShot& shot : source.NewOneShots(channel.oneShots)) {
        Mix_Chunk* chunk = Chunk(*shot.clip);
        if (!chunk) continue;
        const int voice = Mix_PlayChannel(-1, chunk, 0);
        if (voice >= 0) channel.voices.push_back({voice, shot.volumeScale});
    }
    for (const Voice& v : channel.voices)
        Mix_Volume(v.channel, MixVolume(source.Volume() * v.volumeScale));
}

void AudioBackend::SetPaused(bool paused) {
    if (!open_ || paused == paused_) return;
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace platform::sdl
