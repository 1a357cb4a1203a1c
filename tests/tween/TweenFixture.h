#pragma once
// A fresh engine at 60 Hz with its tweening library and a journal for callback order.
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::test {

class TweenFixture : public EngineFixture {
  protected:
    TweenManager& Tweens() { return engine.Tweens(); }
    static float LocalX(const GameObject& o) { return o.GetTransform().LocalPosition().x; }
};

}  // namespace engine::test
