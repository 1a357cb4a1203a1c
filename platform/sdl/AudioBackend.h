#pragma once
// Makes the engine's audio channels audible through SDL2_mixer. Each channel component gets a
// mixer channel of its own for its current clip (so music plays on one channel and restarts on
// Play); its one-shots go to the shared channels and overlap freely. Volumes follow the channel
// each frame, one-shots still sounding included. Without a sound card the dummy driver is used,
// and if even that fails the game runs silent (logged once).
//
// The device is opened and the clips are made by a SoundLoader, off the frames' path. Until the
// device is open and a clip is made, a channel's clip waits and starts once made (music begins a
// little late), while one-shots asked for meanwhile are dropped: a click heard late is wrong.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "platform/sdl/SoundLoader.h"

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

    // False until the loader has opened the device, and for good when it could not.
    [[nodiscard]] bool Open() const { return state_ == State::Open; }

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

    enum class State { Opening, Open, Off };

    // On the loader's thread, with the game thread touching no sound until it is done.
    bool OpenDevice();
    void TakeFromLoader();
    // The clip's sound when made; null while it is being made, or when it could not be.
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    void SyncChannel(Channel& channel, engine::AudioSource& source);
    int FreeSourceChannel() const;

    State state_ = State::Opening;
    bool paused_ = false;
    bool deviceOpened_ = false;      // by the loader; read after it has stopped
    bool countedSubsystem_ = false;  // the audio subsystem's own count, or only the dummy driver
    float bytesPerSecond_ = 44100.0f * 4;  // of the device's format, to time the made sounds
    std::map<std::string, ChunkPtr> chunks_;
    std::set<std::string> asked_;  // names handed to the loader
    std::map<const engine::AudioSource*, Channel> channels_;
    std::unique_ptr<SoundLoader> loader_;  // last: its thread writes the fields above
};

}  // namespace platform::sdl
