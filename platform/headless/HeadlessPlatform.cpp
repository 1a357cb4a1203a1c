#include "platform/headless/HeadlessPlatform.h"

#include <memory>

namespace platform {
namespace {

// Hands `service` to the engine's slot and returns the typed object now owned there.
template <class Concrete, class Interface, class... Args>
Concrete& Install(std::unique_ptr<Interface>& slot, Args&&... args) {
    auto service = std::make_unique<Concrete>(std::forward<Args>(args)...);
    Concrete& ref = *service;
    slot = std::move(service);
    return ref;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(engine::Engine& engine)
    : clock_(Install<HeadlessClock>(engine.device.clock, engine.GetTime())),
      vibrator_(Install<RecordingVibrator>(engine.device.vibrator, engine.GetTime())),
      urls_(Install<RecordingUrlOpener>(engine.device.urlOpener)) {}

}  // namespace platform
