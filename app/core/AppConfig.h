#pragma once
// The app's configuration values: the application identifier, version and product name the
// platform reports, and the addresses of the documents and pages the game fetches or opens. A run
// reads them from a JSON object (--config FILE); the built-in values serve otherwise.
//
//   {"applicationIdentifier": "com.example.game", "version": "1.2", "productName": "Tress Run",
//    "adSettingsUrl": "https://…", …}
//
// Every string value is kept by its key for the features that read addresses.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/services/AppInfo.h"

namespace app {

struct AppConfig {
    engine::AppInfo app;
    std::map<std::string, std::string, std::less<>> values;

    // The value of `key`, or nothing.
    [[nodiscard]] std::optional<std::string> Value(std::string_view key) const;
};

// Throws std::runtime_error with a readable text for a file that cannot be read, is not a JSON
// object, or holds a non-string value.
[[nodiscard]] AppConfig LoadAppConfig(const std::filesystem::path& file);

}  // namespace app
