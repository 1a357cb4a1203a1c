/*
 * Plays the engine's audio sources through OpenAL. No OpenAL object exists until the first
 * Resume() opens the device; before that, or if opening fails, Sync and SetPaused return at once.
 * Each Sync runs SyncChannel, which queues a newly started clip on the channel's own voice and
 * lends pool voices to its one-shots until they finish. Both kinds of sound come from Buffer,
 * which synthesizes a clip once and keeps it by name until the destructor.
 */
#include "platform/web/OpenAlAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioChannels.h"
#include "platform/sound/SynthClips.h"

namespace platform::web {
namespace {
// Caps the one-shots sounding at once, over all channels together.
constexpr int kPoolVoices = 32;

// clang-format off
EM_JS(void, tr_resume_audio, (), {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (const id in AL.contexts) {
        const c = AL.contexts[id];
        // Runs on every Resume(), not just the first, since a browser can suspend a context again
        // later.
        if (c && c.audioCtx && c.audioCtx.state === 'suspended') c.audioCtx.resume();
    }
});
// clang-format on
}  // namespace

OpenAlAudio::OpenAlAudio() = default;

// Opened at the player's first gesture: a page may not start sound before it, and an audio
// context made earlier only warns and waits.
void OpenAlAudio::Open() {
    // Set before anything can fail, so a browser without audio is asked, and warned about, only
    // once.
    opened_ = true;
    device_ = alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, nullptr);
    if (!context_) {
        engine::Log::Warning("Sound is off: the browser gives no audio device");
        return;
    }
    // Sources are made in the current context, so this must come before alGenSources.
    alcMakeContextCurrent(context_);
    pool_.resize(kPoolVoices);
    alGenSources(kPoolVoices, pool_.data());
}

OpenAlAudio::~OpenAlAudio() {
    if (!context_) return;
    for (auto& [source, channel] : channels_)
        if (channel.voice) alDeleteSources(1, &channel.voice);
    // Sources go before buffers: OpenAL refuses to delete a buffer still attached to a source.
    alDeleteSources(static_cast<ALsizei>(pool_.size()), pool_.data());
    for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer.first);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlAudio::Resume() {
    if (!opened_) Open();
    tr_resume_audio();
}

bool OpenAlAudio::Playing(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A paused voice counts as playing, so a pause neither drops a one-shot from its channel nor
    // frees its voice for another sound.
    return state == AL_PLAYING || state == AL_PAUSED;
}

ALuint OpenAlAudio::Buffer(const engine::AudioClip& clip, float& seconds) {
    auto it = buffers_.find(clip.name);
    if (it == buffers_.end()) {
        const sound::Pcm pcm = sound::SynthesizeClip(clip.name);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
        it = buffers_.emplace(clip.name, std::make_pair(buffer, pcm.Seconds())).first;
    }
    seconds = it->second.second;
    return it->second.first;
}

ALuint OpenAlAudio::FreePoolVoice() {
    for (ALuint v : pool_) {
        const bool taken = std::any_of(channels_.begin(), channels_.end(), [v](const auto& kv) {
            return std::any_of(kv.second.voices.begin(), kv.second.voices.end(),
                               [v](const Voice& voice) { return voice.source == v; });
        });
        // A voice that has gone quiet stays taken until its channel drops it in SyncChannel;
        // otherwise two channels could set the gain of one source.
        if (!taken && !Playing(v)) return v;
    }
    return 0;
}

void OpenAlAudio::Sync(engine::Engine& engine) {
    if (!context_) return;
    engine::SyncAudioChannels(
        engine, channels_, [](Channel& channel) { alGenSources(1, &channel.voice); },
        [this](Channel& channel, engine::AudioSource& source) { SyncChannel(channel, source); },
        [](const Channel& channel) {
            if (channel.voice) alDeleteSources(1, &channel.voice);
            // One-shot voices belong to the pool, so they are stopped for reuse, not deleted.
            for (const Voice& v : channel.voices) alSourceStop(v.source);
        });
}

void OpenAlAudio::SyncChannel(Channel& channel, engine::AudioSource& source) {
    const ALuint voice = channel.voice;
    const bool wanted = source.IsActiveAndEnabled() && source.IsPlaying();
    if (wanted && source.PlaySerial() != channel.serial && source.clip) {
        float made = 0;
        const ALuint buffer = Buffer(*source.clip, made);
        alSourceStop(voice);
        // Clears the previous clip's queue, which OpenAL allows only once the voice is stopped.
        alSourcei(voice, AL_BUFFER, 0);
        alSourcei(voice, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
        // A clip longer than its made sound repeats the sound to fill the clip's length.
        const int plays =
            source.loop || made <= 0
                ? 1
                : std::max(1, static_cast<int>(std::ceil(source.clip->length / made)));
        // A clip of 10 seconds with a made sound of 4 gives ceil(2.5), so the buffer is queued 3
        // times.
        for (int i = 0; i < plays; ++i) alSourceQueueBuffers(voice, 1, &buffer);
        alSourcePlay(voice);
    } else if (!wanted && Playing(voice)) {
        alSourceStop(voice);
    }
    alSourcef(voice, AL_GAIN, engine::Clamp01(source.Volume()));
    // Remembered every frame, so a clip starts once per new serial and not again on each Sync.
    channel.serial = source.PlaySerial();

    // Finished voices are dropped first, so the new one-shots below can take them.
    std::erase_if(channel.voices, [](const Voice& v) { return !Playing(v.source); });
    bool voicesLeft = true;  // once the pool is used up, the rest of the new ones go unheard
    source.ForEachNewOneShot(channel.oneShots, [&](const engine::AudioSource::OneShot& shot) {
        const ALuint v = voicesLeft ? FreePoolVoice() : 0;
        if (!v) {
            voicesLeft = false;
            return;
        }
        float made = 0;
        const ALuint buffer = Buffer(*shot.clip, made);
        alSourcei(v, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(v);
        channel.voices.push_back({v, shot.volumeScale});
    });
    for (const Voice& v : channel.voices)
        alSourcef(v.source, AL_GAIN, engine::Clamp01(source.Volume() * v.volumeScale));
}

void OpenAlAudio::SetPaused(bool paused) {
    if (!context_ || paused == paused_) return;
    paused_ = paused;
    std::vector<ALuint> sources = pool_;
    for (const auto& [key, channel] : channels_) sources.push_back(channel.voice);
    for (ALuint s : sources) {
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        // The state is checked because alSourcePlay would start a finished voice again from its
        // beginning.
        if (paused && state == AL_PLAYING) alSourcePause(s);
        if (!paused && state == AL_PAUSED) alSourcePlay(s);
    }
}

}  // namespace platform::web
