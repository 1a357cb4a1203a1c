#pragma once
// The bookkeeping every audio backend keeps beside the scenes' audio channels: one entry of its own
// per live, active AudioSource, started when the source first shows (or when another source takes
// the address of one that is gone), brought in line each frame, and stopped and dropped once its
// source went away or was hidden. The backend's Channel has at least a `source` reference, the
// `oneShots` count it has heard of (AudioSource::NewOneShots) and a `seen` mark.
#include <map>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace engine {

template <typename Channel, typename Start, typename Sync, typename Stop>
void SyncAudioChannels(Engine& engine, std::map<const AudioSource*, Channel>& channels, Start start,
                       Sync sync, Stop stop) {
    for (auto& [key, channel] : channels) channel.seen = false;
    for (AudioSource* source : engine.FindObjectsOfType<AudioSource>()) {
        auto [it, fresh] = channels.try_emplace(source);
        Channel& channel = it->second;
        if (fresh || channel.source.Get() != source) {
            if (!fresh) stop(channel);
            channel = Channel{};
            channel.source = Ref<AudioSource>(source);
            channel.oneShots = source->OneShotCount();  // what it played before is not news
            start(channel);
        }
        channel.seen = true;
        sync(channel, *source);
    }
    // Channels whose objects went away or were hidden fall silent.
    for (auto it = channels.begin(); it != channels.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        stop(it->second);
        it = channels.erase(it);
    }
}

}  // namespace engine
