#pragma once
// A sound clip as the game sees it: data only, a name and a length in seconds. The samples live
// with the platform's audio backend, which finds them by name.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

// Scene fields and arrays hold clips by shared reference; an empty one is a field left unset.
using ClipRef = std::shared_ptr<const AudioClip>;

[[nodiscard]] inline ClipRef MakeClip(std::string name, float lengthSeconds) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), lengthSeconds});
}

}  // namespace engine
