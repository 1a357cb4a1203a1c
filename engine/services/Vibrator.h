#pragma once
// The platform's single vibration of its default length. A request may fail by throwing.
namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate() = 0;
};

}  // namespace engine
