#pragma once
// Makes the engine's audio channels audible through SDL2_mixer. Each channel component gets a
// mixer channel of its own for its current clip (so music plays on one channel and restarts on
// Play); its one-shots go to the shared channels and overlap freely. Volumes follow the channel
// each frame, one-shots still sounding included. Without a sound card the dummy driver is used,
// and if even that fails the game runs silent (logged once).
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace engine {
class Engine;
}

namespace platform::sdl {

class AudioBackend {
  public:
    AudioBackend();
    ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    [[nodiscard]] bool Open() const { return open_; }
    [[nodiscard]] const std::string& DriverName() const { return driver_; }

    // Brings the mixer in line with the channels of the loaded scenes.
    void Sync(engine::Engine& engine);
    void SetPaused(bool paused);

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Voice {
        int channel = -1;
        float volumeScale = 1;
    };
    struct Channel {
        engine::Ref<engine::AudioSource> source;
        int mixerChannel = -1;
        std::uint64_t serial = 0;
        std::uint64_t oneShots = 0;
        std::vector<Voice> voices;  // one-shots started by this source, maybe still sounding
        bool seen = false;
    };

    bool OpenDevice();
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    void SyncChannel(Channel& channel, engine::AudioSource& source);
    int FreeSourceChannel() const;

    bool open_ = false;
    bool paused_ = false;
    float bytesPerSecond_ = 44100.0f * 4;  // of the device's format, to time the made sounds
    std::string driver_;
    std::map<std::string, ChunkPtr> chunks_;
    std::map<const engine::AudioSource*, Channel> channels_;
};

}  // namespace platform::sdl
