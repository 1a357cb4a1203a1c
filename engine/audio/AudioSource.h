#pragma once
// An audio channel: one current clip with a volume and a repeat flag (both scene data), which it
// can start from the beginning and stop, plus fire-and-forget one-shots of any clip that overlap
// whatever the channel is already playing.
//
// Playback is bookkeeping on game time; an audio backend makes it audible by reading the state
// each frame: PlaySerial() changes on every Play, OneShots() lists the one-shots still sounding.
// Neither playing nor reading allocates once a few one-shots have sounded at once: the list keeps
// its storage, with room for several made up front.
// Volume changes apply at once to the current clip and to one-shots already sounding.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
  public:
    struct OneShot {
        ClipRef clip;
        float volumeScale = 1;
        double startedAt = 0;      // game time
        std::uint64_t serial = 0;  // how many one-shots the channel had played before this one
    };

    AudioSource();

    // scene data
    ClipRef clip;
    bool loop = false;

    [[nodiscard]] float Volume() const { return volume_; }
    // Kept within 0 to 1; a value that is not a number counts as silence.
    void SetVolume(float v);

    // current clip
    // Starts the current clip from its beginning; one already playing restarts.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    // Seconds into the current clip (wrapped for a repeating one), 0 when stopped.
    [[nodiscard]] double PlaybackTime() const;
    [[nodiscard]] std::uint64_t PlaySerial() const { return playSerial_; }

    // one-shots
    void PlayOneShot(const ClipRef& shot, float volumeScale = 1);
    // The one-shots still sounding, oldest first.
    [[nodiscard]] std::vector<OneShot> OneShots() const;
    [[nodiscard]] std::uint64_t OneShotCount() const { return oneShotCount_; }
    // For a backend: fn(shot) for each one-shot started since it last asked that is still
    // sounding, oldest first. `heard` is its own count of the one-shots it has been told of,
    // brought up to date.
    template <class Fn>
    void ForEachNewOneShot(std::uint64_t& heard, Fn&& fn) const;

    // A disabled channel falls silent, as its object leaving the scene would make it.
    void OnDisabled() override;

  private:
    [[nodiscard]] double Now() const;
    // A clip has ended once game time reaches its end (within the clock's rounding).
    [[nodiscard]] bool Ended(double startedAt, float length) const;
    [[nodiscard]] bool Sounding(const OneShot& shot) const;
    void DropFinishedOneShots();

    float volume_ = 1;
    bool playing_ = false;
    double startedAt_ = 0;
    std::uint64_t playSerial_ = 0;
    std::vector<OneShot> oneShots_;
    std::uint64_t oneShotCount_ = 0;
};

template <class Fn>
void AudioSource::ForEachNewOneShot(std::uint64_t& heard, Fn&& fn) const {
    // Told by their serials: one that ended before the backend asked is never heard, and takes
    // no other's place.
    const std::uint64_t from = heard;
    heard = oneShotCount_;
    for (const OneShot& shot : oneShots_)
        if (shot.serial >= from && Sounding(shot)) fn(shot);
}

}  // namespace engine
