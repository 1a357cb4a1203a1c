/*
 * Keeps a channel's playback as start times on the game clock. Each query compares start plus
 * length with that clock, so nothing runs per frame to end a sound. Finished one-shots are left
 * out of the answers but stay stored until the next PlayOneShot or a disable drops them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

// One-shots sounding at once that fit in the room made up front: a pick-up's click every few
// tenths of a second, each a fraction of a second long.
constexpr std::size_t kOneShotsAhead = 8;

}  // namespace

AudioSource::AudioSource() {
    oneShots_.reserve(kOneShotsAhead);
}

void AudioSource::SetVolume(float v) {
    // The NaN test comes first because clamp would hand a NaN straight through.
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

double AudioSource::Now() const {
    return GetEngine().GetTime().Now();
}

void AudioSource::Play() {
    ++playSerial_;
    playing_ = static_cast<bool>(clip);
    startedAt_ = Now();
}

void AudioSource::Stop() {
    playing_ = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip) return false;
    return loop || !Ended(startedAt_, clip->length);
}

double AudioSource::PlaybackTime() const {
    if (!IsPlaying()) return 0;
    const double elapsed = Now() - startedAt_;
    const double length = static_cast<double>(clip->length);
    // A looping 2 s clip started 5 s ago reads 1; a zero length would make fmod return NaN.
    return length > 0 ? std::fmod(elapsed, length) : 0;
}

void AudioSource::PlayOneShot(const ClipRef& shot, float volumeScale) {
    if (!shot) {
        Log::Warning("PlayOneShot was called with a null audio clip.");
        return;
    }
    DropFinishedOneShots();
    // The serial is the count before this shot: the fourth gets 3, so a backend that has heard 3
    // is given it.
    oneShots_.push_back(OneShot{shot, volumeScale, Now(), oneShotCount_});
    ++oneShotCount_;
}

bool AudioSource::Ended(double startedAt, float length) const {
    return GetEngine().GetTime().Reached(startedAt + static_cast<double>(length));
}

bool AudioSource::Sounding(const OneShot& shot) const {
    return !Ended(shot.startedAt, shot.clip->length);
}

std::vector<AudioSource::OneShot> AudioSource::OneShots() const {
    std::vector<OneShot> out;
    for (const OneShot& shot : oneShots_)
        if (Sounding(shot)) out.push_back(shot);
    return out;
}

void AudioSource::DropFinishedOneShots() {
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !Sounding(shot); });
}

void AudioSource::OnDisabled() {
    playing_ = false;
    // Both counters are kept, so counts a backend saved earlier stay comparable.
    oneShots_.clear();
}

}  // namespace engine
