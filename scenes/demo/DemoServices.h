#pragma once
// The demo's stand-in for the objects that live as long as the app: it survives every scene load
// and counts the launches in the preference store, so two runs on one data directory tell apart.
#include <string>

#include "engine/Component.h"

namespace scenes::demo {

class DemoServices : public engine::Component {
  public:
    static constexpr const char* kLaunchesKey = "DemoLaunches";

    void OnCreated() override;
};

}  // namespace scenes::demo
