#pragma once
// Why a replay file cannot be played: the text says what is wrong with it in a player's or a
// developer's terms ("truncated", "damaged", "from another version").
#include <stdexcept>
#include <string>

namespace platform::replay {

class ReplayError : public std::runtime_error {
  public:
    explicit ReplayError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform::replay
