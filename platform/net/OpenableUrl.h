#pragma once
// Which addresses may be handed to the system's browser. Web links are http and https addresses (a
// link from a downloaded document could name anything) with no space or control character in them;
// the one local kind is a page the browser shows, a file:// address of an existing regular .html or
// .htm file, as the configuration names its bundled terms pages (never a program, a launcher or a
// folder, which a desktop's opener would run or browse). The desktop's opener and the page's both
// ask here.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::net {

// True for an http or https address that can be handed to another program as it is.
[[nodiscard]] bool IsOpenableUrl(std::string_view url);

// The file a file:// address names when it is a local page the browser may be handed: an
// absolute, percent-decoded path of an existing regular .html or .htm file; otherwise nothing.
[[nodiscard]] std::optional<std::filesystem::path> OpenableLocalPage(std::string_view url);

}  // namespace platform::net
