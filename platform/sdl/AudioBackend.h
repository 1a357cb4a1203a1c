#pragma once
// Makes the engine's audio channels audible through SDL2_mixer. Each channel component gets a
// mixer channel of its own for its current clip (so music plays on one channel and restarts on
// Play); its one-shots go to the shared channels and overlap freely. Volumes follow the channel
// each frame, one-shots still sounding included. Without a sound card the dummy driver is used,
// and if even that fails the game runs silent (logged once).
//
// The device is opened and the clips are made on a worker thread of the sound's own (so a slow
// driver probe delays no other background work), off the frames' path; each result is posted to
// the frame loop. Until the device is open and a clip is made, a channel's clip waits and starts
// once made (music begins a little late), while one-shots asked for meanwhile are dropped: a
// click heard late is wrong.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "platform/headless/WorkerThread.h"

namespace engine {
class Engine;
}

namespace platform::sdl {

using platform::WorkerThread;

class AudioBackend {
  public:
    explicit AudioBackend(engine::Engine& engine);
    ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // False until the worker has opened the device, and for good when it could not.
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

    // On the worker, with the game thread touching no sound until its opening is posted.
    void OpenDevice();
    void LoadChunk(const std::string& name, const std::vector<std::uint8_t>& wav);
    // The clip's sound when made; null while it is being made, or when it could not be.
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    void SyncChannel(Channel& channel, engine::AudioSource& source);
    int FreeSourceChannel() const;

    State state_ = State::Opening;
    bool paused_ = false;
    bool deviceOpened_ = false;      // by the worker; read once posted or after it has stopped
    bool countedSubsystem_ = false;  // the audio subsystem's own count, or only the dummy driver
    float bytesPerSecond_ = 44100.0f * 4;  // of the device's format, to time the made sounds
    std::map<std::string, ChunkPtr> chunks_;
    std::set<std::string> asked_;  // names handed to the worker
    std::map<const engine::AudioSource*, Channel> channels_;
    // What the worker posts runs only while this is alive: it may come after the backend is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<WorkerThread> worker_;  // last: its thread writes the fields above
};

}  // namespace platform::sdl
