#pragma once
// The values of the app's configuration file, by key (the game names its keys): the addresses of the
// documents and pages the app fetches or opens and the ad-network ids and placements. The platform
// fills them in before the first scene loads.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

class Configuration {
  public:
    using Values = std::map<std::string, std::string, std::less<>>;

    Configuration() = default;
    explicit Configuration(Values values) : values_(std::move(values)) {}

    // The value of `key`, or nothing.
    [[nodiscard]] std::optional<std::string> Value(std::string_view key) const;
    // The value of `key`; a NullReferenceError naming the key when there is none.
    [[nodiscard]] const std::string& Get(std::string_view key) const;
    [[nodiscard]] const Values& All() const { return values_; }

  private:
    Values values_;
};

}  // namespace engine::net
