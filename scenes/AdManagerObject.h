#pragma once
// The ad coordinator's object of the first scene: the coordinator, its two network adapters and
// the ad-settings downloader, with the network ids and placements of the app's configuration.
// From the coordinator's first frames on it survives every scene load.
namespace engine {
class Engine;
}

namespace scenes {
void BuildAdManager(engine::Engine& e);
}  // namespace scenes
