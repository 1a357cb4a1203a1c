#pragma once
// A configuration's local file read without libcurl, with the result libcurl's own file reader
// gives: the body and no status, "Couldn't open file PATH" (the path as the address spells it) when
// it cannot be opened, or the body cap's text. Loading libcurl costs a launch more than the rest of
// the game, and the bundled configuration's documents are all local files.
//
// Only plain addresses are read here: "file:///" then letters, digits, "/-_.~" and %XX escapes
// (none of them NUL), with no "." or ".." segment, naming a regular file. Anything else (a host, a
// query, a directory, a device) is left to libcurl, which reads it as it always has.
#include <optional>
#include <string_view>

#include "engine/net/WebLimits.h"
#include "engine/net/WebResult.h"

namespace platform::curl {

// The result of reading `url`, or nothing when libcurl is to read it.
[[nodiscard]] std::optional<engine::net::WebResult> ReadPlainFile(
    std::string_view url, const engine::net::WebLimits& limits);

}  // namespace platform::curl
