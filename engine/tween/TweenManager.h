#pragma once
namespace engine {
class TweenManager {
public:
    void Advance(float dt);
};
}  // namespace engine
