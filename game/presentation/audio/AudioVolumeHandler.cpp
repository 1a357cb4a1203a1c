/*
 * Sets the channels' volume at enabling only, so a later change to Volume waits for the next
 * enabling.
 */
#include "game/presentation/audio/AudioVolumeHandler.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

void AudioVolumeHandler::OnEnabled() {
    for (engine::AudioSource* channel :
         Object().GetComponentsInChildren<engine::AudioSource>(/*includeInactive=*/true))
        channel->SetVolume(Volume);
}
