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

AudioBackend::AudioBackend(engine::Engine& engine)
    : worker_(std::make_unique<WorkerThread>(engine, WorkerThread::Delivery::WhenDone)) {
    worker_->Run(
        [this] {
            OpenDevice();
            SDL_TLSCleanup();  // what SDL keeps for this thread (its error text), freed as it ends
        },
        [this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.expired() || state_ != State::Opening) return;
            state_ = deviceOpened_ ? State::Open : State::Off;
        });
}

AudioBackend::~AudioBackend() {
    // Waits for the device's opening when the game ends first; the clips not begun are dropped.
    worker_.reset();
    if (!deviceOpened_) return;
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    if (countedSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else
        SDL_AudioQuit();
}

void AudioBackend::OpenDevice() {
    const auto openMixer = [] { return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0; };
    countedSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!countedSubsystem_ || !openMixer()) {
        // No usable sound card: the dummy driver keeps the timing of every sound without output.
        // It is chosen here rather than through a hint, which the game thread may be reading.
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") != 0 || !openMixer()) {
            engine::Log::Warning(std::string("Sound is off: ") + Mix_GetError());
            SDL_AudioQuit();
            if (countedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels))
        bytesPerSecond_ = static_cast<float>(rate) * static_cast<float>(channels) *
                          static_cast<float>(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(kAllChannels);
    Mix_ReserveChannels(kSourceChannels);
    deviceOpened_ = true;
}

void AudioBackend::LoadChunk(const std::string& name, const std::vector<std::uint8_t>& wav) {
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) engine::Log::Warning("The sound " + name + " could not be made: " + Mix_GetError());
    chunks_.emplace(name, ChunkPtr(chunk));
}

Mix_Chunk* AudioBackend::Chunk(const engine::AudioClip& clip) {
    if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second.get();
    if (!asked_.insert(clip.name).second) return nullptr;
    // Asked for while the device opens, the clip is made after it (the worker keeps the order).
    auto wav = std::make_shared<std::vector<std::uint8_t>>();
    worker_->Run([wav, name = clip.name] { *wav = WavBytes(SynthesizeClip(name)); },
                 [this, alive = std::weak_ptr<int>(alive_), wav, name = clip.name] {
                     if (!alive.expired() && state_ == State::Open) LoadChunk(name, *wav);
                 });
    return nullptr;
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
    if (state_ == State::Off) return;
    engine::SyncAudioChannels(
        engine, channels_, [this](Channel& channel) { channel.mixerChannel = FreeSourceChannel(); },
        [this](Channel& channel, engine::AudioSource& source) { SyncChannel(channel, source); },
        [this](const Channel& channel) {
            if (state_ != State::Open) return;  // the mixer is the worker's until it is open
            if (channel.mixerChannel >= 0) Mix_HaltChannel(channel.mixerChannel);
            for (const Voice& v : channel.voices) Mix_HaltChannel(v.channel);
        });
}

void AudioBackend::SyncChannel(Channel& channel, engine::AudioSource& source) {
    const int ch = channel.mixerChannel;
    const bool wanted = source.IsActiveAndEnabled() && source.IsPlaying();
    if (state_ != State::Open) {
        // The device is still opening: the clip is asked for and waits; one-shots are dropped.
        if (wanted && source.clip) Chunk(*source.clip);
        source.ForEachNewOneShot(channel.oneShots, [](const engine::AudioSource::OneShot&) {});
        return;
    }
    bool pending = false;  // the clip is still being made: its play waits for it
    if (ch >= 0) {
        if (wanted && source.PlaySerial() != channel.serial) {
            Mix_Chunk* chunk = Chunk(*source.clip);
            pending = !chunk && !chunks_.contains(source.clip->name);
            if (chunk) {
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
    if (!pending) channel.serial = source.PlaySerial();

    std::erase_if(channel.voices, [](const Voice& v) { return !Mix_Playing(v.channel); });
    source.ForEachNewOneShot(channel.oneShots, [&](const engine::AudioSource::OneShot& shot) {
        Mix_Chunk* chunk = Chunk(*shot.clip);
        if (!chunk) return;
        const int voice = Mix_PlayChannel(-1, chunk, 0);
        if (voice >= 0) channel.voices.push_back({voice, shot.volumeScale});
    });
    for (const Voice& v : channel.voices)
        Mix_Volume(v.channel, MixVolume(source.Volume() * v.volumeScale));
}

void AudioBackend::SetPaused(bool paused) {
    if (state_ != State::Open || paused == paused_) return;
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace platform::sdl
