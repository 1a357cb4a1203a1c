#pragma once
// The app's configuration values: the application identifier, version and product name the
// platform reports, the addresses of the documents and pages the game fetches or opens (with the
// connectivity probe's page) and the ad-network ids and placements; the keys are those of
// game/services/ConfigKeys.h. The game ships one configuration (config/tressrun.json) whose
// addresses point at sample documents beside it, so a run without a network works; --config FILE
// names a JSON object whose values replace the bundled ones key by key.
//
//   {"applicationIdentifier": "com.example.game", "adSettingsUrl": "https://…", …}
//
// Every value is a string. A "file:" address with a relative path is read relative to the file
// that gives it.
#include <cstddef>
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

// The configuration file bundled with the game.
[[nodiscard]] std::filesystem::path BundledConfigFile();

// A configuration is a few dozen short strings; a larger file is refused rather than read whole.
inline constexpr std::size_t kLargestConfiguration = 1024 * 1024;

// One file's values. Throws std::runtime_error with a readable text for a file that cannot be
// read, is not a JSON object or holds a non-string value; a key the app does not use is kept, with
// a warning in the log.
[[nodiscard]] AppConfig LoadAppConfig(const std::filesystem::path& file);

// A configuration of these values, with the app's identity taken from them (a replay's).
[[nodiscard]] AppConfig ConfigOfValues(std::map<std::string, std::string, std::less<>> values);

// The bundled configuration with `overrides`' values in its place; throws as LoadAppConfig does,
// and when a key has a value in neither.
[[nodiscard]] AppConfig ReadAppConfig(const std::optional<std::filesystem::path>& overrides);
// The same over a bundled configuration already loaded.
[[nodiscard]] AppConfig WithOverrides(AppConfig bundled,
                                      const std::optional<std::filesystem::path>& overrides);

}  // namespace app
