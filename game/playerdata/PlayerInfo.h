#pragma once
// A plain pass-through to the preference store, kept for code that wants the store by another name.
#include <cstdint>
#include <string>
#include <string_view>

class PlayerInfo {
  public:
    PlayerInfo() = delete;

    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultVal);
    static void SetInt(std::string_view key, std::int32_t val);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultVal);
    static void SetString(std::string_view key, std::string_view str);
    static void SetFloat(std::string_view key, float str);
    // The second argument is the default.
    [[nodiscard]] static float GetFloat(std::string_view key, float str);
};
