#pragma once
// Makes the engine's audio channels audible in the browser through OpenAL (Web Audio underneath),
// as the desktop's SDL2_mixer backend does: each channel component has a voice of its own for its
// current clip (music loops on it; a clip longer than its made sound repeats the sound), its
// one-shots take voices from a shared pool and overlap, volumes follow the channel each frame.
// The browser allows sound only once the player has touched the page: the device opens at the
// first Resume(), which the page calls on every gesture; until then the game is silent.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace engine {
class Engine;
}

namespace platform::web {

class OpenAlAudio {
  public:
    OpenAlAudio();
    ~OpenAlAudio();
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    void Sync(engine::Engine& engine);
    void SetPaused(bool paused);
    void Resume();

  private:
    struct Voice {
        ALuint source = 0;
        float volumeScale = 1;
    };
    struct Channel {
        engine::Ref<engine::AudioSource> source;
        ALuint voice = 0;
        std::uint64_t serial = 0;
        std::uint64_t oneShots = 0;
        std::vector<Voice> voices;
        bool seen = false;
    };

    void Open();
    ALuint Buffer(const engine::AudioClip& clip, float& seconds);
    void SyncChannel(Channel& channel, engine::AudioSource& source);
    ALuint FreePoolVoice();
    static bool Playing(ALuint source);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool opened_ = false;
    bool paused_ = false;
    std::map<std::string, std::pair<ALuint, float>> buffers_;  // clip name: buffer, seconds
    std::map<const engine::AudioSource*, Channel> channels_;
    std::vector<ALuint> pool_;
};

}  // namespace platform::web
