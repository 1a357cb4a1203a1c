/*
 * Tracks playback as start times on the game clock instead of handling samples. Play and
 * PlayOneShot note when a sound began, and later queries compare that time plus the clip's length
 * with the clock. A backend notices restarts by the play serial and new one-shots by its own
 * running count.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

void AudioSource::SetVolume(float v) {
    // NaN is caught first because comparisons with it are false, so clamping would not bring it
    // into range.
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
    // A looping 2 second clip started 5 seconds ago gives 1. A zero length is kept away from fmod,
    // which would return NaN.
    return length > 0 ? std::fmod(elapsed, length) : 0;
}

void AudioSource::PlayOneShot(const ClipRef& shot, float volumeScale) {
    if (!shot) {
        Log::Warning("PlayOneShot was called with a null audio clip.");
        return;
    }
    // The const readers only filter the list, so finished entries are pruned here to keep it from
    // growing.
    DropFinishedOneShots();
    oneShots_.push_back(OneShot{shot, volumeScale, Now()});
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

std::vector<AudioSource::OneShot> AudioSource::NewOneShots(std::uint64_t& heard) const {
    // The new ones are the latest of those still sounding.
    const std::uint64_t fresh = oneShotCount_ - heard;
    heard = oneShotCount_;
    std::vector<OneShot> sounding = OneShots();
    // With 5 started, 3 heard and 4 still sounding, fresh is 2, so the 2 oldest are erased.
    if (sounding.size() > fresh)
        sounding.erase(sounding.begin(), sounding.end() - static_cast<std::ptrdiff_t>(fresh));
    return sounding;
}

void AudioSource::DropFinishedOneShots() {
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !Sounding(shot); });
}

void AudioSource::OnDisabled() {
    playing_ = false;
    // The running count stays, since NewOneShots subtracts from it unsigned and a lower total
    // would wrap around.
    oneShots_.clear();
}

}  // namespace engine
